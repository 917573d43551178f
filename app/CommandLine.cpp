#include "app/CommandLine.h"

#include "platform/ads/LocalRewardedVideo.h"

#include <sstream>

namespace tavik {

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                line.error = argument + " needs a value";
                return;
            }
            into = arguments[++i];
        };
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--data-dir") {
            value(line.dataDir);
        } else if (argument == "--content") {
            value(line.contentDir);
        } else if (argument == "--script") {
            value(line.script);
        } else if (argument == "--size") {
            std::optional<std::string> text;
            value(text);
            if (text) {
                int width = 0;
                int height = 0;
                char separator = 0;
                std::istringstream in(*text);
                if (in >> width >> separator >> height && separator == 'x' && in.eof() &&
                    width > 0 && height > 0 && width <= 8192 && height <= 8192) {
                    line.size = std::pair{width, height};
                } else {
                    line.error = "--size needs WIDTHxHEIGHT, as 1080x1920";
                }
            }
        } else if (argument == "--ads") {
            value(line.ads);
            if (line.ads && !LocalRewardedVideo::ParseMode(*line.ads)) {
                line.error = std::string("--ads needs one of ") + LocalRewardedVideo::ModeNames();
            }
        } else if (argument == "--alert-demo") {
            line.alertDemo = true;
        } else if (argument == "--round-demo") {
            line.roundDemo = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else {
            line.error = "unknown argument: " + argument;
        }
        if (!line.error.empty()) {
            break;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: tavik [--headless] [--data-dir DIR] [--content DIR] [--script FILE] [--size "
           "WxH]\n"
           "  --headless      run without a window\n"
           "  --data-dir DIR  keep the player's data in DIR\n"
           "  --content DIR   read the content documents (Tavik/*.js) from DIR\n"
           "  --script FILE   play a driver script (headless)\n"
           "  --size WxH      screenshot size of a driver script (1080x1920 by default)\n"
           "  --ads MODE      rewarded videos: ready (default), unavailable, failing[:MESSAGE],\n"
           "                  broken[:MESSAGE]\n"
           "  --alert-demo    buttons on the main menu that open each alert form\n"
           "  --round-demo    buttons on the main menu that open a quiz round\n";
}

} // namespace tavik
