/*
 * Tells quiz rounds from clue rounds, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace tavik {

enum class RoundType : std::int32_t { QUIZZ = 0, CLUE = 1 };

} // namespace tavik
