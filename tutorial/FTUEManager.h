#pragma once

#include "platform/engine/Node.h"
#include "tutorial/FTUEStep.h"
#include "tutorial/FTUEStepIndex.h"

#include <vector>

namespace tavik {

class FTUEClue1;
class FTUEClue2;
class FTUEClue4;
class FTUEHand;
class FTUEQuizz1;
class FTUEQuizz3;
class FTUEQuizz5;
class FTUESecret;
struct ProgressionDatas;
class TutorialRound;
struct Sequence;

// The tutorial: the one level of the tutorial content played as a fixed series of steps (its
// quiz rounds, its clue rounds, its secret word), each led by a script. The step reached lives in
// the tutorial's own progression record, stored under its own key and flushed at each step, so a
// tutorial left half-way resumes where it was. Ending it (or leaving it) hands over to the
// standard content and the player's own progression.
class FTUEManager : public Node {
public:
    static constexpr const char* LEAVE_QUESTION = "Êtes-vous sûr de vouloir quitter le tutoriel ?";

    static inline FTUEManager* instance = nullptr;

    // The scripts point with hands of the overlay and lead the round screen through round.
    FTUEManager(std::string name, FTUEOverlayMenu& overlay, TutorialRound* round);
    ~FTUEManager() override;

    // The scripts in step order: one per quiz round, one per clue round, the secret word last.
    std::vector<FTUEStep*> steps;
    FTUEStep* CurrentStep = nullptr;

    // The step reached, kept in the current progression record; 0 without one.
    int CurrentStepIndex() const;
    void CurrentStepIndex(int index);
    // The steps of the tutorial level (its quiz count and the scripts' count).
    FTUEStepIndex StepIndex() const;

    // Starts the tutorial, or resumes it at the stored step; forcedRestart starts over.
    void StartTuto(bool forcedRestart);
    void ResumeTutorial();
    // The first quiz round again, its overlay and all.
    void RestartTutorial();
    // At the first round start: selects, saves and starts the first step.
    void StartSteps();
    void GoToStartStep();
    // Advances the step index and saves it.
    void NextStepIndex();
    // Starts the step the index has reached (the first clue round goes through the rules screen).
    void GoToNextStep();
    void SaveFTUEProgression();
    // Asks whether to leave; "OUI" hands over to the standard game.
    void SkipTutorial();
    // The last clue round was won: the tutorial counts as finished, its last screens still run.
    void PreEndTutorial();
    // Back to the standard game, the map in view.
    void EndTutorial();
    // The shiny alert that tells the tutorial is over; its "OK" ends it.
    void ShowFinishedAlert();
    // The tutorial still leads the screens: not finished, or finished with its last screen open.
    static bool Running();

    FTUEQuizz1& Quizz1() const { return *quizz1; }
    FTUEQuizz3& Quizz3() const { return *quizz3; }
    FTUEQuizz5& Quizz5() const { return *quizz5; }
    FTUEClue1& Clue1() const { return *clue1; }
    FTUEClue2& Clue2() const { return *clue2; }
    FTUEClue4& Clue4() const { return *clue4; }
    FTUESecret& Secret() const { return *secret; }
    FTUEOverlayMenu& Overlay() const { return *context.overlay; }
    // The hand the end screens point with, at their next button.
    FTUEHand& EndScreenHand() const { return *endScreenHand; }

private:
    template <typename Script, typename... Args>
    Script& AddStep(const std::string& stepName, Args&&... args);
    // The tutorial level, made current.
    static const Sequence& UseTutorialLevel();
    // Round pattern and round index of the step's round.
    void SetRound(int stepIndex);
    void OpenFirstRound();
    // A clue round waiting for its key is paid and opened.
    void OpenClueRound(int clueIndex);
    // The hands away and no panel left up, as the tutorial layer is left.
    void CloseLayer();
    void GoToMainMenu();
    Routine HideLayerAfterMove();

    FTUEStepContext context;
    FTUEQuizz1* quizz1 = nullptr;
    FTUEQuizz3* quizz3 = nullptr;
    FTUEQuizz5* quizz5 = nullptr;
    FTUEClue1* clue1 = nullptr;
    FTUEClue2* clue2 = nullptr;
    FTUEClue4* clue4 = nullptr;
    FTUESecret* secret = nullptr;
    FTUEHand* endScreenHand = nullptr;
    std::vector<FTUEHand*> hands;
};

} // namespace tavik
