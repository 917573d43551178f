// The round screen as the tutorial leads it.

#include "platform/engine/Button.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenu.h"
#include "shell/GamePlayBonusManager.h"

namespace tavik {

// Null when there are no bonuses, and also when the first one's owner is not a Button, as the cast
// then fails.
Button* GameplayMenu::FirstBonusButton() {
    if (bonuses.empty()) {
        return nullptr;
    }
    return dynamic_cast<Button*>(&bonuses.front()->Owner());
}

// Skips only null entries, so rings that are still hidden are listed too.
std::vector<TutorialRound::RingSpot> GameplayMenu::RingsOnScreen() const {
    std::vector<RingSpot> spots;
    for (GamePlayRingManager* ring : GameplayMenu::Rings) {
        if (ring != nullptr) {
            spots.push_back({ring, ring->Ring.syllab});
        }
    }
    return spots;
}

// Sets a plain flag, not a count: one release ends the hold however often it was set.
void GameplayMenu::HoldTimer(bool held) {
    if (RewardsManager != nullptr) {
        RewardsManager->pauseTimer = held;
    }
}

} // namespace tavik
