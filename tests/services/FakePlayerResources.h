#pragma once

#include "services/PlayerResourcesView.h"
#include "services/RoundUsageSource.h"

namespace tavik::testing {

struct FakePlayerResources final : PlayerResourcesView {
    int RemainingKey() override { return key; }
    int RemainingLife() override { return life; }
    int RemainingBonus() override { return bonus; }
    bool HasEndedTuto() override { return hasEndedTuto; }
    std::optional<std::string> UserId() override { return userId; }

    int key = 2;
    int life = 5;
    int bonus = 20;
    bool hasEndedTuto = true;
    // Set to nullopt to act as a player without an identifier.
    std::optional<std::string> userId = "1734451503AbCdEf";
};

struct FakeRoundUsage final : RoundUsageSource {
    int BonusUsedDuringGameplay() const override { return bonusUsed; }
    int NbHelpUsedDuringGameplay() const override { return helpUsed; }

    int bonusUsed = 0;
    int helpUsed = 0;
};

} // namespace tavik::testing
