#pragma once

#include "content/LevelDesign.h"

#include <string>

namespace tavik::testing {

// The small content documents under tests/content/fixtures: three standard levels of three quiz
// and three clue rounds, and a one-level tutorial with its own question bank.
inline std::string FixtureContentDir() {
    return std::string(TAVIK_TEST_DATA_DIR) + "/content/fixtures";
}

// A level of `quizRounds` quiz rounds and `clueRounds` clue rounds.
inline Sequence MakeLevel(int numSequence, int quizRounds, int clueRounds) {
    Sequence level;
    level.numSequence = numSequence;
    level.quizzList.assign(static_cast<std::size_t>(quizRounds), 1);
    level.clueList.assign(static_cast<std::size_t>(clueRounds), 1);
    return level;
}

// Content of `levels` levels of 3 + 3 rounds, with the given bonus types and questions.
inline LevelDesign MakeContent(int levels, int bonusTypes = 2, int quizQuestions = 2,
                               int clueQuestions = 3, int secretWords = 1) {
    LevelDesign content;
    for (int i = 0; i < levels; ++i) {
        content.sequences.push_back(MakeLevel(i, 3, 3));
    }
    for (int i = 0; i < bonusTypes; ++i) {
        content.bonuses.push_back({i + 1, "Bonus" + std::to_string(i + 1)});
    }
    for (int i = 0; i < quizQuestions; ++i) {
        QuizzQuestion question;
        question.id = 10 + i;
        question.difficulty = 1;
        content.database.quizzQuestions.push_back(question);
    }
    for (int i = 0; i < clueQuestions; ++i) {
        ClueQuestion question;
        question.id = 100 + i;
        question.secretWordId = 7;
        content.database.clueQuestions.push_back(question);
    }
    for (int i = 0; i < secretWords; ++i) {
        content.database.secretQuestions.push_back({"MOT" + std::to_string(i), 7 + i, 1});
    }
    return content;
}

} // namespace tavik::testing
