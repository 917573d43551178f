#pragma once

#include "platform/engine/Event.h"
#include "shell/ParameterTable.h"

#include <functional>

namespace tavik {

// Rewarded videos that give a key (type 0), a life (1) or a bonus (2). Callers subscribe to
// OnAdWatched and call RequestVideo; a video watched to its end calls every listener with the
// request's type and table, and each grants its own reward. No video service is part of the game
// yet, so every request is answered as "no video available": the shortage alert closes and the
// player is told so.
class AdsManager {
public:
    static constexpr int KEY = 0;
    static constexpr int LIFE = 1;
    static constexpr int BONUS = 2;

    // The last request's type and table.
    static inline int lastType = KEY;
    static inline OptionalParameters lastHash;
    static inline Event<int, const OptionalParameters&> OnAdWatched;
    // Releases the round timer held while an ads alert is up; set by the round screen.
    static inline std::function<void()> unpauseTimerAfterAlert;

    static void RequestVideo(int type, const OptionalParameters& hash);
    // The "COMPRIS" button of the ads alerts: releases the round timer, closes the alert.
    static void PreventTimer();

private:
    static void OnVideoNotAvailable();
};

} // namespace tavik
