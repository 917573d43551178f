#pragma once

#include <ostream>
#include <string>

namespace tavik {

class PreferenceStore;

// The game's start-up without a window: loads the content, restores or creates the player's
// progression, starts the player resources, runs a few frames so background saves complete,
// saves as on quit, and prints what it did.
class HeadlessStartup {
public:
    struct Options {
        std::string contentDir;
        std::string dataDir;
        int frames = 60;
    };

    // 0 on success, 1 when the content could not be loaded.
    static int Run(const Options& options, PreferenceStore& store, std::ostream& out);
};

} // namespace tavik
