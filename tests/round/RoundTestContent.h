/*
 * Builds a small LevelDesign in memory, so that round tests need no content from elsewhere. Make
 * returns a new value on each call, which a test can change without touching another's. Its parts
 * refer to one another by id: levels name patterns and penalties, patterns name bonuses and a
 * reward, clue questions name a secret word. An id changed in one list must be changed in the
 * lists that refer to it.
 */
#pragma once

#include "content/LevelDesign.h"

#include <string>
#include <vector>

namespace tavik::testing {

// Content for round tests: levels of three quiz rounds, with a timer pattern and a points
// pattern, a reward pattern of three steps and penalties of 10 % and 50 %.
struct RoundTestContent {
    // Used both as ids of the quiz patterns and as entries of a level's quizzList.
    // NO_BONUS_PATTERN is in no level's list, so a test has to select it itself.
    static constexpr int TIMER_PATTERN = 1;
    static constexpr int POINTS_PATTERN = 2;
    static constexpr int NO_BONUS_PATTERN = 3;

    static QuizzQuestion Question(int id, const std::string& answer,
                                  const std::vector<std::string>& syllabs,
                                  const std::string& text = "Une question ?") {
        QuizzQuestion question;
        question.id = id;
        question.roundAnswer = answer;
        for (std::size_t i = 0; i < syllabs.size(); ++i) {
            // The display order is the index in the list, so syllabs must be passed in reading
            // order. Nothing checks that they add up to the answer.
            question.roundRings.push_back({static_cast<int>(i), syllabs[i]});
        }
        question.roundListIndices = {text, "Un indice de plus."};
        question.difficulty = 1;
        return question;
    }

    static ClueQuestion Clue(int id, const std::string& answer,
                             const std::vector<std::string>& syllabs) {
        ClueQuestion question;
        question.id = id;
        question.roundAnswer = answer;
        for (std::size_t i = 0; i < syllabs.size(); ++i) {
            question.roundRings.push_back({static_cast<int>(i), syllabs[i]});
        }
        question.roundListIndices = {"Un indice pour " + answer, "Un autre indice."};
        // Matches the id of the secret word SOLEIL in Make.
        question.secretWordId = 7;
        return question;
    }

    static LevelDesign Make() {
        LevelDesign content;
        Sequence level;
        level.numSequence = 0;
        // The lists of patterns, points and penalties run in parallel by round index: quiz round 1
        // plays POINTS_PATTERN, is worth 100 points and has penalty 2, the one of 50 %.
        level.quizzList = {TIMER_PATTERN, POINTS_PATTERN, TIMER_PATTERN};
        level.clueList = {1, 2, 3};
        level.secretWordCategory = 1;
        level.pointsList.quizzPoints = {150, 100, 120};
        level.pointsList.cluePoints = {200, 200, 200};
        level.penaltyList.penaltiesQuizz = {1, 2, 1};
        level.penaltyList.penaltiesClue = {1, 1, 1};
        content.sequences.push_back(level);
        // A second level: a record of one level would be taken for a tutorial one.
        level.numSequence = 1;
        // push_back copies, so the level added first keeps number 0 and the two differ only by
        // their number.
        content.sequences.push_back(level);

        QuizzCategory timer;
        timer.id = TIMER_PATTERN;
        timer.roundUseTimer = true;
        timer.roundTimerMaxValue = 60;
        timer.roundDifficulty = 1;
        // Ids from the bonus list below: 0 is BonusRing and 1 is BonusTime.
        timer.roundBonusesType = {0, 1};
        timer.rewardId = 1;
        timer.quizzAvailableRingBegin = 1;
        timer.quizzLetterNumber = true;
        timer.quizzRingHelp = 2;
        timer.quizzBonusRingAddNumber = 2;
        timer.quizzBonusTimerAddNumber = 1;
        // Copied once the timer pattern is filled in, so any field not reset here, such as the
        // reward or the ring settings, follows a change made above.
        QuizzCategory points = timer;
        points.id = POINTS_PATTERN;
        points.roundUseTimer = false;
        points.roundTimerMaxValue = 0;
        points.roundBonusesType = {0, 4, 3};
        // Differs from the points pattern only by its id and its empty bonus list.
        QuizzCategory bare = points;
        bare.id = NO_BONUS_PATTERN;
        bare.roundBonusesType = {};
        content.quizzCategories = {timer, points, bare};

        ClueCategory clue;
        clue.id = 1;
        clue.rewardId = 1;
        clue.roundDifficulty = 1;
        // Both variations start from the plain clue pattern and so share its reward and
        // difficulty.
        ClueCategory empty = clue;
        empty.id = 2;
        empty.variationName = "EMPTY_RINGS";
        empty.variationParam = 2;
        ClueCategory more = clue;
        more.id = 3;
        more.variationName = "MORE_RINGS";
        more.variationParam = 1;
        content.clueCategories = {clue, empty, more};
        // Adds one default category, which the next lines fill in place. Its id 1 is the
        // secretWordCategory of both levels.
        content.secretCategories = {SecretCategory{}};
        content.secretCategories[0].id = 1;
        content.secretCategories[0].roundDifficulty = 1;
        content.database.secretQuestions = {{"SOLEIL", 7, 1}};
        content.database.clueQuestions = {Clue(5001, "ÉTOILE", {"É", "TOI", "LE"}),
                                          Clue(5002, "LUMIÈRE", {"LU", "MIÈ", "RE"}),
                                          Clue(5003, "CHALEUR", {"CHA", "LEUR"})};

        // The first number is the id named by the penalty lists of a level.
        content.penalties = {{1, 10, 10, 10}, {2, 50, 50, 50}};
        RewardPattern rewards;
        rewards.id = 1;
        rewards.rewardStep = {
            {1, "2key", 0, 0, 90, 0}, {2, "1key", 0, 0, 60, 0}, {3, "1life", 0, 0, 30, 0}};
        content.rewards = {rewards};
        content.bonuses = {{0, "BonusRing"},   {1, "BonusTime"}, {2, "RefillGauge"},
                           {3, "BonusLetter"}, {4, "BonusClue"}, {5, "BonusSyllab"}};
        content.database.quizzQuestions = {
            Question(1001, "ÉLÉPHANT", {"É", "LÉ", "PHANT"}, "Le plus grand animal terrestre ?"),
        };
        return content;
    }
};

} // namespace tavik::testing
