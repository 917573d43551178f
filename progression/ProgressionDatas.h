#pragma once

#include "platform/JsonRecord.h"
#include "platform/engine/Event.h"
#include "progression/BonusOwned.h"
#include "progression/ClueHistory.h"
#include "progression/QuestionHistory.h"
#include "progression/SecretHistory.h"
#include "progression/SequenceDatas.h"

#include <string>
#include <vector>

namespace tavik {

struct LevelDesign;

// The player's progression record: per level, per question and per bonus type, the wheel's last
// spin, the tutorial step and the player's id. Searches are linear in list order; a lookup gives
// the first matching entry, a change applies to every matching entry. Operations marked "saves"
// end with LevelsLoader::SaveProgression.
struct ProgressionDatas {
    // The layout of the record this game writes; older records are migrated when read.
    static constexpr int CurrentSaveVersion = 2;
    // The shared bonus stock changed.
    static inline Event<> OnBonusStockChanged;
    // An operation marked "saves" changed the record: the holder of the record saves it.
    static inline Event<> OnChanged;
    // A round's result changed the round states of the current level: the screens showing them
    // refresh.
    static inline Event<> OnRoundStatesChanged;

    std::vector<SequenceDatas> sequencesDatas{};
    std::vector<BonusOwned> bonusesOwned{};
    std::vector<QuestionHistory> questionsHistory{};
    std::vector<ClueHistory> cluesHistory{};
    std::vector<SecretHistory> secretsHistory{};
    std::string lastTimeRoueChance{};
    int FTUECurrentStepIndex = 0;
    int bonusesTotalCount = 0;
    int saveVersion = 0;
    std::string userId{};

    // A new record for that content: the first level open with its first quiz round to play,
    // every clue round locked, 20 bonuses in stock.
    void Init(const LevelDesign& LD, const std::string& userID);
    // Brings a stored record in line with content that may have grown since it was written.
    void UpdateSaveWithNewLD(const LevelDesign& LD);

    SequenceDatas* FindSequenceSaveDatas(int numSequence);
    // Replaces every level entry of the same number. Saves.
    void OverwriteSequenceDatas(const SequenceDatas& sequenceDatas);
    // Locks or unlocks the first level of that number. Saves when found.
    void ChangeSequenceState(int numSequence, bool locked);
    float GetLevelUnlockedPercentage() const;
    // The last level of the unbroken run of open levels from the first; 0 when the first is
    // locked.
    int GetMaxUnlockedLevel() const;

    BonusOwned* FindBonusOwned(int id);
    // The owned entry of the active content's bonus type of that name.
    BonusOwned* FindBonusOwnedWithName(const std::string& name);
    // Adds to the owned amount of that type (the stock is not changed). Saves.
    void AddBonusAmount(int id, int amount);
    // Adds to the stock. Saves.
    void AddBonusAmount(int amount);
    // Takes from the owned amount of that type and from the stock. Saves.
    void RemoveBonusAmount(int id, int amount);
    int GetBonusOwnedAmount() const;

    bool CheckQuestionHistory(int id) const;
    void ChangeQuestionHistoryState(int id, bool isDone);
    bool CheckSecretHistory(int id) const;
    // Saves.
    void ChangeSecretHistoryState(int id, bool isDone);
    ClueHistory* GetClueHistory(int id);
    void ChangeClueHistoryState(int id, bool isFound, bool increaseAmountOfPlay);
    // True once the clue has been played more than 5 times.
    bool NeedsEasierClue(int id);
    // Saves.
    void UsedSyllabBonus(int id);

    // The wheel may be spun once per UTC calendar day.
    bool CanPlayRoueChance() const;
    // Saves.
    void PlayRoue();

    bool operator==(const ProgressionDatas&) const = default;
};

TAVIK_JSON_RECORD(ProgressionDatas, sequencesDatas, bonusesOwned, questionsHistory, cluesHistory,
                  secretsHistory, lastTimeRoueChance, FTUECurrentStepIndex, bonusesTotalCount,
                  saveVersion, userId)

} // namespace tavik
