#pragma once

#include <nlohmann/json.hpp>

// Maps a plain record to JSON: the JSON keys are the member names, written in the order listed
// (with nlohmann::ordered_json), and a key absent on reading leaves the member at its default.
// Unlike NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT of the packaged library, the functions
// are templates over the JSON type, so ordered_json (declaration order kept) works as well as
// nlohmann::json.
#define TAVIK_JSON_RECORD(Type, ...)                                                               \
    template <typename BasicJsonType,                                                              \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, \
                                            int> = 0>                                              \
    void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                   \
    }                                                                                              \
    template <typename BasicJsonType,                                                              \
              nlohmann::detail::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, \
                                            int> = 0>                                              \
    void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                  \
        const Type nlohmann_json_default_obj{};                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))    \
    }
