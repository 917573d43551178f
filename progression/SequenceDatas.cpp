/*
 * Answers questions about one level from its stored round states, changing nothing. Won and lost
 * quiz rounds both count as played, whereas a clue round counts only when won.
 */
#include "progression/SequenceDatas.h"

#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/IndexOutOfRangeError.h"

#include <algorithm>

namespace tavik {
namespace {

bool Played(RoundState state) {
    return state == RoundState::DONE || state == RoundState::MISS;
}

// Lost rounds are left out, so a search for the next clue round passes over them.
bool StillToWin(RoundState state) {
    return state == RoundState::PLAY || state == RoundState::LOCK;
}

} // namespace

float SequenceDatas::GetLevelProgressionPercentage() const {
    if (isDone) {
        return 1.0f;
    }
    const auto played = std::count_if(quizzListUnlocked.begin(), quizzListUnlocked.end(), Played);
    // With 5 quiz and 4 clue rounds the divisor is 10; 3 quizzes played and 1 clue won give 0.4.
    // The extra 1 also keeps the divisor above zero.
    const auto rounds = quizzListUnlocked.size() + clueListUnlocked.size() + 1;
    return static_cast<float>(played + NbClueSucceeded()) / static_cast<float>(rounds);
}

int SequenceDatas::NbClueSucceeded() const {
    return static_cast<int>(
        std::count(clueListUnlocked.begin(), clueListUnlocked.end(), RoundState::DONE));
}

int SequenceDatas::CanDisplaySecret() const {
    if (isDone) {
        return 0;
    }
    return NbClueSucceeded() < 2 ? 2 : 1;
}

int SequenceDatas::GetClueShuffledIndex(int index) const {
    return ElementAt(clueListOrder, index);
}

// DONE, DONE, PLAY, LOCK gives 1. The fallback position need not be a won round, and an empty list
// gives -1.
int SequenceDatas::LastClueRoundCompleted() const {
    const int last = static_cast<int>(clueListUnlocked.size()) - 1;
    for (int i = last; i >= 1; --i) {
        if (clueListUnlocked[static_cast<std::size_t>(i)] == RoundState::DONE) {
            return i;
        }
    }
    return last;
}

// From 2 in a list of 4 the order is 3, 0, 1; startIndex itself is not examined. The max and min
// keep a start outside the list from reading beyond it.
int SequenceDatas::NextClueRoundUncompleted(int startIndex) const {
    const int count = static_cast<int>(clueListUnlocked.size());
    for (int i = std::max(startIndex + 1, 0); i < count; ++i) {
        if (StillToWin(clueListUnlocked[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    for (int i = 0; i < std::min(startIndex, count); ++i) {
        if (StillToWin(clueListUnlocked[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

} // namespace tavik
