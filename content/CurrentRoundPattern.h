#pragma once

#include "content/ClueCategory.h"
#include "content/QuizzCategory.h"
#include "content/RoundCategory.h"

#include <typeindex>

namespace tavik {

// The pattern of the round about to be played or being played, and which pattern class it is:
// compare RoundType with typeid(QuizzCategory) or typeid(ClueCategory). The pattern belongs to
// the content, which outlives every round.
struct CurrentRoundPattern {
    const RoundCategory* RoundPattern = nullptr;
    std::type_index RoundType = typeid(void);

    CurrentRoundPattern() = default;
    explicit CurrentRoundPattern(const QuizzCategory& pattern)
        : RoundPattern(&pattern), RoundType(typeid(QuizzCategory)) {}
    explicit CurrentRoundPattern(const ClueCategory& pattern)
        : RoundPattern(&pattern), RoundType(typeid(ClueCategory)) {}

    bool IsQuizz() const { return RoundType == typeid(QuizzCategory); }
    bool IsClue() const { return RoundType == typeid(ClueCategory); }
    // The pattern as its class; nullptr when it is of the other class or unset.
    const QuizzCategory* Quizz() const {
        return IsQuizz() ? static_cast<const QuizzCategory*>(RoundPattern) : nullptr;
    }
    const ClueCategory* Clue() const {
        return IsClue() ? static_cast<const ClueCategory*>(RoundPattern) : nullptr;
    }
};

} // namespace tavik
