#pragma once

#include "content/ClueQuestion.h"
#include "content/CurrentRoundPattern.h"
#include "content/LevelDesign.h"
#include "content/ProgressionSaver.h"
#include "content/QuizzQuestion.h"
#include "content/SecretQuestion.h"
#include "content/Sequence.h"
#include "content/StartupHooks.h"
#include "progression/ProgressionDatas.h"

#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace tavik {

class ContentPreload;

// Brings the content up and holds the game-wide current state: the active content, the current
// level, round pattern, question and secret word, and the player's progression record, which it
// saves. One per main scene; constructing one resets the game-wide state.
class LevelsLoader {
public:
    enum class StartResult {
        Failed,          // a content document could not be read: nothing else was done
        TutorialStarted, // the tutorial content is active, the tutorial starts shortly
        RecordRestored,  // the stored progression record was read back and migrated
        RecordCreated,   // a new progression record was made
    };

    static constexpr const char* SEQUENCES_DOCUMENT = "Tavik/sequences.js";
    static constexpr const char* DATABASE_DOCUMENT = "Tavik/database.js";
    static constexpr const char* FTUE_DOCUMENT = "Tavik/ftue.js";
    static constexpr double TUTORIAL_START_DELAY = 0.5;

    // The active content: every content lookup of the game goes through it. Null until content
    // is set.
    static inline LevelDesign* LD = nullptr;
    static inline LevelDesign save_STANDARD_LD{};
    static inline LevelDesign save_FTUE_LD{};
    static inline Sequence CurrentSequence{};
    static inline tavik::CurrentRoundPattern CurrentRoundPattern{};
    static inline std::optional<SecretQuestion> CurrentSecretQuestion{};
    // The position of the current round in the current level's quizzList or clueList; the rules
    // screen and the tutorial set it, every screen reads it.
    static inline int CurrentRoundIndex = 0;
    static inline LevelsLoader* instance = nullptr;
    // Background saves serialise under this lock, one at a time.
    static inline std::mutex SynchronizationObject;

    explicit LevelsLoader(StartupHooks* hooks = nullptr);
    ~LevelsLoader();
    LevelsLoader(const LevelsLoader&) = delete;
    LevelsLoader& operator=(const LevelsLoader&) = delete;

    // Reads the three content documents from contentFolder, then either makes the standard
    // content active with the player's progression record and builds the level list, or (the
    // tutorial not over) makes the tutorial content active and starts the tutorial 0.5 s of
    // game time later. Both paths start the rewarded videos.
    StartResult Start(const std::string& contentFolder);
    // The same with the documents read by a preload (of its folder), waiting for it if needed.
    StartResult Start(ContentPreload& preload);
    // Once per frame: runs the delayed tutorial start when due.
    void Update();

    // The progression record, or null. A left-over tutorial record (one level) read once the
    // tutorial is over is replaced by a new standard record first.
    static ProgressionDatas* ProgressionSave();
    static void ProgressionSave(ProgressionDatas record);

    // The current question; the typed views are null when it is of the other kind (or unset).
    static const Question* CurrentQuestion();
    static const QuizzQuestion* CurrentQuizzQuestion();
    static const ClueQuestion* CurrentClueQuestion();
    static void CurrentQuizzQuestion(const QuizzQuestion& question);
    static void CurrentClueQuestion(const ClueQuestion& question);
    // No question is current (none could be drawn for the round).
    static void ClearCurrentQuestion();

    // Makes that content the standard (tutorial) one and the active one.
    static void SetStandardLD(LevelDesign content);
    static void SetFtueLD(LevelDesign content);
    // Makes the stored standard (tutorial) content active again.
    static void UseStandardLD();
    static void UseFtueLD();

    // Saves the record in the background; nothing while the tutorial runs.
    void SaveProgression();
    // Saves at once on the calling thread (pause and quit); nothing while the tutorial runs.
    void SaveProgressionNotThread();
    // Leaves the tutorial for the standard content.
    void QuitTutorial();
    // Replaces a left-over tutorial record by a new standard record.
    void ForceQuitTutorial();
    // Plays the tutorial again.
    void RestartTuto();
    void UpdateLevels();

    std::string currentSaveJSON() const { return saver.CurrentSaveJSON(); }
    StartupHooks& Hooks() { return *hooks; }

private:
    StartResult Start(const std::string& contentFolder, ContentPreload* preload);
    // Reads the stored record into mProgressionSave; false, so that a new record is made, when
    // none is stored or the stored text cannot be read (that text is kept under a backup key).
    bool RestoreStoredRecord();
    void CreateRecord();
    std::string HeldOrNewUserId() const;
    static bool SavingSuspended();

    StartupHooks* hooks;
    std::optional<ProgressionDatas> mProgressionSave;
    ProgressionSaver saver{SynchronizationObject};
    std::optional<double> tutorialStartAt;
    static inline std::variant<std::monostate, QuizzQuestion, ClueQuestion> currentQuestion{};
};

} // namespace tavik
