#pragma once

#include "services/BonusName.h"
#include "services/GameFailure.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavik {

// Named values describing the situation of a guarded call, in the order they are reported;
// an absent value reads "null".
using Suspects = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Game-wide information: whether the device is a tablet, the sound setting, how bonuses are
// shown, and the guarded call that reports a failure and lets the game go on.
class GameInfo {
public:
    static constexpr int CurrentSaveVersion = 2;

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

    // Runs callback. True when it completes. When it fails with a Failure, logs the failure
    // with the function name, the tutorial flag and the suspects, reports it to the analytics
    // service as an error, and returns false; failures of other kinds pass on. An empty
    // callback returns false.
    template <typename Failure>
    static bool CallBackFunction(const std::string& functionName, const Suspects& suspects,
                                 const std::function<void()>& callback) {
        static_assert(std::is_base_of_v<std::exception, Failure>);
        if (!callback) {
            return false;
        }
        try {
            callback();
            return true;
        } catch (const Failure& failure) {
            ReportFailure(functionName, FailureTypeName(failure), failure.what(), suspects);
            return false;
        }
    }

    // The report of a failure caught by a guarded call, exactly as logged.
    static std::string FailureReport(const std::string& functionName, const std::string& typeName,
                                     const std::string& message, const Suspects& suspects);

private:
    static std::string FailureTypeName(const std::exception& failure);
    static void ReportFailure(const std::string& functionName, const std::string& typeName,
                              const std::string& message, const Suspects& suspects);
};

} // namespace tavik
