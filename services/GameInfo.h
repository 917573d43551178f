#pragma once

#include "progression/GuardedCall.h"
#include "services/BonusName.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavik {

// Game-wide information: whether the device is a tablet, the sound setting, how bonuses are
// shown, and the guarded call that reports a failure and lets the game go on.
class GameInfo {
public:
    std::vector<BonusName> bonusName;
    static inline GameInfo* instance = nullptr;
    bool isSoundEnable = true;
    // Set just before the round's bonus shortage asks for a video, so the round screen does not
    // take the app leaving for the video as the player leaving the round.
    static inline bool adFromGameplay = false;

    // Becomes the instance when there is none; reads the sound setting.
    GameInfo();
    ~GameInfo();
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    static bool IsSoundEnable();
    // Stores the setting and writes it to the preference store.
    static void IsSoundEnable(bool enabled);

    static bool IsTablet();
    static double DeviceDiagonalSizeInInches();

    // The picture / display name of a bonus; empty when the bonus is not listed.
    static std::string GetBonusSpriteName(const std::string& name);
    static std::string GetBonusGameName(const std::string& name);

    // The guarded call (see GuardedCall::Run).
    template <typename Failure>
    static bool CallBackFunction(const std::string& functionName, const Suspects& suspects,
                                 const std::function<void()>& callback) {
        return GuardedCall::Run<Failure>(functionName, suspects, callback);
    }

    // The report of a failure caught by a guarded call, exactly as logged.
    static std::string FailureReport(const std::string& functionName, const std::string& typeName,
                                     const std::string& message, const Suspects& suspects) {
        return GuardedCall::FailureReport(functionName, typeName, message, suspects);
    }
};
} // namespace tavik
