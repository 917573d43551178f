#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

// What the game was asked to do on its command line.
struct CommandLine {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    // The assets folder, instead of the one found beside the program or installed.
    std::optional<std::string> assetsDir;
    std::optional<std::string> script;
    // Screenshot size of a driver run, from "WxH".
    std::optional<std::pair<int, int>> size;
    bool help = false;
    bool version = false;
    // The log also carries its debug lines.
    bool verbose = false;
    // How the rewarded videos answer (LocalRewardedVideo::ParseMode); ready when not given.
    std::optional<std::string> ads;
    // Whether a driver run measures the contrast of each screenshot's labels: "report" writes
    // the ratios beside the picture, "check" also fails the screenshot below the bar.
    std::optional<std::string> contrast;
    // Set when the arguments cannot be understood; nothing else is then meaningful.
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& arguments);
    // --help's text, in the GNU form.
    static std::string Usage();
    // --version's text, in the GNU form.
    static std::string Version();
};

} // namespace tavik
