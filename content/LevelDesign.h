#pragma once

#include "content/Bonus.h"
#include "content/ClueCategory.h"
#include "content/Database.h"
#include "content/Penalty.h"
#include "content/QuizzCategory.h"
#include "content/RewardPattern.h"
#include "content/SecretCategory.h"
#include "content/Sequence.h"
#include "platform/JsonRecord.h"

#include <string>
#include <vector>

namespace tavik {

// A content set: the levels, their round patterns, penalties, reward steps, bonus types and the
// question bank. Read once at start-up and read-only afterwards. Every lookup is a linear search
// in list order returning the first match, or nullptr.
struct LevelDesign {
    std::vector<Sequence> sequences{};
    std::vector<QuizzCategory> quizzCategories{};
    std::vector<ClueCategory> clueCategories{};
    std::vector<SecretCategory> secretCategories{};
    std::vector<Penalty> penalties{};
    std::vector<RewardPattern> rewards{};
    std::vector<Bonus> bonuses{};
    Database database{};

    const Sequence* FindSequence(int numSequence) const;
    const QuizzCategory* FindQuizzPattern(int id) const;
    const ClueCategory* FindCluePattern(int id) const;
    const SecretCategory* FindSecretCategory(int id) const;
    const RewardPattern* FindRewardPattern(int id) const;
    const Penalty* FindPenalty(int id) const;
    const Bonus* FindBonus(int id) const;
    const SecretQuestion* FindSecretWord(int id) const;
    const Bonus* FindBonusWithName(const std::string& name) const;
    // All clue questions leading to that secret word, in list order.
    std::vector<const ClueQuestion*> GetClueQuestions(int secretWordId) const;

    // An unplayed quiz question of that difficulty (see the progression record): a uniform pick
    // once the tutorial is over, the one with the smallest id while it runs, so the tutorial
    // always plays the same question. With none left, reports the failure through the guarded
    // call and returns nullptr.
    const QuizzQuestion* DrawQuizzQuestion(int difficulty) const;
    // A uniform pick among the secret words of that difficulty not yet given to a level. When
    // every one has been given, one of them is given again rather than none; nullptr only when
    // the content has no secret word of that difficulty.
    const SecretQuestion* DrawSecretQuestion(int difficulty) const;
};

TAVIK_JSON_RECORD(LevelDesign, sequences, quizzCategories, clueCategories, secretCategories,
                  penalties, rewards, bonuses, database)

} // namespace tavik
