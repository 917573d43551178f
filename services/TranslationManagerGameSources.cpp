/*
 * Answers each read of a display parameter's state straight from the game's shared holders and
 * keeps no copy, so a value is as fresh as the call. Every method first checks that the holder or
 * record it needs exists and returns none if not. A value that is present, zero included, passes
 * through with no clamping or formatting.
 */
#include "services/TranslationManagerGameSources.h"

#include "content/LevelsLoader.h"
#include "progression/PlayerManager.h"

namespace tavik {

std::optional<int> TranslationManagerGameSources::RemainingLife() const {
    if (PlayerManager::instance == nullptr) {
        return std::nullopt;
    }
    return PlayerManager::instance->RemainingLife();
}

std::optional<int> TranslationManagerGameSources::RemainingKey() const {
    if (PlayerManager::instance == nullptr) {
        return std::nullopt;
    }
    return PlayerManager::instance->RemainingKey();
}

std::optional<std::chrono::seconds>
TranslationManagerGameSources::RemainingTimeBeforeEarningLife() const {
    if (PlayerManager::instance == nullptr) {
        return std::nullopt;
    }
    return PlayerManager::instance->RemainingTimeBeforeEarningLife;
}

std::optional<int> TranslationManagerGameSources::CurrentLevelNumSequence() const {
    const auto& level = LevelsLoader::CurrentSequence;
    // Both lists must be empty to give none: a level with three clues and no quiz still returns
    // its number.
    if (LevelsLoader::LD == nullptr || (level.quizzList.empty() && level.clueList.empty())) {
        return std::nullopt;
    }
    return level.numSequence;
}

std::optional<int>
TranslationManagerGameSources::BonusOwnedAmount(const std::string& bonusName) const {
    auto* progression = LevelsLoader::ProgressionSave();
    if (progression == nullptr) {
        return std::nullopt;
    }
    const auto* owned = progression->FindBonusOwnedWithName(bonusName);
    // A name the record lacks is a known amount of 0, while none is left for having no record at
    // all.
    return owned == nullptr ? 0 : owned->amount;
}

std::optional<std::string> TranslationManagerGameSources::CurrentAnswer() const {
    const auto* question = LevelsLoader::CurrentQuestion();
    if (question == nullptr) {
        return std::nullopt;
    }
    return question->roundAnswer;
}

std::optional<int> TranslationManagerGameSources::BonusesTotalCount() const {
    const auto* progression = LevelsLoader::ProgressionSave();
    if (progression == nullptr) {
        return std::nullopt;
    }
    return progression->bonusesTotalCount;
}

} // namespace tavik
