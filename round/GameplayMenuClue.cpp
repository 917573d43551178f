// The round screen's clue rounds: the clue question of the level's secret word, the syllable
// boxes filled by ring taps, the exact judgement, the reset and the syllable-order bonus.

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "progression/GameFailure.h"
#include "progression/IndexOutOfRangeError.h"
#include "progression/MissingObjectError.h"
#include "progression/PlayerManager.h"
#include "progression/ProgressionDatas.h"
#include "round/BonusesManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenu.h"
#include "round/HintAnimationHandler.h"
#include "round/SyllabBoxesManager.h"
#include "services/GameInfo.h"
#include "services/RewardManager.h"
#include "shell/AnswerBox.h"
#include "shell/TutorialGuide.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tavik {

namespace {

// Used for the suspects list only, so a missing save or level record gives nullopt instead of an
// error.
std::optional<std::string> LevelRecordJson() {
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    const SequenceDatas* level =
        record != nullptr ? record->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                          : nullptr;
    if (level == nullptr) {
        return std::nullopt;
    }
    return nlohmann::ordered_json(*level).dump();
}

// The strict counterpart of LevelRecordJson: a missing save or level record is an error naming the
// object. ChooseClueQuestion calls it inside a guarded step, which turns the error into a report.
SequenceDatas& CurrentLevelRecord() {
    ProgressionDatas& record =
        RequireObject(LevelsLoader::ProgressionSave(), "LevelsLoader.ProgressionSave");
    return RequireObject(record.FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence),
                         "currentSequenceSave");
}

} // namespace

// Points into the current question, so use it only while that question stays current. Null when
// the current question is not a clue.
const std::vector<Ring>* GameplayMenu::AnswerSyllabs() {
    const ClueQuestion* question = LevelsLoader::CurrentClueQuestion();
    return question != nullptr ? &question->roundRings : nullptr;
}

void GameplayMenu::SetAnswerClueButtonEnabled(bool enabled) {
    if (answerClueButton == nullptr) {
        return;
    }
    // The three settings go together: whether the button works, how it looks and whether it takes
    // touches.
    answerClueButton->SetEnabled(enabled);
    answerClueButton->SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
    answerClueButton->SetTouchZoneEnabled(enabled);
}

void GameplayMenu::StartClueQuestion() {
    if (KeyboardPanel != nullptr) {
        KeyboardPanel->SetActive(false);
    }
    // Taken before the choice, so a report shows the level's record as it was before a secret word
    // was written into it.
    const Suspects suspects = {
        {"LevelsLoader.CurrentSequence",
         nlohmann::ordered_json(LevelsLoader::CurrentSequence).dump()},
        {"currentSequenceSave", LevelRecordJson()},
    };
    // A failure anywhere in the choice counts as having no question, and the current question is
    // then cleared so that a half-made choice is not played.
    hasQuestion = GameInfo::CallBackFunction<GameFailure>(
        "GameplayMenu.WaitBeforeStartingGamePlay 2", suspects, [this] { ChooseClueQuestion(); });
    if (!hasQuestion) {
        LevelsLoader::ClearCurrentQuestion();
    }
    // Runs even when the choice failed. It then stops at its own check for a missing question and
    // is reported under its own step name.
    GameInfo::CallBackFunction<GameFailure>("GameplayMenu.WaitBeforeStartingGamePlay 5", suspects,
                                            [this] { ShowClue(); });
}

void GameplayMenu::ChooseClueQuestion() {
    TutorialGuide::Current().ClueQuestionSetUp();
    SequenceDatas& level = CurrentLevelRecord();
    const LevelDesign& content = RequireObject(LevelsLoader::LD, "LevelsLoader.LD");
    // Needs no check of its own: CurrentLevelRecord has just required the same save.
    ProgressionDatas& record = *LevelsLoader::ProgressionSave();
    // The value -1 means that no secret word has been drawn for this level. The word is drawn once
    // and its id stored, so the level's later clue rounds use the same word.
    if (level.secretWordId == -1) {
        const SecretCategory& category = RequireObject(
            content.FindSecretCategory(LevelsLoader::CurrentSequence.secretWordCategory),
            "LevelsLoader.LD.FindSecretCategory");
        const SecretQuestion& secret =
            RequireObject(content.DrawSecretQuestion(category.roundDifficulty),
                          "LevelsLoader.CurrentSecretQuestion");
        LevelsLoader::CurrentSecretQuestion = secret;
        level.secretWordId = secret.secretWordId;
        record.OverwriteSequenceDatas(level);
    }
    // Read again from the save, so the value is the stored one after the overwrite above and does
    // not depend on the earlier reference.
    const int secretWordId = CurrentLevelRecord().secretWordId;
    const std::vector<const ClueQuestion*> clues = content.GetClueQuestions(secretWordId);
    const int quizzRounds = static_cast<int>(LevelsLoader::CurrentSequence.quizzList.size());
    // After the tutorial, the level's record maps the round index to a shuffled clue. In the
    // tutorial the clue steps follow the quiz steps, so those are subtracted: with 2 quizzes, step
    // 3 takes clue 1.
    const int k = PlayerManager::HasEndedTuto()
                      ? CurrentLevelRecord().GetClueShuffledIndex(LevelsLoader::CurrentRoundIndex)
                      : TutorialGuide::Current().CurrentStepIndex() - quizzRounds;
    // The negative test must come before the cast below: step 1 with 2 quizzes gives -1, which as
    // a size_t would be a huge index.
    if (k < 0 || k >= static_cast<int>(clues.size())) {
        throw IndexOutOfRangeError(k, clues.size());
    }
    LevelsLoader::CurrentClueQuestion(*clues[static_cast<std::size_t>(k)]);
    // Comes last, so the word's history is touched only when a clue was really found for the
    // round.
    record.ChangeSecretHistoryState(secretWordId, true);
}

void GameplayMenu::ShowClue() {
    const ClueQuestion& question =
        RequireObject(LevelsLoader::CurrentClueQuestion(), "LevelsLoader.CurrentQuestion");
    if (question.roundListIndices.empty()) {
        throw MissingObjectError("LevelsLoader.CurrentQuestion.roundListIndices[0] is missing");
    }
    RequireObject(hintAnimationHandler, "hintAnimationHandler")
        .StartAnimation(question.roundListIndices[0]);
    // There is nothing to submit yet. The first ring tap enables the button, and a reset disables
    // it again.
    SetAnswerClueButtonEnabled(false);
}

void GameplayMenu::RestoreSyllabOrder() {
    const std::vector<Ring>* syllabs = AnswerSyllabs();
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    const ClueQuestion* question = LevelsLoader::CurrentClueQuestion();
    if (syllabs == nullptr || record == nullptr || question == nullptr) {
        return;
    }
    const ClueHistory* history = record->GetClueHistory(question->id);
    const int used = history != nullptr ? history->nbSyllabBonusUsed : 0;
    // With 2 uses in the history, syllables 0 and 1 are marked again. The second bound stops the
    // loop if the history holds more uses than the answer has syllables.
    for (int i = 0; i < used && i < static_cast<int>(syllabs->size()); ++i) {
        for (GamePlayRingManager* ring : Rings) {
            if (!ring->IsABonusSyllabEnabled &&
                ring->Ring.syllab == (*syllabs)[static_cast<std::size_t>(i)].syllab) {
                ring->DisplaySyllabOrder();
                displayOrderBonusIndex += 1;
            }
        }
    }
}

void GameplayMenu::GamePlayRingManager_OnRingTouched(Ring& ringSubmitted,
                                                     const std::string& variant) {
    if (!IsPlaying()) {
        return;
    }
    // Compares the address of the ring's record, not its syllable, so two rings carrying the same
    // syllable can each fill a box while a second tap on one ring does nothing.
    const bool recorded =
        std::any_of(ringsSyllabBoxes.begin(), ringsSyllabBoxes.end(),
                    [&ringSubmitted](const auto& entry) { return entry.first == &ringSubmitted; });
    if (recorded) {
        return;
    }
    // Rebuilt from the boxes on every accepted tap instead of being appended to, so it follows the
    // order of the boxes.
    proposedAnswer.clear();
    AudioManager::PlaySound(SoundID::OS_04_CLUE_RING_TAP);
    SyllabBoxesManager* boxes = SyllabBoxesManager::instance;
    if (boxes != nullptr) {
        bool filled = false;
        for (const SyllabBox& entry : boxes->boxes) {
            AnswerBox* box = entry.BoxObject.Get();
            if (box == nullptr) {
                continue;
            }
            Label* text = box->TextLabel();
            Label* mask = box->Asterisk();
            // An inactive box is a free one. The first free box takes the syllable and filled
            // keeps the rest empty; when all boxes are taken, the tap is not recorded.
            if (!box->ActiveSelf() && !filled) {
                filled = true;
                ringsSyllabBoxes.emplace_back(&ringSubmitted, entry);
                const std::string syllab = text::ToUpper(ringSubmitted.syllab);
                text->SetText(syllab);
                mask->SetText(std::string(text::Length(syllab), '?'));
                const bool masked = variant == GamePlayRingManager::VARIANT_EMPTY_RINGS;
                text->SetActive(!masked);
                mask->SetActive(masked);
                box->SetActive(true);
            }
            if (box->ActiveSelf()) {
                // Reads the text label even when the mask is shown in its place, so a masked
                // syllable still counts in the answer. Boxes holding "CHA" and "TEAU" give
                // "CHATEAU".
                proposedAnswer += text->Text();
            }
        }
        boxes->UpdateBoxesPositions();
    }
    SetAnswerClueButtonEnabled(true);
}

void GameplayMenu::SubmitClueAnswer() {
    const ClueQuestion* question = LevelsLoader::CurrentClueQuestion();
    if (!IsPlaying() || question == nullptr) {
        return;
    }
    if (RewardsManager != nullptr) {
        // Stopped first, so the gauge and the points read below are those of the moment of
        // submission.
        RewardsManager->StopTimer();
    }
    Log::Info("Proposed Answer:" + proposedAnswer);
    Log::Info("Answer:" + question->roundAnswer);
    // Only letter case is ignored. Unlike the typed answers of a quiz, there is no accepted
    // distance.
    const bool found = text::ToUpper(proposedAnswer) == text::ToUpper(question->roundAnswer);
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    SequenceDatas* level =
        record != nullptr ? record->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                          : nullptr;
    const int index = LevelsLoader::CurrentRoundIndex;
    if (found && level != nullptr && index >= 0 &&
        index < static_cast<int>(level->clueListUnlocked.size())) {
        level->clueListUnlocked[static_cast<std::size_t>(index)] = RoundState::DONE;
        level->clueFoundOrder.push_back(question->id);
    }
    const float gauge = RewardsManager != nullptr ? RewardsManager->GetPercent() : 0;
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    // The gauge becomes a whole percentage: 0.456 gives 46. In the default rounding mode an exact
    // half goes to the even number, so 0.125 gives 12. The second argument is true when the round
    // has no timer or no pattern.
    RewardManager::SetCurrentRewardWithPercent(static_cast<int>(std::nearbyint(gauge * 100.0)),
                                               pattern == nullptr || !pattern->roundUseTimer);
    if (record != nullptr) {
        record->ChangeClueHistoryState(question->id, found, !found);
    }
    if (LevelsLoader::instance != nullptr) {
        // Saved once the round state and the clue history are both in the record, and before
        // EndLevel leaves the round.
        LevelsLoader::instance->SaveProgression();
    }
    if (PlayerManager::HasEndedTuto()) {
        ProgressionDatas::OnRoundStatesChanged.Invoke();
    }
    EndLevel(found, RewardsManager != nullptr ? RewardsManager->GetNbPoints() : 0, "");
}

void GameplayMenu::AskForAReset(bool force) {
    Log::Info("Reset Asked");
    // With no syllable placed the reset does nothing, so it costs no penalty either.
    if (ringsSyllabBoxes.empty()) {
        return;
    }
    if (!force) {
        TutorialGuide::Current().WordResetAsked(false);
    }
    for (auto& [ring, entry] : ringsSyllabBoxes) {
        if (AnswerBox* box = entry.BoxObject.Get()) {
            // Hiding the box is what frees it: the tap handler looks for inactive boxes.
            box->SetActive(false);
        }
    }
    for (GamePlayRingManager* ring : Rings) {
        if (ring->RingState == GamePlayRingManager::State::Selected) {
            ring->UnSelectRing();
        }
    }
    ringsSyllabBoxes.clear();
    proposedAnswer.clear();
    AudioManager::PlaySound(SoundID::OS_03_CANCEL_CLUE);
    SetAnswerClueButtonEnabled(false);
    // Only a reset asked for by the player counts as help and costs a penalty. A forced one clears
    // the boxes and rings without a charge.
    if (!force) {
        NbHelpUsedDuringGameplay += 1;
        if (RewardsManager != nullptr) {
            RewardsManager->AddPenalty();
        }
        TutorialGuide::Current().WordReset();
    }
}

bool GameplayMenu::DisplayOrder() {
    const std::vector<Ring>* syllabs = AnswerSyllabs();
    // The index is the number of syllables already marked, and so the position of the next one: at
    // 1, the second syllable of the answer is looked for.
    if (syllabs != nullptr && displayOrderBonusIndex < static_cast<int>(syllabs->size())) {
        const std::string& next =
            (*syllabs)[static_cast<std::size_t>(displayOrderBonusIndex)].syllab;
        for (GamePlayRingManager* ring : Rings) {
            if (!ring->IsABonusSyllabEnabled && ring->Ring.syllab == next) {
                ring->DisplaySyllabOrder();
                displayOrderBonusIndex += 1;
                FXManager::LaunchFXStatic("PFX_CircleBIGShot_01", *ring, FXManager::Side::CENTER,
                                          true, FXManager::RenderQueueMode::InFront, ring);
                // Stops at the first unmarked ring with that syllable, so one use of the bonus
                // marks one ring.
                return true;
            }
        }
    }
    if (BonusesManager::instance != nullptr) {
        // Reached when the whole order has been shown or no unmarked ring carries the next
        // syllable. The bonus is switched off, and returning false keeps it from being spent.
        BonusesManager::instance->DisableBonus("BonusSyllab");
    }
    return false;
}

} // namespace tavik
