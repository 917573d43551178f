#pragma once

#include <string>

namespace tavik {

class PreferenceStore;

// Stored texts the game could not use are kept, never thrown away: under "KEY.broken.1" (the
// newest) to "KEY.broken.N". A new copy moves the others one place down and the oldest beyond
// N goes. Returns the key the text is now kept under.
class BrokenCopies {
public:
    static constexpr int KEPT = 3;

    static std::string Keep(PreferenceStore& store, const std::string& key,
                            const std::string& text);
    static std::string KeyOf(const std::string& key, int number);
};

} // namespace tavik
