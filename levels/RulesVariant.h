#pragma once

#include "content/CurrentRoundPattern.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavik {

// How the rules screen shows one round variant: the single layout (one panel) or the combined
// one (a timed panel above a ring panel), the background sprites, the colour of the lower
// background and the variant labels.
struct RulesVariant {
    enum class Illustration { QuestionClassique, QuestionChrono, AnneauManquant, AnneauTrop };

    std::string_view name;
    bool combined = false;
    // Single layout: the illustration, background and label. Combined layout: the ring
    // illustration, and the lower background and label (the upper ones are the timed ones).
    Illustration illustration = Illustration::QuestionClassique;
    std::string_view background;
    std::string_view topBackground;
    std::string_view bottomColor;
    std::string_view labelTerm;
    std::string_view topLabelTerm;

    // The variant of that name, or nullptr.
    static const RulesVariant* Find(std::string_view variantName);
};

// What the rules screen shows for a round pattern: the variant's name and the term of its goal
// text. Nothing for a clue pattern whose variation the game does not know.
struct RulesChoice {
    std::string variant;
    std::string_view goalTerm;

    static std::optional<RulesChoice> For(const CurrentRoundPattern& pattern);
};

// The term of the best reward's words ("2 clés", "1 clé", "un bonus") for the name of a reward
// step, or nothing.
std::optional<std::string_view> BonusTypeTerm(std::string_view rewardStepName);

} // namespace tavik
