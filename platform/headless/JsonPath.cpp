/*
 * Splits a written path into unescaped segments, then walks them through a document one value at a
 * time. Parsing checks the spelling only; whether a segment is a member name, an index or
 * NAME=VALUE is decided during the walk, by the kind of value it meets. The result points into the
 * caller's document, so a write through it changes that document.
 */
#include "platform/headless/JsonPath.h"

#include <charconv>

namespace tavik {

namespace {

using Json = nlohmann::ordered_json;

// An array index as a JSON pointer writes it: decimal digits, no sign, no leading zero.
std::optional<std::size_t> IndexOf(const std::string& segment) {
    // "0" is an index but "01" is not; the caller then tries it as NAME=VALUE.
    if (segment.empty() || (segment.size() > 1 && segment[0] == '0')) {
        return std::nullopt;
    }
    std::size_t index = 0;
    const auto [end, error] =
        std::from_chars(segment.data(), segment.data() + segment.size(), index);
    if (error != std::errc() || end != segment.data() + segment.size()) {
        return std::nullopt;
    }
    return index;
}

// Splits at the first "=", so VALUE may hold more of them. The comparison is between JSON values:
// id=1001 matches the number 1001, not the text "1001", which needs id="1001".
Json* Select(Json& array, const std::string& segment) {
    const auto equals = segment.find('=');
    if (equals == std::string::npos || equals == 0) {
        return nullptr;
    }
    const std::string member = segment.substr(0, equals);
    const std::string written = segment.substr(equals + 1);
    Json wanted = Json::parse(written, nullptr, false);
    if (wanted.is_discarded()) {
        wanted = written;
    }
    for (Json& element : array) {
        if (element.is_object() && element.contains(member) && element[member] == wanted) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace

std::optional<JsonPath> JsonPath::Parse(const std::string& text) {
    JsonPath path;
    path.text = text;
    if (text.empty() || text == "/") {
        return path;
    }
    if (text[0] != '/') {
        return std::nullopt;
    }
    std::string segment;
    // Runs one step past the end so that the last segment is stored too; "/a/" gives "a" and an
    // empty segment.
    for (std::size_t at = 1; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '/') {
            path.segments.push_back(segment);
            segment.clear();
            continue;
        }
        if (text[at] != '~') {
            segment += text[at];
            continue;
        }
        if (at + 1 >= text.size() || (text[at + 1] != '0' && text[at + 1] != '1')) {
            return std::nullopt;
        }
        segment += text[++at] == '0' ? '~' : '/';
    }
    return path;
}

Json* JsonPath::Find(Json& document, std::string& missing) const {
    Json* at = &document;
    for (const std::string& segment : segments) {
        Json* next = nullptr;
        // Looks members up with find, because operator[] would add a missing one to the document.
        if (at->is_object()) {
            const auto member = at->find(segment);
            next = member != at->end() ? &*member : nullptr;
        } else if (at->is_array()) {
            if (const auto index = IndexOf(segment)) {
                next = *index < at->size() ? &(*at)[*index] : nullptr;
            } else {
                next = Select(*at, segment);
            }
        }
        if (next == nullptr) {
            missing = segment;
            return nullptr;
        }
        at = next;
    }
    return at;
}

} // namespace tavik
