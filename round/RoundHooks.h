#pragma once

#include <functional>

namespace tavik {

// What round play needs from the level screen: the refresh of its round entries after a result.
// Unset, it does nothing.
struct RoundHooks {
    // Refreshes the level screen's round entries after a result.
    static inline std::function<void()> UpdateRounds;

    static void CallUpdateRounds() {
        if (UpdateRounds) {
            UpdateRounds();
        }
    }
};

} // namespace tavik
