/*
 * Decides whether a progression record can be played, and repairs its counters in place. The
 * levels are checked first, each for its round states, clue order, secret word and letter boxes,
 * and the first fault ends the check with a text naming the field. Counters are clamped only after
 * every level has passed, so a record that fails is left unchanged. Field paths such as
 * sequencesDatas[2].clueListOrder[0] are built up on the way down, so that a message points at the
 * exact entry.
 */
#include "content/ProgressionRecordCheck.h"

#include "content/LevelDesign.h"
#include "platform/Log.h"
#include "progression/ProgressionDatas.h"

#include <algorithm>

namespace tavik {
namespace {

std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Brings a counter into [low, high], saying so.
void Clamp(int& value, int low, int high, const std::string& field) {
    // Both bounds are allowed values and pass without a warning. For a bonus amount, limited to
    // 0..1000000, -3 becomes 0 and 1000001 becomes 1000000.
    if (value >= low && value <= high) {
        return;
    }
    const int clamped = std::clamp(value, low, high);
    Log::Warning("The stored progression's " + field + " holds " + std::to_string(value) +
                 ", outside " + std::to_string(low) + ".." + std::to_string(high) +
                 "; it is read as " + std::to_string(clamped));
    value = clamped;
}

bool KnownState(RoundState state) {
    // Compared as a number so that a value matching no state can be caught. The test relies on
    // UNINITIALIZED and PLAY being the lowest and highest states: one added outside them would be
    // refused here.
    const auto value = static_cast<int>(state);
    return value >= static_cast<int>(RoundState::UNINITIALIZED) &&
           value <= static_cast<int>(RoundState::PLAY);
}

std::optional<std::string> CheckStates(const std::vector<RoundState>& states,
                                       const std::string& field) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!KnownState(states[i])) {
            return At(field, i) + " holds " + std::to_string(static_cast<int>(states[i])) +
                   ", which is not a round state";
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckLevel(const SequenceDatas& level, const std::string& field,
                                      const LevelDesign* content) {
    if (auto fault = CheckStates(level.quizzListUnlocked, field + ".quizzListUnlocked")) {
        return fault;
    }
    if (auto fault = CheckStates(level.clueListUnlocked, field + ".clueListUnlocked")) {
        return fault;
    }
    // Clue round i plays position clueListOrder[i]: one position per clue round.
    if (level.clueListOrder.size() != level.clueListUnlocked.size()) {
        return field + ".clueListOrder holds " + std::to_string(level.clueListOrder.size()) +
               " positions for " + std::to_string(level.clueListUnlocked.size()) + " clue rounds";
    }
    // The sizes are equal by now, so this is also the number of clue rounds. With 4 rounds the
    // positions 0 to 3 pass and 4 fails; an empty list skips the loop.
    const auto positions = static_cast<int>(level.clueListOrder.size());
    for (std::size_t i = 0; i < level.clueListOrder.size(); ++i) {
        const int position = level.clueListOrder[i];
        if (position < 0 || position >= positions) {
            return At(field + ".clueListOrder", i) + " holds " + std::to_string(position) +
                   ", outside the list's positions 0.." + std::to_string(positions - 1);
        }
    }
    // -1 means that no secret word is set, and it passes. Without content, other negative ids
    // still fail but an id of 0 or more is accepted without a lookup.
    if (level.secretWordId != -1 &&
        (level.secretWordId < 0 ||
         (content != nullptr && content->FindSecretWord(level.secretWordId) == nullptr))) {
        return field + ".secretWordId holds " + std::to_string(level.secretWordId) +
               ", which is no secret word of the content";
    }
    const auto boxes = static_cast<int>(level.secretWordBoxesSave.size());
    for (std::size_t i = 0; i < level.secretWordBoxesSave.size(); ++i) {
        const Box& box = level.secretWordBoxesSave[i];
        // An index refers to the level's own saved boxes: with 5 of them, 0 to 4 pass and 5 fails.
        // A level with no saved boxes passes.
        if (box.Index < 0 || box.Index >= boxes) {
            return At(field + ".secretWordBoxesSave", i) + ".Index holds " +
                   std::to_string(box.Index) + ", outside the word's boxes 0.." +
                   std::to_string(boxes - 1);
        }
        // One character of UTF-8 is at most four bytes.
        if (box.Letter.size() > 4) {
            return At(field + ".secretWordBoxesSave", i) + ".Letter holds more than one letter";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProgressionRecordCheck::Check(ProgressionDatas& record,
                                                         const LevelDesign* content) {
    for (std::size_t i = 0; i < record.sequencesDatas.size(); ++i) {
        const SequenceDatas& level = record.sequencesDatas[i];
        if (auto fault = CheckLevel(level, At("sequencesDatas", i), content)) {
            return fault;
        }
        // Content only grows, and the migration matches levels by position: a level with more
        // clue rounds than its content would keep rounds that have no clue position.
        if (content != nullptr && i < content->sequences.size() &&
            level.clueListUnlocked.size() > content->sequences[i].clueList.size()) {
            // A level stored with 5 clue rounds fails against content with 4, while one stored
            // with 3 passes. Levels beyond the end of the content are not compared.
            return At("sequencesDatas", i) + ".clueListUnlocked holds " +
                   std::to_string(level.clueListUnlocked.size()) + " clue rounds; the content's " +
                   "level has " + std::to_string(content->sequences[i].clueList.size());
        }
    }
    for (std::size_t i = 0; i < record.bonusesOwned.size(); ++i) {
        Clamp(record.bonusesOwned[i].amount, 0, MAX_COUNT, At("bonusesOwned", i) + ".amount");
    }
    for (std::size_t i = 0; i < record.cluesHistory.size(); ++i) {
        ClueHistory& clue = record.cluesHistory[i];
        Clamp(clue.amountPlayed, 0, MAX_COUNT, At("cluesHistory", i) + ".amountPlayed");
        // The lower bound is -1 here because UpdateSaveWithNewLD accepts that value and turns it
        // into 0.
        Clamp(clue.nbSyllabBonusUsed, -1, MAX_COUNT, At("cluesHistory", i) + ".nbSyllabBonusUsed");
    }
    Clamp(record.bonusesTotalCount, 0, MAX_COUNT, "bonusesTotalCount");
    Clamp(record.FTUECurrentStepIndex, 0, MAX_TUTORIAL_STEP, "FTUECurrentStepIndex");
    Clamp(record.saveVersion, 0, MAX_SAVE_VERSION, "saveVersion");
    return std::nullopt;
}

} // namespace tavik
