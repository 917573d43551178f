/*
 * Lays out an answer as a centred row of letter boxes and tracks which letters have been revealed.
 * Init empties the row, then CreateLettersCases fills two parallel lists, the state of each box
 * and its on-screen object, where the same position means the same letter. Reveal draws among the
 * boxes not yet marked Enabled; for the secret word it also writes the states to the sequence's
 * save, from which RestoreSecretBoxHelp brings them back when the row is built again. The shrink
 * methods only drive the scale and position tweens of the boxes and leave the letter states alone.
 */
#include "shell/LetterBoxesManager.h"

#include "content/LevelsLoader.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/FXManager.h"
#include "shell/AnswerBox.h"
#include "shell/TutorialGuide.h"

namespace tavik {

namespace {

// The tutorial step that teaches the letter bonus.
constexpr int LETTER_BONUS_TUTORIAL_STEP = 4;

// Null when there is no progression save, so callers test the result before reading it.
SequenceDatas* CurrentSequenceSave() {
    ProgressionDatas* save = LevelsLoader::ProgressionSave();
    return save != nullptr ? save->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                           : nullptr;
}

// The letter's label is left as it is; callers that want the letter visible switch it on
// themselves.
void ShowWithMaskHidden(AnswerBox& box) {
    box.SetActive(true);
    box.Asterisk()->SetActive(false);
}

} // namespace

LetterBoxesManager::LetterBoxesManager(std::string name) : Widget(std::move(name)) {}

LetterBoxesManager::~LetterBoxesManager() {
    // Another manager may have been enabled since and taken the slot; it must not be cleared by
    // this one going away.
    if (instance == this) {
        instance = nullptr;
    }
}

void LetterBoxesManager::OnEnable() {
    instance = this;
}

float LetterBoxesManager::RowX(int index, int count) const {
    const float pitch = boxTemplate.width + offsetBetweenCases;
    // Centres the row on 0. With a pitch of 100, three boxes stand at −100, 0 and 100, and four at
    // −150, −50, 50 and 150.
    return pitch / 2 - static_cast<float>(count) * pitch / 2 + static_cast<float>(index) * pitch;
}

// Call this before building another answer: CreateLettersCases appends to the lists, so old
// entries would stay in front and shift every position. It destroys all children of the container,
// not only letter boxes.
void LetterBoxesManager::Init() {
    boxes.clear();
    boxObjects.clear();
    Revealed = false;
    for (Node* child : answerLettersContainer->Children()) {
        child->Destroy();
    }
}

// Splits by character rather than by byte, so "É" takes one box. Boxes start inactive and appear
// through DisplayNbCases, RestoreSecretBoxHelp or Reveal.
void LetterBoxesManager::CreateLettersCases(const std::string& answer) {
    currentAnswer = answer;
    const std::vector<std::string> characters = text::Characters(answer);
    const int n = static_cast<int>(characters.size());
    for (int i = 0; i < n; ++i) {
        const std::string& character = characters[static_cast<std::size_t>(i)];
        AnswerBox& box = boxTemplate.Instantiate(*answerLettersContainer, std::to_string(i));
        const Vec2 place{RowX(i, n), 0};
        box.SetLocalPosition(place);
        // Both ends of the tween are set to the box's own place, so playing or resetting it before
        // any shrink leaves the box where it belongs.
        box.PositionTweener()->SetFrom(place);
        box.PositionTweener()->SetTo(place);
        box.TextLabel()->SetText(character);
        box.Child(0)->SetActive(false);
        box.SetActive(false);
        // The two pushes belong together: Reveal and RestoreSecretBoxHelp use a position in one
        // list to index the other. Enabled starts false, meaning not yet revealed.
        boxes.push_back(Box{false, i, character});
        boxObjects.emplace_back(box);
    }
    const CurrentRoundPattern& pattern = LevelsLoader::CurrentRoundPattern;
    if (pattern.IsClue() && type == BoxType::End) {
        const SequenceDatas* saved = CurrentSequenceSave();
        if (saved != nullptr && !saved->secretWordBoxesSave.empty()) {
            RestoreSecretBoxHelp();
        }
    }
    if (const QuizzCategory* quizz = pattern.Quizz();
        quizz != nullptr && quizz->quizzLetterNumber) {
        DisplayNbCases();
    }
}

// Shows the frames with both the asterisk and the letter hidden, so the player learns only how
// many letters the answer has.
void LetterBoxesManager::DisplayNbCases() {
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get()) {
            box->SetActive(true);
            box->Asterisk()->SetActive(false);
            box->TextLabel()->SetActive(false);
        }
    }
    FXManager::LaunchFXStatic(FRAMES_EFFECT, *answerLettersContainer, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, answerLettersContainer);
}

void LetterBoxesManager::RestoreSecretBoxHelp() {
    const SequenceDatas* saved = CurrentSequenceSave();
    if (saved == nullptr || saved->secretWordBoxesSave.empty()) {
        return;
    }
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get()) {
            ShowWithMaskHidden(*box);
        }
    }
    for (const Box& savedBox : saved->secretWordBoxesSave) {
        if (!savedBox.Enabled) {
            continue;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Saved entries are matched by Index, not by their place in the saved list. An index
            // that this row does not have is ignored.
            if (boxes[i].Index != savedBox.Index) {
                continue;
            }
            // Marking the box again keeps Reveal from spending a bonus on a letter that is already
            // visible.
            boxes[i].Enabled = true;
            if (AnswerBox* box = boxObjects[i].Get()) {
                box->TextLabel()->SetActive(true);
                box->Asterisk()->SetActive(false);
            }
            break;
        }
    }
}

bool LetterBoxesManager::Reveal() {
    const CurrentRoundPattern& pattern = LevelsLoader::CurrentRoundPattern;
    // In other kinds of round nothing is revealed, yet the result is true; false is kept for a row
    // with no hidden letter left.
    if (!pattern.IsQuizz() && !pattern.IsClue()) {
        return true;
    }
    TutorialGuide& guide = TutorialGuide::Current();
    if (guide.IsRunning() && guide.CurrentStepIndex() == LETTER_BONUS_TUTORIAL_STEP) {
        guide.LetterRevealed();
    }
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get()) {
            ShowWithMaskHidden(*box);
        }
    }
    FXManager::LaunchFXStatic(FRAMES_EFFECT, *answerLettersContainer, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::Behind, nullptr);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].Enabled) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    // This call is about to show the last hidden letter, so the bonus is switched off now.
    if (candidates.size() == 1) {
        OnDisableBonus.Invoke(LETTER_BONUS);
    }
    // The draw is a position in candidates, not a box number: with boxes 1 and 4 hidden, drawing 1
    // picks box 4. The upper bound has to be exclusive for the lookup to stay in range.
    const int drawn = Services::Get().Rng().Range(0, static_cast<int>(candidates.size()));
    const std::size_t chosen = candidates[static_cast<std::size_t>(drawn)];
    if (AnswerBox* box = boxObjects[chosen].Get()) {
        box->TextLabel()->SetActive(true);
        box->Asterisk()->SetActive(false);
        FXManager::LaunchFXStatic(REVEAL_EFFECT, *box, FXManager::Side::CENTER, true,
                                  FXManager::RenderQueueMode::InFront, box);
    }
    boxes[chosen].Enabled = true;
    if (pattern.IsClue() && type == BoxType::End) {
        if (SequenceDatas* saved = CurrentSequenceSave()) {
            // Works on a copy, swaps in the state of the whole row, hidden letters included, and
            // writes it back. The save exists here because CurrentSequenceSave found a record in
            // it.
            SequenceDatas record = *saved;
            record.secretWordBoxesSave = boxes;
            LevelsLoader::ProgressionSave()->OverwriteSequenceDatas(record);
        }
    }
    return true;
}

void LetterBoxesManager::ShrinkBoxes(float percent) {
    for (const auto& object : boxObjects) {
        AnswerBox* box = object.Get();
        if (box == nullptr) {
            continue;
        }
        ScaleTween& scale = *box->ScaleTweener();
        scale.SetTo({percent, percent});
        scale.SetDuration(boxTemplate.shrinkDuration);
        scale.PlayForward();
        PositionTween& position = *box->PositionTweener();
        // Must come before From() is read below, since it makes the current place the tween's
        // start. A box at x = −100 with percent 0.6 then moves to −60; as the row is centred on 0,
        // it closes up evenly.
        position.SetStartToCurrentValue();
        position.SetDuration(boxTemplate.shrinkDuration);
        position.SetTo({position.From().x * percent, position.From().y});
        position.PlayForward();
    }
}

// Plays back to the start values held by the tweens, which for the position is where the box stood
// when ShrinkBoxes was called.
void LetterBoxesManager::UnShrinkBoxes() {
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get()) {
            box->ScaleTweener()->PlayReverse();
            box->PositionTweener()->PlayReverse();
        }
    }
}

void LetterBoxesManager::ResetBoxes() {
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get()) {
            // The casts give both pointers one type, which a braced list in a range-for needs.
            for (Tween* tween : {static_cast<Tween*>(box->ScaleTweener()),
                                 static_cast<Tween*>(box->PositionTweener())}) {
                // Stops the tween before rewinding it, so the box jumps to its start values and no
                // running animation carries on from there.
                tween->SetEnabled(false);
                tween->ResetToBeginning();
            }
        }
    }
}

// Counts only active boxes and centres those: with two of five shown and a pitch of 100, they
// stand at −50 and 50.
void LetterBoxesManager::UpdateBoxesPositions() {
    std::vector<AnswerBox*> shown;
    for (const auto& object : boxObjects) {
        if (AnswerBox* box = object.Get(); box != nullptr && box->ActiveSelf()) {
            shown.push_back(box);
        }
    }
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        shown[static_cast<std::size_t>(i)]->SetLocalPosition({RowX(i, count), 0});
    }
}

} // namespace tavik
