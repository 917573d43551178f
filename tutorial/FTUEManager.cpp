/*
 * Runs the tutorial as one index into a list of step scripts, held in the progression record that
 * LevelsLoader keeps current. StartTuto loads the tutorial content, reads or makes that record,
 * then either opens the first round or resumes at the stored step. From there NextStepIndex moves
 * the index, picks the script and saves, and GoToNextStep starts that script, so the two belong
 * together in that order. Round index, level and round pattern are shared through LevelsLoader's
 * statics, and the level has to be made current before a round is looked up in it. Leaving and
 * finishing both clear the tutorial's flags, call QuitTutorial and slide back to the main menu.
 */
#include "tutorial/FTUEManager.h"

#include "content/LevelsLoader.h"
#include "content/ProgressionRecordCheck.h"
#include "content/ProgressionSaver.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/store/BrokenCopies.h"
#include "platform/store/PreferenceStore.h"
#include "progression/IndexOutOfRangeError.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialGuide.h"
#include "tutorial/FTUEClue1.h"
#include "tutorial/FTUEClue2.h"
#include "tutorial/FTUEClue3.h"
#include "tutorial/FTUEClue4.h"
#include "tutorial/FTUEClue5.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEOverlayMenu.h"
#include "tutorial/FTUEQuizz1.h"
#include "tutorial/FTUEQuizz2.h"
#include "tutorial/FTUEQuizz3.h"
#include "tutorial/FTUEQuizz4.h"
#include "tutorial/FTUEQuizz5.h"
#include "tutorial/FTUEQuizz6.h"
#include "tutorial/FTUESecret.h"

#include <nlohmann/json.hpp>

namespace tavik {

namespace {

PreferenceStore& Store() {
    return Services::Get().Store();
}

void SetRoundIndex(int index) {
    LevelsLoader::CurrentRoundIndex = index;
}

int RoundIndex() {
    return LevelsLoader::CurrentRoundIndex;
}

// Optional so that it can stand in the suspects list beside lookups that may find nothing;
// ordered_json keeps the fields in the order they were written.
std::optional<std::string> AsJson(const auto& record) {
    return nlohmann::ordered_json(record).dump();
}

// The screens slide for this long before the layer they leave behind is put away.
constexpr double LAYER_MOVE_SECONDS = 0.6;

} // namespace

// Wires the overlay, its hands and the scripts together. The context is filled before the first
// AddStep because every script is built with it.
FTUEManager::FTUEManager(std::string name, FTUEOverlayMenu& overlay, TutorialRound* round)
    : Node(std::move(name)) {
    context.manager = this;
    context.overlay = &overlay;
    context.round = round;
    overlay.round = round;
    auto& moreRingHand = overlay.AddHand("FTUEHandMoreRingTweenPos");
    auto& answerHand = overlay.AddHand("FTUEHandAnswerTweenPos");
    auto& bonusHand = overlay.AddHand("FTUEHandBonusTweenPos");
    endScreenHand = &overlay.AddHand("FTUEHandNextButton");
    // CloseLayer sends away the hands listed here, so a hand added to the overlay above has to be
    // listed too.
    hands = {&moreRingHand, &answerHand, &bonusHand, endScreenHand};

    // The order of these calls is the step numbering that saved records hold: quiz scripts take 0
    // to 5, clue scripts 6 to 10 and the secret word 11. Moving or inserting one changes which
    // script a stored index resumes.
    quizz1 = &AddStep<FTUEQuizz1>("FTUEQuizz1", moreRingHand, answerHand);
    AddStep<FTUEQuizz2>("FTUEQuizz2");
    quizz3 = &AddStep<FTUEQuizz3>("FTUEQuizz3", bonusHand);
    AddStep<FTUEQuizz4>("FTUEQuizz4");
    quizz5 = &AddStep<FTUEQuizz5>("FTUEQuizz5", bonusHand);
    AddStep<FTUEQuizz6>("FTUEQuizz6");
    clue1 = &AddStep<FTUEClue1>("FTUEClue1");
    clue2 = &AddStep<FTUEClue2>("FTUEClue2");
    AddStep<FTUEClue3>("FTUEClue3");
    clue4 = &AddStep<FTUEClue4>("FTUEClue4");
    AddStep<FTUEClue5>("FTUEClue5");
    secret = &AddStep<FTUESecret>("FTUESecret");

    overlay.SetPanelAction(FTUEOverlayMenu::GAMEPLAY_SCORE_BAR, [this] { quizz1->GoToPhase3(); });
    overlay.SetPanelAction(FTUEOverlayMenu::CLUE_SECRET_WORD, [this] { secret->EndPhase15(); });
    overlay.SetLeaveAction([this] { SkipTutorial(); });
    overlay.SetRunning([] { return Running(); });
    instance = this;
}

FTUEManager::~FTUEManager() {
    // Another manager may have taken over the static pointer since; only the one it still names
    // clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

// Appends the new script to steps, so its index is the number of steps added before it. Whatever a
// script needs beyond the shared context is forwarded after it.
template <typename Script, typename... Args>
Script& FTUEManager::AddStep(const std::string& stepName, Args&&... args) {
    Script& script = AddChild<Script>(stepName, context, std::forward<Args>(args)...);
    steps.push_back(&script);
    return script;
}

// Two marks decide this: PreEndTutorial sets the finished flag, and from then on only the
// STILL_TUTO key keeps the answer true. Ending for good therefore takes both the flag set and the
// key deleted, as EndTutorial and SkipTutorial do.
bool FTUEManager::Running() {
    return !PlayerManager::HasEndedTuto() || Store().HasKey(prefs::STILL_TUTO);
}

int FTUEManager::CurrentStepIndex() const {
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    return record != nullptr ? record->FTUECurrentStepIndex : 0;
}

// Changes the record in memory only; SaveFTUEProgression stores it. Without a record the value is
// dropped and the getter goes on answering 0.
void FTUEManager::CurrentStepIndex(int index) {
    if (ProgressionDatas* record = LevelsLoader::ProgressionSave()) {
        record->FTUECurrentStepIndex = index;
    }
}

// Built anew at each call from the loaded content, so it needs UseFtueLD() to have run; with no
// level loaded it counts 0 quiz rounds.
FTUEStepIndex FTUEManager::StepIndex() const {
    const auto& levels = LevelsLoader::save_FTUE_LD.sequences;
    const int quizzRounds = levels.empty() ? 0 : static_cast<int>(levels.front().quizzList.size());
    return FTUEStepIndex(quizzRounds, static_cast<int>(steps.size()));
}

// Only the first sequence of the tutorial content is played. Without one, an empty sequence
// becomes current, and SetRound then finds no pattern and logs it.
const Sequence& FTUEManager::UseTutorialLevel() {
    const auto& levels = LevelsLoader::save_FTUE_LD.sequences;
    LevelsLoader::CurrentSequence = levels.empty() ? Sequence{} : levels.front();
    return LevelsLoader::CurrentSequence;
}

// Turns a step into the round the screens play: the model gives the round's type and its index
// within the clue or quiz list, the current level gives the pattern's id there, and the content
// gives the pattern. Needs UseTutorialLevel() first, since the ids come from CurrentSequence. A
// round past the end of its list, or an id not found, leaves a default pattern rather than the
// previous round's.
void FTUEManager::SetRound(int stepIndex) {
    const FTUEStepIndex model = StepIndex();
    const Sequence& level = LevelsLoader::CurrentSequence;
    const LevelDesign& content = LevelsLoader::save_FTUE_LD;
    const int round = model.RoundIndexAt(stepIndex);
    SetRoundIndex(round);
    if (model.RoundTypeAt(stepIndex) == RoundType::CLUE) {
        const ClueCategory* pattern =
            round < static_cast<int>(level.clueList.size())
                ? content.FindCluePattern(level.clueList[static_cast<std::size_t>(round)])
                : nullptr;
        LevelsLoader::CurrentRoundPattern =
            pattern != nullptr ? CurrentRoundPattern(*pattern) : CurrentRoundPattern();
    } else {
        const QuizzCategory* pattern =
            round < static_cast<int>(level.quizzList.size())
                ? content.FindQuizzPattern(level.quizzList[static_cast<std::size_t>(round)])
                : nullptr;
        LevelsLoader::CurrentRoundPattern =
            pattern != nullptr ? CurrentRoundPattern(*pattern) : CurrentRoundPattern();
    }
    if (LevelsLoader::CurrentRoundPattern.RoundPattern == nullptr) {
        Log::Error("[FTUEManager] The tutorial level has no pattern for step " +
                   std::to_string(stepIndex));
    }
}

// A stored record is used only if it parses, passes the check against the tutorial content and
// names an existing step; otherwise a fresh one starts at step 0. At step 0 no script is started
// here: the first round is opened and StartSteps() starts its script. A later step goes through
// ResumeTutorial, which starts the script itself.
void FTUEManager::StartTuto(bool forcedRestart) {
    // Comes first because the record check, the step count and the level below all read
    // save_FTUE_LD.
    LevelsLoader::UseFtueLD();
    std::optional<ProgressionDatas> record;
    if (!forcedRestart && Store().HasKey(prefs::PLAYER_FTUE_PROGRESSION_SAVE)) {
        std::string error;
        const std::string text = Store().GetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE);
        record = ProgressionSaver::Parse(text, error);
        if (record) {
            // Held against the tutorial content, and its step against the tutorial's steps.
            auto fault = ProgressionRecordCheck::Check(*record, &LevelsLoader::save_FTUE_LD);
            const int steps = StepIndex().StepCount();
            // The index is zero-based: with 12 steps, 11 is the last one accepted and 12 is a
            // fault.
            if (!fault && record->FTUECurrentStepIndex >= steps) {
                fault = "FTUECurrentStepIndex holds " +
                        std::to_string(record->FTUECurrentStepIndex) + ", past the tutorial's " +
                        std::to_string(steps) + " steps";
            }
            if (fault) {
                error = *fault;
                record.reset();
            }
        }
        if (record) {
            record->UpdateSaveWithNewLD(LevelsLoader::save_FTUE_LD);
        } else {
            // A tutorial record that cannot be read costs only the tutorial's place in it; its
            // text is kept all the same.
            const std::string keptUnder =
                BrokenCopies::Keep(Store(), prefs::PLAYER_FTUE_PROGRESSION_SAVE, text);
            Log::Error("The stored tutorial progression cannot be read (" + error +
                       "); it is kept under \"" + keptUnder + "\" and the tutorial starts over");
        }
    }
    if (!record) {
        record.emplace();
        record->Init(LevelsLoader::save_FTUE_LD, APIManager::GenerateUserId());
        record->FTUECurrentStepIndex = 0;
    }
    // The local record is moved from here; the step index below is read back from the one
    // LevelsLoader now holds.
    LevelsLoader::ProgressionSave(std::move(*record));
    UseTutorialLevel();
    const int index = CurrentStepIndex();
    SetRoundIndex(StepIndex().RoundIndexAt(index));
    if (index != 0) {
        ResumeTutorial();
        return;
    }
    SetRound(0);
    OpenFirstRound();
}

// The same table goes to the navigation and to the overlay, which is told directly which panel to
// show.
void FTUEManager::OpenFirstRound() {
    ParameterTable table;
    table[params::OVERLAY_NAME] = std::string(FTUEOverlayMenu::GAMEPLAY_SCORE_BAR);
    NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, table,
                                          {menus::FTUE_OVERLAY_MENU});
    context.overlay->SetFTUEParams(table);
}

// Sets CurrentStep straight from the stored index instead of calling NextStepIndex, which would
// move one step on. The script starts last, once the round, the clue's key and the screens are in
// place.
void FTUEManager::ResumeTutorial() {
    const FTUEStepIndex model = StepIndex();
    int index = CurrentStepIndex();
    if (model.IsSecretStep(index)) {
        // The secret word is not resumed in place: the model names the step to go back to, and
        // that index is written to the record below.
        index = model.ResumeStep(index);
    }
    // The constructor always adds scripts, so the upper bound is never below 0 and the lookup in
    // steps stays in range.
    index = std::clamp(index, 0, static_cast<int>(steps.size()) - 1);
    CurrentStepIndex(index);
    SetRound(index);
    CurrentStep = steps[static_cast<std::size_t>(index)];
    if (model.IsClueStep(index)) {
        OpenClueRound(model.RoundIndexAt(index));
        // The third clue step shows the secret word panel on resuming. With the first clue step at
        // 6 this is index 8, led by FTUEClue3.
        if (index == model.FirstClueStep() + 2) {
            ParameterTable table;
            table[params::OVERLAY_NAME] = std::string(FTUEOverlayMenu::CLUE_SECRET_WORD);
            context.overlay->SetFTUEParams(table);
        }
    }
    NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt,
                                          {menus::FTUE_OVERLAY_MENU});
    CurrentStep->StartStep();
}

// Does nothing without a record, without saved data for the current level, for an index outside
// the clue list, or for a round that is no longer locked. The level is found by CurrentSequence's
// number, so the tutorial level must be current.
void FTUEManager::OpenClueRound(int clueIndex) {
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    SequenceDatas* level =
        record != nullptr ? record->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                          : nullptr;
    if (level == nullptr || clueIndex < 0 ||
        clueIndex >= static_cast<int>(level->clueListUnlocked.size())) {
        return;
    }
    // A reference into the level's saved data, so that setting it to PLAY below changes the record
    // about to be stored.
    RoundState& state = level->clueListUnlocked[static_cast<std::size_t>(clueIndex)];
    if (state != RoundState::LOCK) {
        return;
    }
    if (PlayerManager::instance != nullptr) {
        PlayerManager::instance->TryConsumeKey(1, "game");
    }
    // Opened and stored with the key it cost, so that no later start pays for it again.
    state = RoundState::PLAY;
    SaveFTUEProgression();
}

// Takes back the finished flag so that Running() is true again, then opens the round of the step
// index as it stands; the index itself is not reset.
void FTUEManager::RestartTutorial() {
    PlayerManager::HasEndedTuto(false);
    UseTutorialLevel();
    SetRound(CurrentStepIndex());
    OpenFirstRound();
}

// Steps back by one because GoToStartStep advances first: at index 0 the record briefly holds -1,
// then 0 again, and the script at 0 starts. The lowered value is not saved in between.
void FTUEManager::StartSteps() {
    CurrentStepIndex(CurrentStepIndex() - 1);
    GoToStartStep();
}

void FTUEManager::GoToStartStep() {
    NextStepIndex();
    GoToNextStep();
}

// Advances the index, selects CurrentStep from it and saves. The suspects are gathered beforehand,
// so that the index, the step names and the round's data go along with the guarded lookup.
void FTUEManager::NextStepIndex() {
    CurrentStepIndex(CurrentStepIndex() + 1);
    const int index = CurrentStepIndex();
    const Sequence& level = LevelsLoader::CurrentSequence;
    // Answers nullopt when no content is loaded, the round index lies outside the list or the id
    // is unknown, so that gathering the report does not itself fail.
    const auto patternJson = [&level](bool clue) -> std::optional<std::string> {
        const int round = RoundIndex();
        if (LevelsLoader::LD == nullptr || round < 0 ||
            round >= static_cast<int>(level.quizzList.size())) {
            return std::nullopt;
        }
        const int id = level.quizzList[static_cast<std::size_t>(round)];
        if (clue) {
            const ClueCategory* pattern = LevelsLoader::LD->FindCluePattern(id);
            return pattern != nullptr ? AsJson(*pattern) : std::nullopt;
        }
        const QuizzCategory* pattern = LevelsLoader::LD->FindQuizzPattern(id);
        return pattern != nullptr ? AsJson(*pattern) : std::nullopt;
    };
    std::vector<std::string> names;
    for (const FTUEStep* step : steps) {
        names.push_back(step->Name());
    }
    const Suspects suspects = {
        {"CurrentStepIndex", std::to_string(index)},
        {"steps.Length", std::to_string(steps.size())},
        {"steps", AsJson(names)},
        {"RulesMenu.CurrentRoundIndex", std::to_string(RoundIndex())},
        {"LevelsLoader.CurrentSequence", AsJson(level)},
        {"LevelsLoader.LD.FindQuizzPattern (LevelsLoader.CurrentSequence.quizzList "
         "[RulesMenu.CurrentRoundIndex])",
         patternJson(false)},
        {"LevelsLoader.LD.FindCluePattern (LevelsLoader.CurrentSequence.quizzList "
         "[RulesMenu.CurrentRoundIndex])",
         patternJson(true)},
    };
    GameInfo::CallBackFunction<IndexOutOfRangeError>(
        "FTUEManager.NextStepIndex", suspects,
        [this, index] { CurrentStep = ElementAt(steps, index); });
    SaveFTUEProgression();
}

void FTUEManager::GoToNextStep() {
    const FTUEStepIndex model = StepIndex();
    const int index = CurrentStepIndex();
    // Every step but the first clue round starts its script at once. That one pays for its round
    // and opens the rules screen instead, without starting the script here.
    if (index != model.FirstClueStep()) {
        if (CurrentStep != nullptr) {
            CurrentStep->StartStep();
        }
        return;
    }
    // OpenClueRound finds the saved data through the current level, so the tutorial level is set
    // again first.
    UseTutorialLevel();
    OpenClueRound(0);
    ParameterTable table;
    table[params::INDEX] = index - model.FirstClueStep();
    table[params::ROUND_TYPE] = RoundType::CLUE;
    NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, table);
}

// Writes whichever record LevelsLoader holds at that moment under the tutorial's key, so it
// belongs before QuitTutorial(), which hands over to the standard game. Flushed at once, so that a
// step reached outlives a sudden close.
void FTUEManager::SaveFTUEProgression() {
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    if (record == nullptr) {
        return;
    }
    Store().SetString(prefs::PLAYER_FTUE_PROGRESSION_SAVE, ProgressionSaver::Serialise(*record));
    Store().Flush();
}

// The place reached is saved before the question is asked, whatever the answer. Without an
// AlertManager nothing can be asked and the tutorial goes on.
void FTUEManager::SkipTutorial() {
    SaveFTUEProgression();
    AlertManager* alerts = AlertManager::instance;
    if (alerts == nullptr) {
        return;
    }
    alerts->DoubleAnswerAlert(LEAVE_QUESTION, VideoClipHandler::Theme::NEUTRE,
                              ButtonAction(
                                  [this] {
                                      PlayerManager::HasEndedTuto(true);
                                      // Left from the last screens, after the last clue round was
                                      // won: the standard progression must be saved again from now
                                      // on.
                                      Store().DeleteKey(prefs::STILL_TUTO);
                                      if (LevelsLoader::instance != nullptr) {
                                          LevelsLoader::instance->QuitTutorial();
                                      }
                                      Store().Flush();
                                      GoToMainMenu();
                                      // Fetched again because this runs when the player answers,
                                      // by which time the pointer taken above may be out of date.
                                      if (AlertManager::instance != nullptr) {
                                          AlertManager::instance->CloseAlert(true);
                                      }
                                  },
                                  "OUI"),
                              ButtonAction(
                                  [] {
                                      if (AlertManager::instance != nullptr) {
                                          AlertManager::instance->CloseAlert(true);
                                      }
                                  },
                                  "NON"));
}

// Leaves STILL_TUTO alone, so Running() stays true while that key is stored and the last screens
// can still be led.
void FTUEManager::PreEndTutorial() {
    SaveFTUEProgression();
    PlayerManager::HasEndedTuto(true);
}

void FTUEManager::EndTutorial() {
    Store().DeleteKey(prefs::STILL_TUTO);
    // Ended from any of its last screens, the tutorial counts as finished.
    PlayerManager::HasEndedTuto(true);
    if (LevelsLoader::instance != nullptr) {
        LevelsLoader::instance->QuitTutorial();
    }
    // Set only here: leaving through SkipTutorial marks the tutorial as ended but does not set
    // this key.
    Store().SetInt(prefs::HAS_ENDED_TUTO_ONCE, 1);
    Store().Flush();
    GoToMainMenu();
}

void FTUEManager::ShowFinishedAlert() {
    if (AlertManager::instance == nullptr) {
        return;
    }
    AlertManager::instance->SingleAnswerAlertShiny(
        TutorialGuide::FINISHED_TEXT, VideoClipHandler::Theme::JOYEUX,
        ButtonAction(
            [this] {
                AlertManager::instance->CloseAlertShiny();
                EndTutorial();
            },
            "OK"));
}

// The layer's panel and hands are closed before the slide starts; the layer itself stays active
// until the slide is over. An inactive manager starts no routine, and so does not hide the layer.
void FTUEManager::GoToMainMenu() {
    CloseLayer();
    ParameterTable table;
    table[params::NEED_TO_REBUILD_RING] = false;
    NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::RIGHT, table);
    if (ActiveInHierarchy()) {
        StartRoutine(HideLayerAfterMove());
    }
}

void FTUEManager::CloseLayer() {
    context.overlay->HideCurrentOverlay();
    for (FTUEHand* hand : hands) {
        hand->DisableHand();
    }
    // Stopped by name because these two routines belong to the first quiz script and could
    // otherwise go on acting after the layer is closed.
    quizz1->RingGlowRoutine.Stop();
    quizz1->Phase3Routine.Stop();
}

// Running() is asked after the wait, not before: a tutorial restarted within those 0.6 seconds
// keeps its layer on screen.
Routine FTUEManager::HideLayerAfterMove() {
    co_await wait(LAYER_MOVE_SECONDS);
    // The layer slid out with the screen it was over; the standard game never shows it.
    if (!Running()) {
        context.overlay->SetActive(false);
    }
}

} // namespace tavik
