/*
 * Answers display-parameter queries from plain optional fields. A test writes a field and the
 * matching override returns it on the next call, so a changed value shows at the next read without
 * any notice.
 */
#pragma once

#include "services/TranslationManagerSources.h"

#include <map>

namespace tavik::testing {

// Game state for the display parameters, set by hand; everything absent at first.
struct FakeTranslationSources final : TranslationManagerSources {
    std::optional<int> lives;
    std::optional<int> keys;
    std::optional<std::chrono::seconds> timeBeforeLife;
    std::optional<int> numSequence;
    std::optional<std::map<std::string, int>> bonusesOwned;
    std::optional<std::string> answer;
    std::optional<int> bonusesTotal;

    std::optional<int> RemainingLife() const override { return lives; }
    std::optional<int> RemainingKey() const override { return keys; }
    std::optional<std::chrono::seconds> RemainingTimeBeforeEarningLife() const override {
        return timeBeforeLife;
    }
    std::optional<int> CurrentLevelNumSequence() const override { return numSequence; }
    std::optional<int> BonusOwnedAmount(const std::string& name) const override {
        // No map at all means no value, while a map without the name means a count of 0. With only
        // BonusRing set to 2, "BonusRing" gives 2 and "BonusTime" gives 0.
        if (!bonusesOwned) {
            return std::nullopt;
        }
        const auto found = bonusesOwned->find(name);
        return found == bonusesOwned->end() ? 0 : found->second;
    }
    std::optional<std::string> CurrentAnswer() const override { return answer; }
    std::optional<int> BonusesTotalCount() const override { return bonusesTotal; }
};

} // namespace tavik::testing
