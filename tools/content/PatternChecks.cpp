/*
 * Checks the values inside the records that levels refer to: round patterns, penalties, rewards
 * and bonus types. Quiz and clue patterns share one check for timer and bonuses and then get their
 * own. Reward patterns are judged by who uses them, because rounds and secret words list their
 * steps in opposite orders. References that lead nowhere are passed over here, as the identity
 * checks report them. Every finding goes to the level file's problems, and the checks go on after
 * it.
 */
#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/RecordNames.h"

#include <algorithm>
#include <set>

namespace tavik::contenttool {

namespace {

// Tells the shared pattern check which bonuses the round can apply.
enum class RoundKind { Quiz, Clue };

// Appended piece by piece: GCC 12 at -O3 sees an overlap that cannot happen in
// `"\"" + std::string(text)` and warns (-Wrestrict).
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// A bonus the round cannot apply still sits in a slot and disappoints the player who taps it.
std::string BonusWithoutEffect(const std::string& name, RoundKind kind, bool timed) {
    if (kind == RoundKind::Quiz && name == BONUS_SYLLAB) {
        return "has no effect in a quiz round";
    }
    if (kind == RoundKind::Clue && (name == BONUS_RING || name == BONUS_LETTER)) {
        return "has no effect in a clue round";
    }
    // Reached when the kind of round raised no objection, so it applies to quiz and clue rounds
    // alike.
    if (!timed && name == BONUS_TIME) {
        return "has no effect in a round without timer";
    }
    // An empty text means that the bonus has an effect; CheckRoundPattern logs nothing for it.
    return "";
}

// Takes the pattern as a RoundCategory, so it sees just the fields that quiz and clue patterns
// share; the caller supplies the kind and the record name.
void CheckRoundPattern(const CheckContext& context, const std::string& record,
                       const RoundCategory& pattern, RoundKind kind) {
    // The full time is ignored when the timer is off, so a pattern without timer may leave it at
    // 0.
    if (pattern.roundUseTimer && pattern.roundTimerMaxValue <= 0) {
        context.LevelFileProblem(record, "roundUseTimer is true but roundTimerMaxValue is " +
                                             std::to_string(pattern.roundTimerMaxValue) +
                                             ": the timer needs a full time above 0");
    }
    if (pattern.roundBonusesType.size() > MAX_BONUS_SLOTS) {
        context.LevelFileProblem(record, "roundBonusesType offers " +
                                             std::to_string(pattern.roundBonusesType.size()) +
                                             " bonuses, the bonus bar has " +
                                             std::to_string(MAX_BONUS_SLOTS) + " slots");
    }
    // Goes through all listed bonuses, including those beyond the last slot, so one run shows both
    // kinds of problem.
    for (std::size_t j = 0; j < pattern.roundBonusesType.size(); ++j) {
        const Bonus* bonus = context.index.BonusOf(pattern.roundBonusesType[j]);
        // The id belongs to no bonus type, so there is no name to judge;
        // CheckRoundPatternReferences reports it.
        if (bonus == nullptr) {
            continue;
        }
        const std::string reason = BonusWithoutEffect(bonus->name, kind, pattern.roundUseTimer);
        if (!reason.empty()) {
            context.LevelFileProblem(record, Indexed("roundBonusesType", j) + ": " +
                                                 Quoted(bonus->name) + " " + reason);
        }
    }
}

// For amounts where 0 is a valid choice.
void CheckNotNegative(const CheckContext& context, const std::string& record, const char* field,
                      int value) {
    if (value < 0) {
        context.LevelFileProblem(record,
                                 std::string(field) + " is " + std::to_string(value) + ", below 0");
    }
}

void CheckQuizzPatterns(const CheckContext& context) {
    const std::vector<QuizzCategory>& patterns = context.set.design.quizzCategories;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const QuizzCategory& pattern = patterns[i];
        const std::string record = QuizzPatternName(i, pattern);
        CheckRoundPattern(context, record, pattern, RoundKind::Quiz);
        CheckNotNegative(context, record, "quizzAvailableRingBegin",
                         pattern.quizzAvailableRingBegin);
        CheckNotNegative(context, record, "quizzRingHelp", pattern.quizzRingHelp);
        CheckNotNegative(context, record, "quizzBonusRingAddNumber",
                         pattern.quizzBonusRingAddNumber);
        CheckNotNegative(context, record, "quizzBonusTimerAddNumber",
                         pattern.quizzBonusTimerAddNumber);
    }
}

void CheckCluePatterns(const CheckContext& context) {
    const std::vector<ClueCategory>& patterns = context.set.design.clueCategories;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const ClueCategory& pattern = patterns[i];
        const std::string record = CluePatternName(i, pattern);
        CheckRoundPattern(context, record, pattern, RoundKind::Clue);
        const std::string& variant = pattern.variationName;
        // The parameter is looked at once the variant is known, so a misspelt name gives one
        // problem and not two. The normal variant takes any parameter, while the other two need at
        // least 1.
        if (variant != VARIANT_NORMAL && variant != VARIANT_EMPTY_RINGS &&
            variant != VARIANT_MORE_RINGS) {
            context.LevelFileProblem(record, "variationName " + Quoted(variant) + " is not " +
                                                 Quoted(VARIANT_NORMAL) + ", " +
                                                 Quoted(VARIANT_EMPTY_RINGS) + " or " +
                                                 Quoted(VARIANT_MORE_RINGS));
        } else if (variant != VARIANT_NORMAL && pattern.variationParam < 1) {
            context.LevelFileProblem(
                record, "variationParam " + std::to_string(pattern.variationParam) +
                            " leaves the " + Quoted(variant) + " variant without effect");
        }
    }
}

void CheckPenalties(const CheckContext& context) {
    const std::vector<Penalty>& penalties = context.set.design.penalties;
    for (std::size_t i = 0; i < penalties.size(); ++i) {
        const int percent = penalties[i].quizzRingPercent;
        // Both ends are allowed: 0 takes nothing and 100 takes everything. CheckLevel separately
        // tests what a penalty adds up to over a level's clue rounds.
        if (percent < 0 || percent > 100) {
            context.LevelFileProblem(PenaltyName(i, penalties[i]), "quizzRingPercent " +
                                                                       std::to_string(percent) +
                                                                       " is outside 0 to 100");
        }
    }
}

// Shared by both step checks, so that a message can show a step and its neighbour in the same
// form.
std::string StepName(std::size_t index, const Reward& step) {
    return Indexed("rewardStep", index) + " percentStep " + std::to_string(step.percentStep);
}

// Thresholds are percentages here and must fall strictly: 90, 60, 30 passes, while 90, 60, 60
// reports the last step.
void CheckRoundSteps(const CheckContext& context, const std::string& record,
                     const std::vector<Reward>& steps) {
    for (std::size_t s = 0; s < steps.size(); ++s) {
        if (steps[s].percentStep < 0 || steps[s].percentStep > 100) {
            context.LevelFileProblem(record, StepName(s, steps[s]) + " is outside 0 to 100");
        }
        // Looks at the step just before and no further back, so 50, 80, 60 gives a single problem,
        // for the 80.
        if (s > 0 && steps[s].percentStep >= steps[s - 1].percentStep) {
            context.LevelFileProblem(record, StepName(s, steps[s]) + " is not below " +
                                                 StepName(s - 1, steps[s - 1]) +
                                                 ": round steps are listed from the highest "
                                                 "threshold down");
        }
    }
}

// Thresholds are counts of words discovered here, so they must rise strictly and have no upper
// limit of 100. Steps 1, 5, 10 pass; 1, 5, 5 reports the last one.
void CheckSecretSteps(const CheckContext& context, const std::string& record,
                      const std::vector<Reward>& steps) {
    // Starts at the second step, because the first has nothing to be compared with.
    for (std::size_t s = 1; s < steps.size(); ++s) {
        if (steps[s].percentStep <= steps[s - 1].percentStep) {
            context.LevelFileProblem(record, StepName(s, steps[s]) + " is not above " +
                                                 StepName(s - 1, steps[s - 1]) +
                                                 ": secret-word steps are listed by words "
                                                 "discovered, fewest first");
        }
    }
}

// Collects who refers to each reward id first, since a reward pattern does not itself say whether
// it serves rounds or secret words.
void CheckRewardPatterns(const CheckContext& context) {
    const LevelDesign& design = context.set.design;
    // Quiz and clue patterns share this set, as their rewards follow the same descending order.
    std::set<int> roundUse;
    std::set<int> secretUse;
    for (const QuizzCategory& pattern : design.quizzCategories) {
        roundUse.insert(pattern.rewardId);
    }
    for (const ClueCategory& pattern : design.clueCategories) {
        roundUse.insert(pattern.rewardId);
    }
    for (const SecretCategory& category : design.secretCategories) {
        secretUse.insert(category.rewardId);
    }
    for (std::size_t i = 0; i < design.rewards.size(); ++i) {
        const RewardPattern& pattern = design.rewards[i];
        const std::string record = RewardPatternName(i, pattern);
        // Tested before the lookup below, so an empty pattern is reported even when its id repeats
        // an earlier one.
        if (pattern.rewardStep.empty()) {
            context.LevelFileProblem(record, "rewardStep is empty");
            continue;
        }
        // Only the first pattern of an id is ever looked up.
        if (context.index.Rewards().Find(pattern.id) != i) {
            continue;
        }
        // The two uses do not exclude each other. A pattern referred to from both sides gets both
        // checks, and with two or more steps it cannot satisfy them both, so each use needs its
        // own pattern. A pattern nobody refers to has no order to keep, but its names are still
        // checked.
        if (roundUse.count(pattern.id) != 0) {
            CheckRoundSteps(context, record, pattern.rewardStep);
        }
        if (secretUse.count(pattern.id) != 0) {
            CheckSecretSteps(context, record, pattern.rewardStep);
        }
        for (std::size_t s = 0; s < pattern.rewardStep.size(); ++s) {
            const std::string& name = pattern.rewardStep[s].name;
            // A step without a name is accepted; the test is for names that are filled in but not
            // among those the game grants.
            if (!name.empty() &&
                std::find(REWARD_NAMES.begin(), REWARD_NAMES.end(), name) == REWARD_NAMES.end()) {
                context.LevelFileProblem(record, Indexed("rewardStep", s) + " name " +
                                                     Quoted(name) +
                                                     " gives nothing (the game grants \"2key\", "
                                                     "\"1key\", \"1life\" and \"bonus\")");
            }
        }
    }
}

// Compares in both directions: first that each listed type has a known name, then that each known
// name is listed. A misspelt name therefore usually gives two problems, one for the wrong name and
// one for the missing type.
void CheckBonusTypes(const CheckContext& context) {
    const std::vector<Bonus>& bonuses = context.set.design.bonuses;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        if (std::find(BONUS_NAMES.begin(), BONUS_NAMES.end(), bonuses[i].name) ==
            BONUS_NAMES.end()) {
            context.LevelFileProblem(BonusName(i, bonuses[i]),
                                     "name " + Quoted(bonuses[i].name) +
                                         " is not a bonus the game knows");
        }
    }
    // Reported under the list as a whole, since a missing type has no record to name.
    for (std::string_view name : BONUS_NAMES) {
        if (context.index.BonusNamed(std::string(name)) == nullptr) {
            context.LevelFileProblem("bonuses", "no bonus type is named " + Quoted(name));
        }
    }
}

} // namespace

// The calls share no state except the log, so their order decides nothing but the order of the
// messages.
void CheckPatterns(const CheckContext& context) {
    CheckQuizzPatterns(context);
    CheckCluePatterns(context);
    CheckPenalties(context);
    CheckRewardPatterns(context);
    CheckBonusTypes(context);
}

} // namespace tavik::contenttool
