/*
 * Runs one button of the level map, which stands for either a level or the tutorial. SetSequence
 * reads the level's saved record and derives the lock, the pictures, the scale animation and the
 * press action from it; SetTuto sets up the tutorial entry instead. A level that comes out locked
 * goes through SecurityCheck, which may unlock it in the record and run SetSequence again. A press
 * leads to ChooseLevel or AlertTuto.
 */
#include "home/LevelManager.h"

#include "content/LevelsLoader.h"
#include "home/MainMenu.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/AudioManager.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"

namespace tavik {

LevelManager::LevelManager(std::string name) : Button(std::move(name)) {}

// Fills only the parts that are still null, so parts assigned elsewhere are kept and repeated
// calls do no harm. LockSprite is not looked up here.
void LevelManager::LookUpParts() {
    if (NumLevelLabel == nullptr) {
        NumLevelLabel = FindInChildren<Label>();
    }
    if (LevelSprite == nullptr) {
        LevelSprite = this;
    }
    if (LightedSprite == nullptr) {
        LightedSprite = FindAs<Sprite>("Light");
    }
    if (SmileSprite == nullptr) {
        SmileSprite = FindAs<Sprite>("smile");
    }
    if (FullSmileSprite == nullptr) {
        FullSmileSprite = FindAs<Sprite>("fullSmile");
    }
    if (tweenScale == nullptr) {
        tweenScale = GetComponent<ScaleTween>();
    }
}

// The label goes above maxDepth, the rest just above widgetDepth: for 10 and 40, the body gets 10,
// the light 12, the marks 13 and the label 41.
void LevelManager::SetDepth(int widgetDepth, int maxDepth) {
    LookUpParts();
    if (LevelSprite != nullptr) {
        LevelSprite->SetDepth(widgetDepth);
    }
    if (NumLevelLabel != nullptr) {
        NumLevelLabel->SetDepth(maxDepth + 1);
    }
    if (LightedSprite != nullptr) {
        LightedSprite->SetDepth(widgetDepth + 2);
    }
    for (Sprite* mark : {SmileSprite, FullSmileSprite, LockSprite}) {
        if (mark != nullptr) {
            mark->SetDepth(widgetDepth + 3);
        }
    }
}

void LevelManager::UpdateLabelData(const RingContentData& layout) {
    if (NumLevelLabel == nullptr) {
        return;
    }
    NumLevelLabel->SetFontSize(static_cast<float>(layout.fontSize));
    NumLevelLabel->SetWidth(layout.areaSize.x);
    NumLevelLabel->SetLocalPosition(layout.localPosition);
}

void LevelManager::SetSequence(const Sequence& shown) {
    LookUpParts();
    if (tweenScale != nullptr) {
        tweenScale->SetFrom(saveScale);
        tweenScale->SetTo(saveScale * 0.92f);
    }
    // Levels are numbered from 0 in the data and from 1 on screen.
    NumLevelLabel->SetText(std::to_string(shown.numSequence + 1));
    // Drops the action of an earlier call, so that a button set up again does not run two actions
    // on one press.
    OnPress().Clear();

    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    SequenceDatas* record =
        progression != nullptr ? progression->FindSequenceSaveDatas(shown.numSequence) : nullptr;
    // A level the record does not know cannot be opened.
    const bool locked = record == nullptr || record->isLocked;
    NumLevelLabel->SetAlpha(locked ? 0.5f : 1.0f);
    if (!locked) {
        OnPress().Add(this, [this] { ChooseLevel(); });
    }
    if (LockSprite != nullptr) {
        LockSprite->SetActive(locked);
    }

    // 0 gives the finished look with the full smile, 1 shows the smile in place of the number, and
    // other values show the number. A level without a record takes 2, so its number shows.
    const int secret = record != nullptr ? record->CanDisplaySecret() : 2;
    if (secret != 0) {
        LightedSprite->SetFillAmount(record != nullptr ? record->GetLevelProgressionPercentage()
                                                       : 0);
        LevelSprite->SetSpriteName(NormalStateRingSprite);
        NumLevelLabel->SetActive(secret != 1);
        SmileSprite->SetActive(secret == 1);
        FullSmileSprite->SetActive(false);
        if (!locked && tweenScale != nullptr) {
            tweenScale->SetEnabled(true);
            tweenScale->PlayForward();
        }
    } else {
        LightedSprite->SetFillAmount(0);
        if (tweenScale != nullptr) {
            // Rewound before it is disabled, so that the button does not stay at a scale from the
            // middle of the animation.
            tweenScale->ResetToBeginning();
            tweenScale->SetEnabled(false);
        }
        NumLevelLabel->SetActive(false);
        SmileSprite->SetActive(false);
        FullSmileSprite->SetActive(true);
        LevelSprite->SetSpriteName(GreyedStateRingSprite);
    }

    // Stored before SecurityCheck, which reads the level from this member.
    sequence = shown;
    showsLevel = true;
    if (locked) {
        SecurityCheck();
    }
}

// Opens a locked level whose predecessor is done: with level 3 done, a locked level 4 is unlocked
// and drawn again. Level 0 has no predecessor and is left as it is. SetSequence comes back here
// while the level is locked, so the repetition ends only because ChangeSequenceState clears the
// lock.
void LevelManager::SecurityCheck() {
    const int number = sequence.numSequence;
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    if (number < 1 || progression == nullptr) {
        return;
    }
    const SequenceDatas* previous = progression->FindSequenceSaveDatas(number - 1);
    if (previous == nullptr || !previous->isDone ||
        progression->FindSequenceSaveDatas(number) == nullptr) {
        return;
    }
    progression->ChangeSequenceState(number, false);
    SetSequence(sequence);
}

void LevelManager::SetTuto() {
    LookUpParts();
    NumLevelLabel->SetText(GameTexts::Text(terms::MAIN_MENU_LEVEL_TUTO));
    NumLevelLabel->SetAlpha(1);
    NumLevelLabel->SetActive(true);
    OnPress().Clear();
    OnPress().Add(this, [this] { AlertTuto(); });
    LevelSprite->SetSpriteName(GreyedStateRingSprite);
    if (LockSprite != nullptr) {
        LockSprite->SetActive(false);
    }
    showsLevel = false;
}

void LevelManager::AlertTuto() {
    AlertManager* alerts = AlertManager::instance;
    if (alerts == nullptr) {
        return;
    }
    alerts->DoubleAnswerAlert(GameTexts::Text(terms::MAIN_MENU_ALERT_RESTART_TUTORIAL),
                              VideoClipHandler::Theme::NEUTRE,
                              ButtonAction(
                                  [] {
                                      AlertManager::instance->CloseAlert(true);
                                      if (LevelsLoader::instance != nullptr) {
                                          LevelsLoader::instance->RestartTuto();
                                      }
                                  },
                                  GameTexts::Text(terms::ALERT_BUTTON_YES)),
                              ButtonAction([] { AlertManager::instance->CloseAlert(true); },
                                           GameTexts::Text(terms::ALERT_BUTTON_NO)));
}

// Does not check the lock itself; SetSequence attaches it only to unlocked levels.
void LevelManager::ChooseLevel() {
    AudioManager::PlaySound(SoundID::OS_22_WOOSH_TO_ROUNDS);
    AudioManager::PlaySound(SoundID::OS_23_LEVEL_SELECT);
    if (MainMenu::instance != nullptr) {
        MainMenu::instance->GoToChoseLevelMenu(sequence);
    }
}

} // namespace tavik
