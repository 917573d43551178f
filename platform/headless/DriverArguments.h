#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// The command line of a headless run: tavik --headless --script FILE [--data-dir DIR]
// [--size WxH].
struct DriverArguments {
    bool headless = false;
    std::string script;
    std::string dataDir; // empty: the default data directory
    int width = 1080;    // screenshot size
    int height = 1920;
};

// Reads the arguments (without the program name). Unknown arguments, a missing value, a bad size
// or --headless without --script give nothing and an error line in `error`; arguments without
// --headless are read too (the window uses --data-dir).
std::optional<DriverArguments> ParseDriverArguments(const std::vector<std::string>& arguments,
                                                    std::string& error);

} // namespace tavik
