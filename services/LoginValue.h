#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace tavik {

// The value of the "log" event: the device and the app's version number.
struct LoginValue {
    std::string os;
    std::string device_name;
    std::string udid;
    int origin = 0;

    LoginValue() = default;
    LoginValue(std::string os, std::string device_name, std::string udid, int origin)
        : os(std::move(os)), device_name(std::move(device_name)), udid(std::move(udid)),
          origin(origin) {}
};

// Keys in declaration order.
inline void to_json(nlohmann::ordered_json& json, const LoginValue& value) {
    json = {{"os", value.os},
            {"device_name", value.device_name},
            {"udid", value.udid},
            {"origin", value.origin}};
}

} // namespace tavik
