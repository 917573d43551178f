/*
 * Keeps the player's progression record by searching and editing its lists. Lookups hand back the
 * first matching entry or null, while most edits walk the whole list so that duplicates stay
 * equal. Edits that must persist end in Save, which raises OnChanged and leaves the writing to
 * whoever listens. The bonus stock has a second home: its count also goes to the preference store,
 * so the two are written together. The wheel's last spin is kept as text and compared with the
 * clock by UTC day.
 */
#include "progression/ProgressionDatas.h"

#include "platform/Log.h"
#include "platform/SaturatingMath.h"
#include "platform/Services.h"
#include "platform/store/PreferenceStore.h"
#include "progression/DateText.h"
#include "progression/PreferenceKeys.h"

#include <algorithm>
#include <numeric>

namespace tavik {
namespace {

// The record does not write itself: this raises the event, after the change is complete, so that a
// handler sees the new values.
void Save() {
    ProgressionDatas::OnChanged.Invoke();
}

// Must follow each change of bonusesTotalCount here, or the stored count and the record drift
// apart.
void WriteBonusRemaining(int count) {
    Services::Get().Store().SetInt(prefs::BONUS_REMAINING, count);
}

// Serves const and mutable lists alike: a const list gives a pointer to const. The pointer aims
// into the vector, so it must not be kept across anything that adds or removes entries.
template <typename List, typename Match>
auto* FirstOf(List& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

SequenceDatas* ProgressionDatas::FindSequenceSaveDatas(int numSequence) {
    return FirstOf(sequencesDatas,
                   [numSequence](const SequenceDatas& s) { return s.numSequence == numSequence; });
}

// An unknown number adds no entry, yet OnChanged is still raised.
void ProgressionDatas::OverwriteSequenceDatas(const SequenceDatas& sequenceDatas) {
    for (auto& entry : sequencesDatas) {
        if (entry.numSequence == sequenceDatas.numSequence) {
            entry = sequenceDatas;
        }
    }
    Save();
}

void ProgressionDatas::ChangeSequenceState(int numSequence, bool locked) {
    if (auto* entry = FindSequenceSaveDatas(numSequence)) {
        entry->isLocked = locked;
        Save();
    }
}

// Gives a fraction, not a number out of 100. The open count is first moved by one, down below 50
// and up above it: with 100 levels, 11 open give 0.10, 50 give 0.50 and 61 give 0.62.
float ProgressionDatas::GetLevelUnlockedPercentage() const {
    // An empty list would otherwise divide by zero.
    if (sequencesDatas.empty()) {
        return 0.0f;
    }
    auto unlocked = static_cast<int>(std::count_if(sequencesDatas.begin(), sequencesDatas.end(),
                                                   [](const auto& s) { return !s.isLocked; }));
    if (unlocked < 50) {
        --unlocked;
    } else if (unlocked > 50) {
        ++unlocked;
    }
    return static_cast<float>(unlocked) / static_cast<float>(sequencesDatas.size());
}

// The result is a zero-based list position, not a numSequence. Open, open, locked, open gives 1,
// since the walk ends at the first locked level; an empty list gives 0 as well.
int ProgressionDatas::GetMaxUnlockedLevel() const {
    int last = 0;
    for (std::size_t i = 0; i < sequencesDatas.size() && !sequencesDatas[i].isLocked; ++i) {
        last = static_cast<int>(i);
    }
    return last;
}

BonusOwned* ProgressionDatas::FindBonusOwned(int id) {
    return FirstOf(bonusesOwned, [id](const BonusOwned& b) { return b.id == id; });
}

void ProgressionDatas::AddBonusAmount(int id, int amount) {
    for (auto& entry : bonusesOwned) {
        if (entry.id == id) {
            entry.amount = SaturatingAdd(entry.amount, amount);
        }
    }
    Save();
}

// The stock is updated in the record and the preference store before either event is raised, so
// listeners read the same new count from both.
void ProgressionDatas::AddBonusAmount(int amount) {
    bonusesTotalCount = SaturatingAdd(bonusesTotalCount, amount);
    WriteBonusRemaining(bonusesTotalCount);
    OnBonusStockChanged.Invoke();
    Save();
}

// The stock goes down even when no owned entry has this id, because the subtraction stands outside
// the loop.
void ProgressionDatas::RemoveBonusAmount(int id, int amount) {
    for (auto& entry : bonusesOwned) {
        if (entry.id == id) {
            entry.amount = SaturatingSubtract(entry.amount, amount);
        }
    }
    bonusesTotalCount = SaturatingSubtract(bonusesTotalCount, amount);
    WriteBonusRemaining(bonusesTotalCount);
    Save();
}

// Sums the amounts per type; bonusesTotalCount is a separate number and takes no part.
int ProgressionDatas::GetBonusOwnedAmount() const {
    return std::accumulate(
        bonusesOwned.begin(), bonusesOwned.end(), 0,
        [](int sum, const BonusOwned& b) { return SaturatingAdd(sum, b.amount); });
}

// An id with no entry counts as not done, as it does for secrets below.
bool ProgressionDatas::CheckQuestionHistory(int id) const {
    const auto* entry =
        FirstOf(questionsHistory, [id](const QuestionHistory& q) { return q.id == id; });
    return entry != nullptr && entry->AlreadyDone;
}

// Raises no event, so the caller has to see to the saving.
void ProgressionDatas::ChangeQuestionHistoryState(int id, bool isDone) {
    for (auto& entry : questionsHistory) {
        if (entry.id == id) {
            entry.AlreadyDone = isDone;
        }
    }
}

bool ProgressionDatas::CheckSecretHistory(int id) const {
    const auto* entry =
        FirstOf(secretsHistory, [id](const SecretHistory& s) { return s.secretWordId == id; });
    return entry != nullptr && entry->AlreadyDone;
}

void ProgressionDatas::ChangeSecretHistoryState(int id, bool isDone) {
    for (auto& entry : secretsHistory) {
        if (entry.secretWordId == id) {
            entry.AlreadyDone = isDone;
        }
    }
    Save();
}

ClueHistory* ProgressionDatas::GetClueHistory(int id) {
    return FirstOf(cluesHistory, [id](const ClueHistory& c) { return c.id == id; });
}

// Like the question history, this leaves saving to the caller. amountPlayed grows only on request,
// so a result can be recorded without counting another play.
void ProgressionDatas::ChangeClueHistoryState(int id, bool isFound, bool increaseAmountOfPlay) {
    for (auto& entry : cluesHistory) {
        if (entry.id == id) {
            entry.Found = isFound;
            if (increaseAmountOfPlay) {
                entry.amountPlayed = SaturatingAdd(entry.amountPlayed, 1);
            }
        }
    }
}

// An unknown clue is never made easier. Five plays still give false, the sixth gives true.
bool ProgressionDatas::NeedsEasierClue(int id) {
    const auto* entry = GetClueHistory(id);
    if (entry == nullptr) {
        return false;
    }
    const bool needsEasier = entry->amountPlayed > 5;
    Log::Info("Clue" + std::to_string(id) + "played amount " + std::to_string(entry->amountPlayed));
    Log::Info(std::string("Needs easier clue:") + (needsEasier ? "True" : "False"));
    return needsEasier;
}

void ProgressionDatas::UsedSyllabBonus(int id) {
    for (auto& entry : cluesHistory) {
        if (entry.id == id) {
            entry.nbSyllabBonusUsed = SaturatingAdd(entry.nbSyllabBonusUsed, 1);
        }
    }
    Save();
}

// An empty time means the wheel was never spun.
bool ProgressionDatas::CanPlayRoueChance() const {
    if (lastTimeRoueChance.empty()) {
        return true;
    }
    const auto lastSpin = datetext::ParseGeneralDateTime(lastTimeRoueChance);
    if (!lastSpin) {
        // A spin time we cannot read must not keep the wheel shut for good; the next spin
        // writes a good one.
        Log::Error("Unreadable lastTimeRoueChance \"" + lastTimeRoueChance +
                   "\": the wheel may be spun");
        return true;
    }
    using std::chrono::days;
    const auto today = std::chrono::floor<days>(Services::Get().Wall().NowUtc());
    // Whole days are compared, not 24 hours: a spin at 23:50 on the 3rd allows the next at 00:00
    // on the 4th. A stored time in the future keeps the wheel closed until the day after it.
    return today >= std::chrono::floor<days>(*lastSpin + days{1});
}

// Does not check CanPlayRoueChance; the caller asks first.
void ProgressionDatas::PlayRoue() {
    lastTimeRoueChance = datetext::FormatGeneralDateTime(Services::Get().Wall().NowUtc());
    Save();
}

} // namespace tavik
