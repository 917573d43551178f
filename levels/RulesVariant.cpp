/*
 * Decides which rules layout and which texts belong to a round. RulesChoice::For turns a round
 * pattern into a variant name and a goal term, and RulesVariant::Find turns that name into a row
 * of a constant table. The two are joined only by equal strings, so a name changed in one place
 * must be changed in the other. BonusTypeTerm is a separate lookup for the reward wording.
 */
#include "levels/RulesVariant.h"

#include "platform/Log.h"
#include "services/TranslationManagerTerms.h"

#include <array>

namespace tavik {

namespace {

using Illustration = RulesVariant::Illustration;

// Rows with a single panel leave the top background and top label empty, as the single layout does
// not read them. Both combined rows use the lower colour of question_chrono. The table has static
// storage, so pointers into it stay valid.
constexpr std::array VARIANTS{
    RulesVariant{"question_classique", false, Illustration::QuestionClassique,
                 "fond_question-classique", "", "#f547d3",
                 terms::RULES_MENU_VARIANT_QUESTION_CLASSIQUE, ""},
    RulesVariant{"question_chrono", false, Illustration::QuestionChrono, "fond_question-chrono", "",
                 "#ff9227", terms::RULES_MENU_VARIANT_QUESTION_CHRONO, ""},
    RulesVariant{"anneau_manquant", false, Illustration::AnneauManquant, "fond_anneau-manquant", "",
                 "#ff7a7d", terms::RULES_MENU_VARIANT_ANNEAU_MANQUANT, ""},
    RulesVariant{"anneau_trop", false, Illustration::AnneauTrop, "fond_anneau-trop", "", "#47afbb",
                 terms::RULES_MENU_VARIANT_ANNEAU_TROP, ""},
    RulesVariant{"chrono_anneau_manquant", true, Illustration::AnneauManquant,
                 "fond_anneau-manquant", "fond_question-chrono", "#ff9227",
                 terms::RULES_MENU_VARIANT_ANNEAU_MANQUANT, terms::RULES_MENU_VARIANT_CHRONO},
    RulesVariant{"chrono_anneau_trop", true, Illustration::AnneauTrop, "fond_anneau-trop",
                 "fond_question-chrono", "#ff9227", terms::RULES_MENU_VARIANT_ANNEAU_TROP,
                 terms::RULES_MENU_VARIANT_CHRONO},
};

} // namespace

// The match is exact and case-sensitive.
const RulesVariant* RulesVariant::Find(std::string_view variantName) {
    for (const RulesVariant& variant : VARIANTS) {
        if (variant.name == variantName) {
            return &variant;
        }
    }
    return nullptr;
}

// A quiz only depends on the timer, while a clue depends on the timer and its variation.
// MORE_RINGS, for example, gives anneau_trop without a timer and chrono_anneau_trop with one.
std::optional<RulesChoice> RulesChoice::For(const CurrentRoundPattern& pattern) {
    if (const QuizzCategory* quizz = pattern.Quizz()) {
        if (quizz->roundUseTimer) {
            return RulesChoice{"question_chrono", terms::RULES_MENU_DESCRIPTION_CHRONO};
        }
        return RulesChoice{"question_classique", terms::RULES_MENU_DESCRIPTION_NORMAL};
    }
    const ClueCategory* clue = pattern.Clue();
    if (clue == nullptr) {
        return std::nullopt;
    }
    const std::string& variation = clue->variationName;
    if (clue->roundUseTimer) {
        Log::Info("Variation:" + variation);
        // A timed clue without a ring change looks like a timed quiz, so it reuses that variant
        // instead of a combined one.
        if (variation == "NORMAL") {
            return RulesChoice{"question_chrono", terms::RULES_MENU_DESCRIPTION_CHRONO};
        }
        if (variation == "MORE_RINGS") {
            return RulesChoice{"chrono_anneau_trop", terms::RULES_MENU_DESCRIPTION_CHRONO};
        }
        if (variation == "EMPTY_RINGS") {
            return RulesChoice{"chrono_anneau_manquant", terms::RULES_MENU_DESCRIPTION_CHRONO};
        }
        return std::nullopt;
    }
    if (variation == "NORMAL") {
        return RulesChoice{"question_classique", terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE};
    }
    if (variation == "MORE_RINGS") {
        return RulesChoice{"anneau_trop", terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE};
    }
    if (variation == "EMPTY_RINGS") {
        return RulesChoice{"anneau_manquant", terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE};
    }
    return std::nullopt;
}

// Names must match in full here, whereas CadeauWinMenu::CountText accepts 2key anywhere in a name.
std::optional<std::string_view> BonusTypeTerm(std::string_view rewardStepName) {
    if (rewardStepName == "2key") {
        return terms::RULES_MENU_BONUS_TYPE_TWO_KEYS;
    }
    if (rewardStepName == "1key") {
        return terms::RULES_MENU_BONUS_TYPE_ONE_KEY;
    }
    if (rewardStepName == "bonus") {
        return terms::RULES_MENU_BONUS_TYPE_BONUS;
    }
    return std::nullopt;
}

} // namespace tavik
