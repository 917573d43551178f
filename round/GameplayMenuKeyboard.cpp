// The round screen's keyboard: opening it over the shrunk layout, closing it, and putting it
// back between rounds.

#include "content/LevelsLoader.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/AudioManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "shell/GridAccess.h"
#include "shell/LetterBoxesManager.h"
#include "shell/TutorialGuide.h"
#include "shell/VirtualKeyBoardManager.h"

#include <algorithm>

namespace tavik {

// Puts the keyboard's effects away at once, with no animation: the ring area takes the tween's
// starting scale directly, where CloseKeyboard plays the tween backwards. The button's caption and
// isOpen are set outright, so it can be called whether the keyboard is open or closed.
void GameplayMenu::ResetKeyboard() {
    if (ScaleTween* tween = RingAreaTween()) {
        tween->Owner().SetLocalScale(tween->From());
    }
    if (answerQuizzButton != nullptr) {
        if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
            label->SetText(ANSWER_LABEL_CLOSED);
        }
    }
    isOpen = false;
    KeyboardFillsBar(false);
    // The overlay menus have grids of their own; a shrink of 0 gives the active ones their full
    // height again.
    for (Menu* shown : overlay) {
        if (shown->ActiveSelf() && shown->gridManager != nullptr) {
            gridaccess::Shrink(*shown->gridManager, 0);
        }
    }
}

// The answer button's toggle, for quizz rounds only. isOpen changes after the call, so
// OpenKeyboard and CloseKeyboard still see the old state while they run.
void GameplayMenu::ChangeKeyboardState() {
    if (!LevelsLoader::CurrentRoundPattern.IsQuizz()) {
        return;
    }
    AudioManager::PlaySound(SoundID::OS_05_KEYBOARD_OPEN);
    if (isOpen) {
        CloseKeyboard();
    } else {
        OpenKeyboard();
    }
    isOpen = !isOpen;
}

// Makes room for the keyboard and starts listening for an answer. The rings, the letter boxes and
// the grid rows shrink together, and the panel is placed under the rows.
void GameplayMenu::OpenKeyboard() {
    VirtualKeyBoardManager* keyboard =
        KeyboardPanel != nullptr ? KeyboardPanel->GetComponent<VirtualKeyBoardManager>() : nullptr;
    if (keyboard != nullptr) {
        keyboard->Init();
    }
    if (VirtualKeyBoardManager::instance != nullptr) {
        VirtualKeyBoardManager::instance->CleanKeyboard();
    }
    TutorialGuide::Current().KeyboardOpened();
    if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
        label->SetText(ANSWER_LABEL_OPEN);
    }
    float p = percentShrinkForKeyboard / 100;
    // The boxes set a lower limit on the scale, and the rings follow it so that both shrink alike.
    // With 0.45 asked for and a minimum of 0.6, both go to 0.6. The grid below takes the plain
    // percentage, without this limit.
    if (LetterBoxesManager::instance != nullptr) {
        p = std::max(p, LetterBoxesManager::instance->minimumCasePercent);
        LetterBoxesManager::instance->ShrinkBoxes(p);
    }
    if (ScaleTween* tween = RingAreaTween()) {
        tween->SetTo({p, p});
        // Starting from the scale of the moment avoids a jump if the keyboard is reopened while
        // the rings are still growing back.
        tween->SetStartToCurrentValue();
        tween->SetDuration(KEYBOARD_SCALE_DURATION);
        tween->PlayForward();
    }
    if (gridManager != nullptr) {
        gridaccess::Shrink(*gridManager, percentShrinkForKeyboard);
    }
    PlaceKeyboardPanel();
    KeyboardFillsBar(true);
    // Removing first leaves a single subscription however often the keyboard is opened; a second
    // one would have the same answer judged twice.
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Add(this, [this](const std::string& value) {
        VirtualKeyBoardManager_OnSubmitKeyboardValue(value);
    });
    if (RewardsManager != nullptr) {
        RewardsManager->Shrink();
    }
}

// The panel hangs from the grid's lowest line, so its bottom edge lies below that line by the
// keyboard's share of the screen height. It is worked out again at each opening because the height
// may have changed since the screen was built. The cast drops the fraction: 45 percent of 2001 is
// 900.45, which gives -900.
void GameplayMenu::PlaceKeyboardPanel() {
    if (KeyboardPanel == nullptr) {
        return;
    }
    const float screenHeight = myPanel != nullptr ? myPanel->Height() : Height();
    KeyboardPanel->BottomAnchor().absolute =
        -static_cast<float>(static_cast<int>(screenHeight * percentShrinkForKeyboard / 100));
    KeyboardPanel->UpdateAnchors();
}

void GameplayMenu::KeyboardFillsBar(bool fills) {
    // Put away, the keyboard lies just under the screen, where a tall window's bar would show
    // it as a band of another blue; it slides out over the screen's own sky instead.
    if (auto* backdrop =
            KeyboardPanel != nullptr ? KeyboardPanel->FindAs<Widget>("Background") : nullptr) {
        backdrop->SetFillsLetterbox(fills);
    }
}

// Undoes OpenKeyboard step by step, with the rings growing back through the same tween.
// Unsubscribing means that nothing submitted while the keyboard is away reaches this screen.
void GameplayMenu::CloseKeyboard() {
    KeyboardFillsBar(false);
    if (LetterBoxesManager::instance != nullptr) {
        LetterBoxesManager::instance->UnShrinkBoxes();
    }
    if (ScaleTween* tween = RingAreaTween()) {
        tween->PlayReverse();
    }
    if (gridManager != nullptr) {
        gridaccess::Shrink(*gridManager, 0);
    }
    if (auto* label = answerQuizzButton->FindAs<Label>("Label")) {
        label->SetText(ANSWER_LABEL_CLOSED);
    }
    VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this);
    if (auto* keyboard = KeyboardPanel != nullptr
                             ? KeyboardPanel->GetComponent<VirtualKeyBoardManager>()
                             : nullptr) {
        keyboard->Disable();
    }
    if (RewardsManager != nullptr) {
        RewardsManager->UnShrink();
    }
}

} // namespace tavik
