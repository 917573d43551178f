/*
 * Keeps the player's running total of points and the level it falls in, measured against a table
 * of rising thresholds. Construction builds the table first, since both a new record and the
 * checks on a stored one read from it. Points then come in through UpdateDatas, which moves the
 * level and its bounds together and saves. The static operations work on the registered instance
 * and give neutral results when there is none.
 */
#include "outcomes/RewardGaugeManager.h"

#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/store/BrokenCopies.h"
#include "platform/store/PreferenceStore.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace tavik {

RewardGaugeManager::RewardGaugeManager(AnimationCurve fillCurve)
    : totalPointForLevels(BuildThresholds()), animationFillingGauge(std::move(fillCurve)) {
    // A later manager does not take over: it keeps its own copy of the record, and the static
    // operations go on using the first.
    if (instance == nullptr) {
        instance = this;
    }
    if (!ReadStoredRecord()) {
        rewardGaugeData = NewRecord();
        // SaveDatas writes the record of the registered instance, not of this object, so a later
        // manager has nothing of its own to save here.
        if (instance == this) {
            SaveDatas();
        }
    }
}

RewardGaugeManager::~RewardGaugeManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

std::array<std::int32_t, RewardGaugeManager::LEVEL_COUNT> RewardGaugeManager::BuildThresholds() {
    std::array<std::int32_t, LEVEL_COUNT> thresholds{};
    // nearbyint follows the thread's rounding mode, so the mode is set for the loop and then
    // restored for the caller.
    const int previousRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const float rank = static_cast<float>(i + 1);
        const float exponent = rank / 35.0f + 1.0f;
        // The power is taken in double and brought back to single precision, then summed in
        // single precision: the published thresholds come out of exactly these steps.
        const auto power = static_cast<float>(std::pow(100.0, static_cast<double>(exponent)));
        // For rank 1 the power is about 114.06, so the total is 304.06 and the threshold 304; rank
        // 2 gives 620. From rank 129 the total exceeds the 32-bit range.
        const float total = 300.0f * rank + power - 110.0f;
        const float rounded = std::nearbyint(total);
        // The range is tested before the cast, because converting a float too large for the
        // integer type is undefined. The limit is 2^31, which a float holds exactly, unlike 2^31 -
        // 1.
        thresholds[i] =
            rounded >= 2147483648.0f ? UNREACHABLE_POINTS : static_cast<std::int32_t>(rounded);
    }
    std::fesetround(previousRounding);
    return thresholds;
}

RewardGaugeManager::RewardGaugeData RewardGaugeManager::NewRecord() const {
    return {0, 0, totalPointForLevels[0], 0};
}

// On false, rewardGaugeData may already hold the rejected values, so the caller has to replace it,
// as the constructor does.
bool RewardGaugeManager::ReadStoredRecord() {
    auto& store = Services::Get().Store();
    if (!store.HasKey(PREFERENCE_KEY)) {
        return false;
    }
    const std::string text = store.GetString(PREFERENCE_KEY);
    std::string fault;
    try {
        const auto document = nlohmann::json::parse(text);
        // Tested on the parsed document because the library's conversion to a 32-bit integer
        // narrows an oversized number without an error.
        if (auto number = FindNonInt32Number(document)) {
            fault = *number;
        } else {
            rewardGaugeData = document.get<RewardGaugeData>();
        }
    } catch (const nlohmann::json::exception& error) {
        fault = error.what();
    }
    auto& data = rewardGaugeData;
    if (fault.empty() && (data.currentLevel < 0 || data.currentLevel >= LEVEL_COUNT)) {
        // A record out of the table's range would index past it.
        fault = "level " + std::to_string(data.currentLevel) + " is outside the gauge";
    }
    if (fault.empty() && data.currentPoints < 0) {
        fault = "currentPoints holds " + std::to_string(data.currentPoints) + ", below 0";
    }
    if (!fault.empty()) {
        // The text is put aside before returning, since the constructor then saves a new record
        // under the same key.
        const std::string keptUnder = BrokenCopies::Keep(store, PREFERENCE_KEY, text);
        Log::Error(std::string("[RewardGaugeManager] stored ") + PREFERENCE_KEY +
                   " cannot be read, the gauge starts again: " + fault +
                   " (the text is kept under \"" + keptUnder + "\")");
        return false;
    }
    // The level's bounds follow from the level: a record whose copies disagree is mended.
    const std::int32_t levelEnd = totalPointForLevels[static_cast<std::size_t>(data.currentLevel)];
    // Level 0 has no threshold before it and starts at 0. Level 1 runs from 304 to 620.
    const std::int32_t levelStart =
        data.currentLevel == 0
            ? 0
            : totalPointForLevels[static_cast<std::size_t>(data.currentLevel - 1)];
    if (data.currentLevelMaxPoint != levelEnd || data.previousLevelMaxPoint != levelStart) {
        Log::Warning(std::string("[RewardGaugeManager] stored ") + PREFERENCE_KEY +
                     " holds the bounds " + std::to_string(data.previousLevelMaxPoint) + ".." +
                     std::to_string(data.currentLevelMaxPoint) + " for level " +
                     std::to_string(data.currentLevel) + "; they are read as " +
                     std::to_string(levelStart) + ".." + std::to_string(levelEnd));
        data.currentLevelMaxPoint = levelEnd;
        data.previousLevelMaxPoint = levelStart;
    }
    return true;
}

RewardGaugeManager::RewardGaugeData RewardGaugeManager::GetDatas() {
    return instance == nullptr ? RewardGaugeData{} : instance->rewardGaugeData;
}

// With 300 points at level 0, adding 10 gives 310, which reaches 304: the level becomes 1 with
// bounds 304 and 620. Adding 400 instead gives 700 and still level 1; the next call, even with 0
// points, passes 620.
bool RewardGaugeManager::UpdateDatas(int nbPoints) {
    if (instance == nullptr) {
        return false;
    }
    auto& data = instance->rewardGaugeData;
    // Summed in 64 bits so that a large total stops at the 32-bit maximum instead of overflowing.
    const auto sum = static_cast<std::int64_t>(data.currentPoints) + nbPoints;
    data.currentPoints = static_cast<std::int32_t>(
        std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    const bool lastLevel = data.currentLevel + 1 >= LEVEL_COUNT;
    // A total stopped at the maximum equals UNREACHABLE_POINTS, so the comparison of points alone
    // would let it pass such a level.
    const bool unreachable = data.currentLevelMaxPoint == UNREACHABLE_POINTS;
    if (data.currentPoints < data.currentLevelMaxPoint || unreachable || lastLevel) {
        SaveDatas();
        return false;
    }
    data.currentLevel += 1;
    data.currentLevelMaxPoint = instance->totalPointForLevels[data.currentLevel];
    data.previousLevelMaxPoint = instance->totalPointForLevels[data.currentLevel - 1];
    SaveDatas();
    return true;
}

std::int32_t RewardGaugeManager::GetPreviousLevelMaxPoint(int depth) {
    if (instance == nullptr) {
        return 0;
    }
    // Depth 0 gives the end of the current level and depth 1 its start. At level 0, depth 1 falls
    // outside the table and gives 0, which is also where that level starts.
    const int index = instance->rewardGaugeData.currentLevel - depth;
    if (index < 0 || index >= LEVEL_COUNT) {
        return 0;
    }
    return instance->totalPointForLevels[index];
}

const AnimationCurve& RewardGaugeManager::GetAnimationCurve() {
    // Static, so the reference returned without an instance stays valid after the call.
    static const AnimationCurve fallback = AnimationCurve::Linear();
    return instance == nullptr ? fallback : instance->animationFillingGauge;
}

std::int32_t RewardGaugeManager::LevelUp() {
    if (instance == nullptr) {
        return 0;
    }
    return instance->rewardGaugeData.currentPoints -
           instance->rewardGaugeData.previousLevelMaxPoint;
}

void RewardGaugeManager::SaveDatas() {
    if (instance == nullptr) {
        return;
    }
    auto& store = Services::Get().Store();
    // The ordered variant keeps the keys in member order; the plain json type would sort them by
    // name.
    store.SetString(PREFERENCE_KEY, nlohmann::ordered_json(instance->rewardGaugeData).dump());
    store.Flush();
}

} // namespace tavik
