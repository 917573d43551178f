#pragma once

#include "platform/JsonRecord.h"
#include "platform/engine/AnimationCurve.h"

#include <array>
#include <cstdint>

namespace tavik {

// The lifelong reward gauge: every point the player ever earned, in levels of growing size, kept
// in the preference store under "RewardGaugeData". One per main scene; the static operations act
// on `instance`.
class RewardGaugeManager {
public:
    // The saved record. Its JSON keys are its member names, in this order.
    struct RewardGaugeData {
        std::int32_t currentPoints = 0;
        std::int32_t currentLevel = 0;
        // Total points at which the current level ends and at which it began.
        std::int32_t currentLevelMaxPoint = 0;
        std::int32_t previousLevelMaxPoint = 0;

        bool operator==(const RewardGaugeData&) const = default;
    };

    static constexpr const char* PREFERENCE_KEY = "RewardGaugeData";
    static constexpr int LEVEL_COUNT = 200;
    // Thresholds past the 32-bit range are stored as this, which the gauge cannot reach.
    static constexpr std::int32_t UNREACHABLE_POINTS = 2147483647;

    // The first manager created.
    static inline RewardGaugeManager* instance = nullptr;

    // Builds the thresholds, then reads the stored record, or creates and saves a new one when
    // there is none. A stored text that cannot be read is logged and replaced by a new record.
    explicit RewardGaugeManager(AnimationCurve fillCurve = AnimationCurve::EaseInOut());
    ~RewardGaugeManager();
    RewardGaugeManager(const RewardGaugeManager&) = delete;
    RewardGaugeManager& operator=(const RewardGaugeManager&) = delete;

    // totalPointForLevels[i] = round(300 (i + 1) + 100^((i + 1) / 35 + 1) - 110) in single
    // precision, halves to even; UNREACHABLE_POINTS once that leaves the 32-bit range.
    static std::array<std::int32_t, LEVEL_COUNT> BuildThresholds();

    static RewardGaugeData GetDatas();
    // Adds points and passes at most one level, then saves. True when the level changed.
    static bool UpdateDatas(int nbPoints);
    // The threshold `depth` levels below the current one; 0 outside the table.
    static std::int32_t GetPreviousLevelMaxPoint(int depth);
    static const AnimationCurve& GetAnimationCurve();
    // The points earned inside the current level.
    static std::int32_t LevelUp();
    static void SaveDatas();

    std::array<std::int32_t, LEVEL_COUNT> totalPointForLevels{};
    // Time on the fill (0 to 1) to the fill fraction.
    AnimationCurve animationFillingGauge;
    RewardGaugeData rewardGaugeData{};

private:
    RewardGaugeData NewRecord() const;
    bool ReadStoredRecord();
};

TAVIK_JSON_RECORD(RewardGaugeManager::RewardGaugeData, currentPoints, currentLevel,
                  currentLevelMaxPoint, previousLevelMaxPoint)

} // namespace tavik
