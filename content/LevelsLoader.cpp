/*
 * Chooses the standard or the tutorial content as LD and keeps the player's progression record in
 * step with it. The content, the current question and the instance pointer are static, while the
 * record belongs to one loader, so the static calls reach the record through instance. Content
 * must be active before a record is restored or created, because both read LD. Both saves do
 * nothing while the tutorial runs or the STILL_TUTO key exists.
 */
#include "content/LevelsLoader.h"

#include "content/ContentPreload.h"
#include "content/ProgressionRecordCheck.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/BrokenCopies.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "progression/UserId.h"

namespace tavik {
namespace {

// One shared object stands in for absent hooks, so the hooks pointer is never null and calls
// through it need no test.
StartupHooks& NoHooks() {
    static StartupHooks none;
    return none;
}

PreferenceStore& Store() {
    return Services::Get().Store();
}

} // namespace

LevelsLoader::LevelsLoader(StartupHooks* startupHooks)
    : hooks(startupHooks != nullptr ? startupHooks : &NoHooks()) {
    LD = nullptr;
    save_STANDARD_LD = {};
    save_FTUE_LD = {};
    CurrentSequence = {};
    // The pattern points into content, and the two stores above have just been emptied, so an old
    // pointer must not survive them.
    CurrentRoundPattern = {};
    CurrentSecretQuestion.reset();
    currentQuestion = std::monostate{};
    instance = this;
    ProgressionDatas::OnChanged.Remove(this);
    // The handlers compare instance because a newer loader may be constructed while this one still
    // exists; then only the newer one saves.
    ProgressionDatas::OnChanged.Add(this, [this] {
        if (instance == this) {
            SaveProgression();
        }
    });
    PlayerManager::OnLeavingApp.Remove(this);
    PlayerManager::OnLeavingApp.Add(this, [this] {
        if (instance == this) {
            SaveProgressionNotThread();
        }
    });
}

LevelsLoader::~LevelsLoader() {
    ProgressionDatas::OnChanged.Remove(this);
    PlayerManager::OnLeavingApp.Remove(this);
    // An older loader destroyed after a newer one was made must leave the newer one's pointer
    // alone.
    if (instance == this) {
        instance = nullptr;
    }
}

LevelsLoader::StartResult LevelsLoader::Start(const std::string& contentFolder) {
    return Start(contentFolder, nullptr);
}

LevelsLoader::StartResult LevelsLoader::Start(ContentPreload& preload) {
    return Start(preload.Folder(), &preload);
}

LevelsLoader::StartResult LevelsLoader::Start(const std::string& contentFolder,
                                              ContentPreload* preload) {
    if (auto* device = Services::Get().device) {
        device->SetKeepAwake(true);
    }
    instance = this;
    Log::Info("Content folder: " + contentFolder);

    auto documents = preload != nullptr ? preload->Take() : ContentPreload::Read(contentFolder);
    if (!documents.error.empty()) {
        Log::Error(documents.error);
        return StartResult::Failed;
    }
    // Each setter also makes its content active, so LD is the tutorial's after these two lines.
    // The standard path below has to switch back before it touches the record.
    SetStandardLD(std::move(documents.standard));
    SetFtueLD(std::move(documents.tutorial));

    if (!PlayerManager::HasEndedTuto()) {
        hooks->InitializeLevelGradient(static_cast<int>(LD->sequences.size()));
        UseFtueLD();
        tutorialStartAt = Services::Get().Clock().Now() + TUTORIAL_START_DELAY;
        return StartResult::TutorialStarted;
    }

    UseStandardLD();
    auto result = StartResult::RecordCreated;
    if (RestoreStoredRecord()) {
        // Filled in before the save further down, so a generated id is stored with the record.
        if (mProgressionSave->userId.empty()) {
            mProgressionSave->userId = UserId::Generate();
        }
        mProgressionSave->UpdateSaveWithNewLD(*LD);
        result = StartResult::RecordRestored;
    } else {
        // The key must go before SaveProgression runs, as its presence would make that save return
        // without writing.
        if (Store().HasKey(prefs::STILL_TUTO)) {
            Store().DeleteKey(prefs::STILL_TUTO);
        }
        CreateRecord();
    }
    SaveProgression();
    hooks->InitLevelList(*LD);
    hooks->InitAds();
    return result;
}

void LevelsLoader::Update() {
    // With the start set at 12.5, a frame at 12.4 does nothing and the first frame at 12.5 or
    // later runs it. The time is cleared before the hooks are called, so the start happens once.
    if (tutorialStartAt && Services::Get().Clock().Now() >= *tutorialStartAt) {
        tutorialStartAt.reset();
        hooks->StartTuto(false);
        hooks->InitAds();
    }
}

// This getter can replace the record and save it before returning. A one-level record is left in
// place while the tutorial runs or the STILL_TUTO key exists, the same conditions that suspend
// saving.
ProgressionDatas* LevelsLoader::ProgressionSave() {
    if (instance == nullptr || !instance->mProgressionSave) {
        return nullptr;
    }
    if (instance->mProgressionSave->sequencesDatas.size() == 1 && PlayerManager::HasEndedTuto() &&
        !Store().HasKey(prefs::STILL_TUTO)) {
        instance->ForceQuitTutorial();
    }
    return &*instance->mProgressionSave;
}

// Without a loader the record is dropped. Setting it does not save it.
void LevelsLoader::ProgressionSave(ProgressionDatas record) {
    if (instance != nullptr) {
        instance->mProgressionSave = std::move(record);
    }
}

const Question* LevelsLoader::CurrentQuestion() {
    if (const auto* quizz = CurrentQuizzQuestion()) {
        return quizz;
    }
    return CurrentClueQuestion();
}

// The pointer leads into the shared variant, so it must not be kept across a change of the current
// question.
const QuizzQuestion* LevelsLoader::CurrentQuizzQuestion() {
    return std::get_if<QuizzQuestion>(&currentQuestion);
}

const ClueQuestion* LevelsLoader::CurrentClueQuestion() {
    return std::get_if<ClueQuestion>(&currentQuestion);
}

// The question is copied, so it stays valid even if the content it came from is replaced.
void LevelsLoader::CurrentQuizzQuestion(const QuizzQuestion& question) {
    currentQuestion = question;
}

void LevelsLoader::CurrentClueQuestion(const ClueQuestion& question) {
    currentQuestion = question;
}

void LevelsLoader::ClearCurrentQuestion() {
    currentQuestion = std::monostate{};
}

// LD keeps pointing at the same static object, but its vectors are replaced, so pointers from
// earlier lookups in this content become invalid.
void LevelsLoader::SetStandardLD(LevelDesign content) {
    save_STANDARD_LD = std::move(content);
    LD = &save_STANDARD_LD;
}

void LevelsLoader::SetFtueLD(LevelDesign content) {
    save_FTUE_LD = std::move(content);
    LD = &save_FTUE_LD;
}

void LevelsLoader::UseStandardLD() {
    LD = &save_STANDARD_LD;
}

void LevelsLoader::UseFtueLD() {
    LD = &save_FTUE_LD;
}

bool LevelsLoader::SavingSuspended() {
    // The tutorial's own record is never written under the standard key.
    return !PlayerManager::HasEndedTuto() || Store().HasKey(prefs::STILL_TUTO);
}

// The record is read only after the check, since ProgressionSave may have put a new one in its
// place.
void LevelsLoader::SaveProgression() {
    // Read through the check for a left-over tutorial record, which must never be stored under
    // the standard key.
    if (SavingSuspended() || ProgressionSave() == nullptr) {
        return;
    }
    Log::Info("Saving...");
    saver.SaveInBackground(*mProgressionSave);
}

void LevelsLoader::SaveProgressionNotThread() {
    if (SavingSuspended() || ProgressionSave() == nullptr) {
        return;
    }
    saver.SaveNow(*mProgressionSave);
}

// The standard content is activated first because the stored record is checked and migrated
// against LD. The tutorial must already count as ended, with STILL_TUTO gone, or the saves here
// write nothing.
void LevelsLoader::QuitTutorial() {
    UseStandardLD();
    if (RestoreStoredRecord()) {
        mProgressionSave->UpdateSaveWithNewLD(*LD);
        // The stock shown was the tutorial record's: it is the player's own again.
        Store().SetInt(prefs::BONUS_REMAINING, mProgressionSave->bonusesTotalCount);
        // Raised after the stock is stored, so a listener that reads the key gets the new value.
        ProgressionDatas::OnBonusStockChanged.Invoke();
        SaveProgression();
        if (Store().HasKey(prefs::HAS_ENDED_TUTO_ONCE)) {
            // The level list exists from an earlier run of the tutorial.
            return;
        }
    } else {
        CreateRecord();
        SaveProgression();
    }
    hooks->InitLevelList(*LD);
}

void LevelsLoader::ForceQuitTutorial() {
    UseStandardLD();
    CreateRecord();
    SaveProgression();
}

void LevelsLoader::RestartTuto() {
    UseFtueLD();
    Store().DeleteKey(prefs::HAS_ENDED_TUTO);
    // A replay left half-way resumes as a tutorial after a restart.
    Store().Flush();
    hooks->StartTuto(true);
}

void LevelsLoader::UpdateLevels() {
    hooks->UpdateLevelList();
}

// A stored text must pass two gates: parsing, then a check against the active content. Failing
// either leads to the same backup path. The held record is replaced only on success, so after a
// failure its user id is still there for CreateRecord.
bool LevelsLoader::RestoreStoredRecord() {
    if (!Store().HasKey(prefs::PLAYER_PROGRESSION_SAVE)) {
        return false;
    }
    const auto text = Store().GetString(prefs::PLAYER_PROGRESSION_SAVE);
    std::string error;
    auto record = ProgressionSaver::Parse(text, error);
    if (record) {
        if (auto fault = ProgressionRecordCheck::Check(*record, LD)) {
            error = *fault;
            record.reset();
        }
    }
    if (!record) {
        // Never lose the player's record: keep the text aside and go on with a new one.
        const std::string keptUnder =
            BrokenCopies::Keep(Store(), prefs::PLAYER_PROGRESSION_SAVE, text);
        Log::Error("The stored progression cannot be read (" + error + "); it is kept under \"" +
                   keptUnder + "\" and a new record is made");
        return false;
    }
    mProgressionSave = std::move(*record);
    return true;
}

// The new record is filled in a local first, because HeldOrNewUserId takes the id from the record
// about to be replaced. A player thus keeps the same id when a tutorial record gives way to a
// standard one.
void LevelsLoader::CreateRecord() {
    ProgressionDatas record;
    record.Init(*LD, HeldOrNewUserId());
    mProgressionSave = std::move(record);
}

std::string LevelsLoader::HeldOrNewUserId() const {
    if (mProgressionSave && !mProgressionSave->userId.empty()) {
        return mProgressionSave->userId;
    }
    return UserId::Generate();
}

} // namespace tavik
