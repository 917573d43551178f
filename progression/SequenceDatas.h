#pragma once

#include "platform/JsonRecord.h"
#include "progression/Box.h"
#include "progression/RoundState.h"

#include <vector>

namespace tavik {

// The progression of one level: the state of each round, the order in which its clue rounds
// play the clues of its secret word, and the secret word's letters won so far.
struct SequenceDatas {
    int numSequence = 0;
    std::vector<RoundState> quizzListUnlocked{};
    std::vector<RoundState> clueListUnlocked{};
    // Clue round i plays the clue question at position clueListOrder[i] of the secret word's clues.
    std::vector<int> clueListOrder{};
    // Ids of the clue questions found, in the order found.
    std::vector<int> clueFoundOrder{};
    int secretWordId = -1;
    bool isLocked = true;
    bool isDone = false;
    bool messageShown = false;
    std::vector<Box> secretWordBoxesSave{};
    int currentPointsAmount = 0;

    // 1 once the secret word is found; otherwise the share of rounds played, the secret word
    // counting as one more round.
    float GetLevelProgressionPercentage() const;
    int NbClueSucceeded() const;
    // 0 once the secret word is found, 1 when it may be proposed (two clues won), 2 before.
    int CanDisplaySecret() const;
    // True when every quiz round is won or lost. When not, and displayLog is set, reports the
    // situation to the analytics service as a debug error.
    bool CanPlayClueRounds(bool displayLog) const;
    int GetClueShuffledIndex(int index) const;
    // The last clue round won, looking from the end down to position 1; the last position when
    // none is.
    int LastClueRoundCompleted() const;
    // The first clue round still to play or to open after startIndex, wrapping round to the
    // start; -1 when there is none.
    int NextClueRoundUncompleted(int startIndex) const;

    bool operator==(const SequenceDatas&) const = default;
};

TAVIK_JSON_RECORD(SequenceDatas, numSequence, quizzListUnlocked, clueListUnlocked, clueListOrder,
                  clueFoundOrder, secretWordId, isLocked, isDone, messageShown, secretWordBoxesSave,
                  currentPointsAmount)

} // namespace tavik
