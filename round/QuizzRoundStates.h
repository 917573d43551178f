#pragma once

#include "progression/RoundState.h"

namespace tavik {

// Writes the result of the current quiz round into the current level's record: the round takes
// `state` and the next quiz round of the level, when there is one, becomes playable. With
// `logNext` the next round's index is logged followed by " : PLAY". Nothing without a record.
void SetQuizzRoundResult(RoundState state, bool logNext);

} // namespace tavik
