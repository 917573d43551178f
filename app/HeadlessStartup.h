#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace tavik {

// The game's start-up without a window: prepares the data directory and the preference store,
// loads the content, restores or creates the player's progression, starts the player resources,
// runs a few frames so background saves complete, saves as on quit, and prints what it did.
class HeadlessStartup {
public:
    struct Options {
        std::string contentDir;
        // The player's data directory; the default one when not given.
        std::optional<std::string> dataDir;
        int frames = 60;
    };

    // 0 on success, 1 when the data directory or the content could not be used.
    static int Run(const Options& options, std::ostream& out);
};

} // namespace tavik
