#pragma once

#include "content/Reward.h"

#include <string>

namespace tavik {

// The reward of the round or secret word just finished, chosen from the content's reward
// patterns, and the draw of a bonus reward or gift. One per main scene; the static operations
// act on `instance` and do nothing (or give an empty reward) while there is none.
class RewardManager {
public:
    // Reward names the game recognises inside content names, and the names a draw returns.
    static constexpr const char* ONE_KEY = "1key";
    static constexpr const char* TWO_KEYS = "2key";
    static constexpr const char* LIFE = "life";
    static constexpr const char* BONUS = "bonus";
    static constexpr const char* DRAWN_KEY = "1key";
    static constexpr const char* DRAWN_LIFE = "1life";
    static constexpr const char* DRAWN_BONUS = "Bonus";
    // A draw gives a key while the player holds at most this many.
    static constexpr int KEYS_BEFORE_LIFE = 10;

    static inline RewardManager* instance = nullptr;

    RewardManager();
    ~RewardManager();
    RewardManager(const RewardManager&) = delete;
    RewardManager& operator=(const RewardManager&) = delete;

    // Returns the current reward and grants the keys or life its name says; every read grants
    // again. Grants nothing while the tutorial is being replayed.
    static Reward CurrentReward();
    static void CurrentReward(Reward reward);
    // The current reward without granting it.
    static const Reward& PeekCurrentReward();

    // Called when a quiz or clue round ends: the first step of the current round pattern's
    // reward pattern, in content order and leaving out the last step, whose percentStep is at
    // most percent; a reward with an empty name when none is. point is not used.
    static void SetCurrentRewardWithPercent(int percent, bool point);
    // Called when a secret word is found: the first step of the level's secret reward pattern
    // whose percentStep is at least wordsDiscovered; an empty reward when none is.
    static void SetCurrentRewardSecret(int wordsDiscovered);

    // Draws, grants and names a reward: "1key" while the player holds at most 10 keys, else
    // "1life" while they hold at most 2 lives, else "Bonus". from ("game" or "gift") is the
    // source reported with the grant.
    static std::string GetRewardBonus(const std::string& from);
    // Adds one to the bonus stock and reports it; "Bonus".
    static std::string GetBonus(const std::string& from);

private:
    Reward currentReward{};
};

} // namespace tavik
