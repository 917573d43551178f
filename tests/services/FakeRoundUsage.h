/*
 * Hands the code under test two usage counts that a test sets directly, both zero at first.
 */
#pragma once

#include "services/RoundUsageSource.h"

namespace tavik::testing {

struct FakeRoundUsage final : RoundUsageSource {
    int BonusUsedDuringGameplay() const override { return bonusUsed; }
    int NbHelpUsedDuringGameplay() const override { return helpUsed; }

    int bonusUsed = 0;
    int helpUsed = 0;
};

} // namespace tavik::testing
