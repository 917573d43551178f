/*
 * Turns the command-line strings into a DriverArguments in one pass from left to right, giving up
 * at the first bad one with a message in `error`. The check that involves two options waits until
 * the pass is over, so their order does not matter.
 */
#include "platform/headless/DriverArguments.h"

#include <charconv>

namespace tavik {

namespace {

constexpr int MAX_SIDE = 8192;

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(begin, begin + cross, width);
    const auto [afterHeight, heightError] = std::from_chars(begin + cross + 1, end, height);
    // from_chars stops at the first character that is no digit, so the end pointers must be
    // compared too: "1080x1920px" parses both numbers but leaves "px" over and is refused. A minus
    // sign parses and is caught by the range check.
    return widthError == std::errc() && heightError == std::errc() && afterWidth == begin + cross &&
           afterHeight == end && width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
}

} // namespace

std::optional<DriverArguments> ParseDriverArguments(const std::vector<std::string>& arguments,
                                                    std::string& error) {
    DriverArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue =
            argument == "--script" || argument == "--data-dir" || argument == "--size";
        if (argument == "--headless") {
            parsed.headless = true;
            continue;
        }
        if (!takesValue) {
            error = "unknown argument " + argument;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like, and skipped by the loop.
        // A repeated option overwrites the earlier value.
        const std::string& value = arguments[++i];
        if (argument == "--script") {
            parsed.script = value;
        } else if (argument == "--data-dir") {
            parsed.dataDir = value;
        } else if (!ParseSize(value, parsed.width, parsed.height)) {
            error = "--size must be WIDTHxHEIGHT, e.g. 1536x2048";
            return std::nullopt;
        }
    }
    if (parsed.headless && parsed.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return parsed;
}

} // namespace tavik
