#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

// A place inside a JSON document, written as a JSON pointer ("/sequencesDatas/1/isLocked", with
// "~1" for "/" and "~0" for "~" inside a name). On an array, a segment NAME=VALUE picks the first
// element that is an object whose member NAME equals VALUE:
// "/questionsHistory/id=1001/AlreadyDone". VALUE is read as JSON when it is JSON ("1001", "true",
// "\"text\"") and as a plain text otherwise.
class JsonPath {
public:
    // An empty text or "/" alone is the whole document. Nothing when the text is not a path
    // (it must start with "/", and "~" must be followed by 0 or 1).
    static std::optional<JsonPath> Parse(const std::string& text);

    // The value at this place, or nullptr; `missing` then tells which segment had no value.
    nlohmann::ordered_json* Find(nlohmann::ordered_json& document, std::string& missing) const;

    const std::string& Text() const { return text; }

private:
    std::string text;
    std::vector<std::string> segments;
};

} // namespace tavik
