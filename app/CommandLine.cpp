/*
 * Turns the argument list into a CommandLine in one pass from left to right, and builds the texts
 * for help and version. Flags set a bool, while options with a value go through one local lambda
 * that also steps over the value. Problems are not thrown or printed: they end up in the error
 * field, which the caller must look at before using the rest.
 */
#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "platform/ads/LocalRewardedVideo.h"

#include <sstream>

namespace tavik {

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read the value as an option too. A next argument starting with two dashes counts as
        // a missing value: "--data-dir --verbose" is an error, while "--data-dir -x" takes "-x".
        // On an error the target is left as it was.
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                line.error = argument + " needs a value";
                return;
            }
            // An empty path would silently stand for the default (or the current) folder.
            if (arguments[i + 1].empty()) {
                line.error = argument + " needs a value, not an empty text";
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
        } else if (argument == "--assets") {
            value(line.assetsDir);
        } else if (argument == "--script") {
            value(line.script);
        } else if (argument == "--size") {
            std::optional<std::string> text;
            value(text);
            // Without a value the lambda has already set the error; skipping the parse keeps that
            // message.
            if (text) {
                int width = 0;
                int height = 0;
                char separator = 0;
                std::istringstream in(*text);
                // "1080x1920" reads as 1080, 'x', 1920, and reading the last number runs into the
                // end of the text, which sets eof. "1080x1920px" stops before "px", so eof stays
                // unset and the size is refused, as is "8193x100" for its range.
                if (in >> width >> separator >> height && separator == 'x' && in.eof() &&
                    width > 0 && height > 0 && width <= 8192 && height <= 8192) {
                    line.size = std::pair{width, height};
                } else {
                    line.error = "--size needs WIDTHxHEIGHT, as 1080x1920";
                }
            }
        } else if (argument == "--ads") {
            value(line.ads);
            // The mode stays stored as text; parsing it here only checks it, so a bad one is
            // reported with the other argument errors.
            if (line.ads && !LocalRewardedVideo::ParseMode(*line.ads)) {
                line.error = std::string("--ads needs one of ") + LocalRewardedVideo::ModeNames();
            }
        } else if (argument == "--contrast") {
            value(line.contrast);
            if (line.contrast && *line.contrast != "report" && *line.contrast != "check") {
                line.error = "--contrast needs report or check";
            }
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else {
            line.error = "unknown argument: " + argument;
        }
        // The first error ends the parse, so a later argument cannot replace its message; options
        // after it, --help included, are not read.
        if (!line.error.empty()) {
            break;
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    std::string usage =
        "Usage: tavik [OPTION]...\n"
        "Play Tavik, a French word-quiz game, in a window; or headless, for driver scripts.\n"
        "\n"
        "      --data-dir DIR  keep the player's data in DIR\n"
        "                        (default: $XDG_DATA_HOME/tavik, else ~/.local/share/tavik)\n"
        "      --assets DIR    read the game's assets from DIR\n"
        "      --content DIR   read the content documents (Tavik/*.js) from DIR\n"
        "      --verbose       also log debug lines\n"
        "      --headless      run without a window\n"
        "      --script FILE   play a driver script (with --headless)\n"
        "      --size WxH      screenshot size of a driver script (1080x1920 by default)\n"
        "      --ads MODE      rewarded videos: ready (default), unavailable, failing[:MESSAGE],\n"
        "                        broken[:MESSAGE]\n"
        "      --contrast MODE measure the text contrast of each screenshot: report (beside\n"
        "                        the picture) or check (a text below the bar fails it)\n"
        "  -h, --help          display this help and exit\n"
        "      --version       output version information and exit\n"
        "\n"
        "The assets are looked for in $TAVIK_ASSETS_DIR, then beside the program, then in the\n"
        "install prefix. The log is $XDG_STATE_HOME/tavik/tavik.log (else\n"
        "~/.local/state/tavik/tavik.log), and the terminal's when there is one.\n";
    // Tests the first character, so an empty setting leaves the line out instead of printing empty
    // brackets.
    if (*settings::SUPPORT_MAIL != '\0') {
        usage += std::string("\nReport bugs to: <") + settings::SUPPORT_MAIL + ">\n";
    }
    return usage;
}

std::string CommandLine::Version() {
    return std::string("tavik (Tavik) ") + settings::VERSION +
           "\n"
           "Copyright (C) 2026 The Tavik team. All rights reserved.\n";
}

} // namespace tavik
