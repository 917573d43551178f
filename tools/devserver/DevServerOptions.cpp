/*
 * Turns command-line words into a DevServerOptions, starting from the struct's defaults and
 * overwriting what is named. Values are checked as they are read, and the rules on the whole set,
 * the address and the output file, after the loop. The first failure fills `error` and returns
 * none, so a caller gets no half-filled options.
 */
#include "tools/devserver/DevServerOptions.h"

#include <charconv>

namespace tavik::devserver {
namespace {

// from_chars stops at the first character that does not fit, so "80x" parses as 80 but leaves rest
// short of end and is refused. Empty text and numbers too large for T fail through status.
template <typename T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [rest, status] = std::from_chars(text.data(), end, value);
    return status == std::errc{} && rest == end;
}

} // namespace

std::optional<DevServerOptions> ParseDevServerArguments(const std::vector<std::string>& arguments,
                                                        std::string& error) {
    DevServerOptions options;
    // Names sit at even indices and the word after one is taken as its value unseen: "--out
    // --port" names a file "--port". A repeated name keeps its last value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (name != "--port" && name != "--out" && name != "--bind" && name != "--max-body-bytes") {
            error = "unknown argument " + name;
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[i + 1];
        if (name == "--port") {
            // "-1" parses as an int, hence the range test; 0 passes and asks for a free port.
            if (!ParseNumber(value, options.port) || options.port < 0 || options.port > 65535) {
                error = "bad port " + value;
                return std::nullopt;
            }
        } else if (name == "--out") {
            options.outFile = value;
        } else if (name == "--bind") {
            options.bindAddress = value;
        } else if (!ParseNumber(value, options.maxBodyBytes) || options.maxBodyBytes == 0) {
            error = "bad body size " + value;
            return std::nullopt;
        }
    }
    // Compared as text, so "localhost" is refused too.
    if (options.bindAddress != DevServerOptions::LOOPBACK) {
        error = "refusing to listen on " + options.bindAddress + ": only " +
                DevServerOptions::LOOPBACK + " is served";
        return std::nullopt;
    }
    if (options.outFile.empty()) {
        error = "--out FILE is required";
        return std::nullopt;
    }
    return options;
}

} // namespace tavik::devserver
