/*
 * Picks the reward of a finished round or secret word, keeps it in the shared instance and grants
 * it when it is read. The two SetCurrentReward calls choose a step from the content's patterns, so
 * one of them has to run before CurrentReward hands the result out. GetRewardBonus and GetBonus
 * work apart from that stored reward: they grant at once and return a name.
 */
#include "services/RewardManager.h"

#include "content/LevelsLoader.h"
#include "platform/Services.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/APIManager.h"

namespace tavik {
namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A replay is a tutorial that is unfinished now although the store says it was finished once. A
// first run is no replay, so its rewards are granted.
bool TutorialReplayed() {
    return !PlayerManager::HasEndedTuto() &&
           Services::Get().Store().GetInt(prefs::HAS_ENDED_TUTO_ONCE) == 1;
}

const RewardPattern* FindPattern(int rewardId) {
    return LevelsLoader::LD == nullptr ? nullptr : LevelsLoader::LD->FindRewardPattern(rewardId);
}

} // namespace

RewardManager::RewardManager() {
    if (instance == nullptr) {
        instance = this;
    }
}

RewardManager::~RewardManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

Reward RewardManager::CurrentReward() {
    if (instance == nullptr) {
        return {};
    }
    const Reward reward = instance->currentReward;
    if (TutorialReplayed() || PlayerManager::instance == nullptr) {
        return reward;
    }
    // Names are matched by substring and the first match wins, so a name holding both "1key" and
    // "life" gives one key. A name with none of the three parts grants nothing here.
    if (Contains(reward.name, ONE_KEY)) {
        PlayerManager::instance->AddKey(1, "game");
    } else if (Contains(reward.name, TWO_KEYS)) {
        PlayerManager::instance->AddKey(2, "game");
    } else if (Contains(reward.name, LIFE)) {
        PlayerManager::instance->AddLife(1, "game");
    }
    return reward;
}

void RewardManager::CurrentReward(Reward reward) {
    if (instance != nullptr) {
        instance->currentReward = std::move(reward);
    }
}

const Reward& RewardManager::PeekCurrentReward() {
    static const Reward none{};
    return instance == nullptr ? none : instance->currentReward;
}

void RewardManager::SetCurrentRewardWithPercent(int percent, bool /*point*/) {
    if (instance == nullptr) {
        return;
    }
    // Cleared first, so that an early return leaves an empty reward and not the previous round's.
    instance->currentReward = Reward{};
    const RoundCategory* round = LevelsLoader::CurrentRoundPattern.RoundPattern;
    const RewardPattern* pattern = round == nullptr ? nullptr : FindPattern(round->rewardId);
    if (pattern == nullptr || pattern->rewardStep.empty()) {
        return;
    }
    // The last step stands for a gauge kept whole, which a finished round never shows.
    for (std::size_t i = 0; i + 1 < pattern->rewardStep.size(); ++i) {
        // With steps 80, 50, 20, 100 and percent 60, 80 fails and 50 is taken; 100 is left out as
        // the last. Steps must run from high to low for the best one reached to win.
        if (pattern->rewardStep[i].percentStep <= percent) {
            instance->currentReward = pattern->rewardStep[i];
            return;
        }
    }
}

void RewardManager::SetCurrentRewardSecret(int wordsDiscovered) {
    if (instance == nullptr) {
        return;
    }
    instance->currentReward = Reward{};
    if (LevelsLoader::LD == nullptr) {
        return;
    }
    const LevelDesign& content = *LevelsLoader::LD;
    const Sequence* level = content.FindSequence(LevelsLoader::CurrentSequence.numSequence);
    // The content's entry for the level is preferred; the current sequence's own category serves
    // when its number is not found.
    const int category =
        (level != nullptr ? *level : LevelsLoader::CurrentSequence).secretWordCategory;
    const SecretCategory* secret = content.FindSecretCategory(category);
    const RewardPattern* pattern = secret == nullptr ? nullptr : FindPattern(secret->rewardId);
    if (pattern == nullptr) {
        return;
    }
    for (const Reward& step : pattern->rewardStep) {
        // The test runs the other way from the percent one: with steps 2, 5, 10 and 3 words
        // discovered, 5 is taken.
        if (step.percentStep >= wordsDiscovered) {
            instance->currentReward = step;
            return;
        }
    }
}

std::string RewardManager::GetRewardBonus(const std::string& from) {
    PlayerManager* player = PlayerManager::instance;
    if (player == nullptr) {
        return GetBonus(from);
    }
    if (player->RemainingKey() <= KEYS_BEFORE_LIFE) {
        player->AddKey(1, from);
        return DRAWN_KEY;
    }
    // Integer division: a maximum of 5 gives a limit of 2. This is reached only with more than
    // KEYS_BEFORE_LIFE keys, so keys come first.
    if (player->RemainingLife() <= PlayerManager::GetMaxFreeLife() / 2) {
        player->AddLife(1, from);
        return DRAWN_LIFE;
    }
    return GetBonus(from);
}

std::string RewardManager::GetBonus(const std::string& from) {
    APIManager::BonusEvent(1, from);
    if (ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
        progression->AddBonusAmount(1);
    }
    return DRAWN_BONUS;
}

} // namespace tavik
