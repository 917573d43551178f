#pragma once

#include "services/TranslationManagerSources.h"

namespace tavik {

// The display parameters' state as the game holds it: PlayerManager for lives, keys and the life
// countdown, LevelsLoader for the current level, question and progression record.
class TranslationManagerGameSources final : public TranslationManagerSources {
public:
    std::optional<int> RemainingLife() const override;
    std::optional<int> RemainingKey() const override;
    std::optional<std::chrono::seconds> RemainingTimeBeforeEarningLife() const override;
    // None while no content is active or the current level is still the empty record that stands
    // for "no level chosen" (a level of the content always has rounds).
    std::optional<int> CurrentLevelNumSequence() const override;
    // 0 for a bonus the progression does not list.
    std::optional<int> BonusOwnedAmount(const std::string& bonusName) const override;
    std::optional<std::string> CurrentAnswer() const override;
    std::optional<int> BonusesTotalCount() const override;
};

} // namespace tavik
