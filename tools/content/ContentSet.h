#pragma once

#include "content/LevelDesign.h"

#include <string>

namespace tavik::contenttool {

// One content set as the game makes it active, with where its parts were read from.
struct ContentSet {
    LevelDesign design{};
    std::string levelFile{};    // the levels, patterns, penalties, rewards and bonus types
    std::string databaseFile{}; // the question bank
    std::string databasePath{}; // the bank's place in its file: "" or "database."
    bool isTutorial = false;
};

} // namespace tavik::contenttool
