#pragma once

#include "tools/content/ContentChecks.h"

#include <cstddef>
#include <map>

namespace tavik::contenttool {

// What a simulated playthrough drew before it finished or stopped.
struct SimulationResult {
    bool complete = false;
    std::size_t levels = 0;
    std::size_t quizzDraws = 0;
    std::size_t secretDraws = 0;
    std::size_t clueRounds = 0;
    // Per difficulty: what the levels drew and what the bank holds, to tell how many playthroughs
    // the bank covers.
    std::map<int, std::size_t> quizzDrawsByDifficulty{};
    std::map<int, std::size_t> quizzQuestionsByDifficulty{};
    std::map<int, std::size_t> secretDrawsByDifficulty{};
    std::map<int, std::size_t> secretWordsByDifficulty{};
};

// Plays every level's draws in the game's order, all levels drawing from the one progression: each
// quiz round takes an undone question of its pattern's difficulty, then the level takes an undone
// secret word of its difficulty, whose clues must cover the level's clue rounds. The game draws at
// random; the simulation takes the worst case and reports the first draw that could find nothing.
SimulationResult SimulateDraws(const CheckContext& context);

} // namespace tavik::contenttool
