// The round screen's hidden rings: the more-rings button and the ring and clue bonuses.

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "round/BonusesManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenu.h"
#include "round/HintAnimationHandler.h"
#include "shell/TutorialGuide.h"

namespace tavik {

// Walks Rings in their stored order and skips null entries, so the earliest hidden ring goes
// first. Null means that no ring is left to reveal.
GamePlayRingManager* GameplayMenu::FirstHiddenRing() const {
    for (GamePlayRingManager* ring : Rings) {
        if (ring != nullptr && ring->Hidden) {
            return ring;
        }
    }
    return nullptr;
}

void GameplayMenu::SetMoreRingButtonEnabled(bool enabled) {
    if (MoreRingButton == nullptr) {
        return;
    }
    MoreRingButton->SetEnabled(enabled);
    MoreRingButton->SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
    MoreRingButton->SetTouchZoneEnabled(enabled);
}

void GameplayMenu::RevealRing(GamePlayRingManager& ring) {
    ring.ShowSyllab();
    ring.ShowAnimation();
    FXManager::LaunchFXStatic("PFX_FlashOut_BIG_SHOT00", ring, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, &ring);
    AudioManager::PlaySound(SoundID::SM_06_RING_POP);
    Log::Info("New ring displayed");
}

// Reveals one ring if the round's allowance permits it. With quizzRingHelp at 2, the first two
// requests reveal a ring each and the second also disables the button, as 2 >= 2. Without a quiz
// pattern the allowance is 0, so nothing is revealed and the button goes off at once.
void GameplayMenu::AskForARing() {
    const QuizzCategory* pattern = LevelsLoader::CurrentRoundPattern.Quizz();
    const int help = pattern != nullptr ? pattern->quizzRingHelp : 0;
    // The tutorial gets the count as it stood before this request, and hears of requests that
    // reveal nothing too.
    TutorialGuide::Current().RingAsked(nbRingsAsked, help);
    Log::Info("Ring Asked");
    if (nbRingsAsked < help) {
        if (GamePlayRingManager* ring = FirstHiddenRing()) {
            nbRingsAsked += 1;
            RevealRing(*ring);
            // The help count and the penalty sit inside the branch, so a request that finds no
            // hidden ring costs the player nothing.
            NbHelpUsedDuringGameplay += 1;
            if (RewardsManager != nullptr) {
                RewardsManager->AddPenalty();
            }
        }
    }
    // Looks for a hidden ring again after the reveal, so the button also goes off when the rings
    // run out before the allowance does.
    if (nbRingsAsked >= help || FirstHiddenRing() == nullptr) {
        SetMoreRingButtonEnabled(false);
    }
}

// Counts apart from AskForARing: bonus rings leave nbRingsAsked and the help count alone and add
// no penalty. False tells the caller that no ring was hidden and nothing changed.
bool GameplayMenu::AskForARingBonus() {
    GamePlayRingManager* ring = FirstHiddenRing();
    if (ring == nullptr) {
        return false;
    }
    nbRingsBonusAsked += 1;
    const QuizzCategory* pattern = LevelsLoader::CurrentRoundPattern.Quizz();
    // Reaching the limit only switches the bonus off; the ring that reached it is still revealed
    // below.
    if (pattern != nullptr && nbRingsBonusAsked == pattern->quizzBonusRingAddNumber &&
        BonusesManager::instance != nullptr) {
        BonusesManager::instance->DisableBonus("BonusRing");
    }
    RevealRing(*ring);
    return true;
}

// The clue is the second entry of roundListIndices, hence the check for two entries. False means
// it was already displayed or the question has none.
bool GameplayMenu::DisplayClue() {
    const Question* question = LevelsLoader::CurrentQuestion();
    if (clueDisplayed || question == nullptr || question->roundListIndices.size() < 2) {
        return false;
    }
    if (LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        AudioManager::PlaySound(SoundID::OS_08_POP_HINT);
        if (hintAnimationHandler != nullptr) {
            hintAnimationHandler->StartAnimation(question->roundListIndices[1]);
        }
        clueDisplayed = true;
        TutorialGuide::Current().ClueShown();
    } else if (questionLabel != nullptr) {
        // Outside quiz rounds there is no banner: the clue replaces the question's own text.
        questionLabel->SetText(question->roundListIndices[1]);
    }
    clueDisplayed = true;
    return true;
}

} // namespace tavik
