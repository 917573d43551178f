#pragma once

#include <cstdint>

namespace tavik {

// The state of one round entry; the values are also the integers stored per round in the
// progression record.
enum class RoundState : std::int32_t {
    UNINITIALIZED = -1,
    NOT_AVAILABLE = 0,
    DONE = 1,
    MISS = 2,
    LOCK = 3,
    PLAY = 4,
};

} // namespace tavik
