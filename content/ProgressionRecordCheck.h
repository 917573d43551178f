#pragma once

#include <optional>
#include <string>

namespace tavik {

struct LevelDesign;
struct ProgressionDatas;

// A progression record read back from storage, held against what the game can play before the
// game trusts it. A counter out of its range (a bonus amount, the stock, a play count, the
// tutorial step) is brought back into it with a warning line naming the field. A value the game
// cannot play (a round state it does not know, a clue position outside its list, a secret word
// the content lacks, a letter box outside its word) fails the record.
class ProgressionRecordCheck {
public:
    // Far beyond anything play can reach, and small enough that summing every entry of a record
    // never leaves the 32-bit range.
    static constexpr int MAX_COUNT = 1'000'000;
    static constexpr int MAX_TUTORIAL_STEP = 1000;
    static constexpr int MAX_SAVE_VERSION = 2;

    // None when the record can be played (after clamping its counters); otherwise the field at
    // fault and why. With content, ids are checked against it too.
    static std::optional<std::string> Check(ProgressionDatas& record, const LevelDesign* content);
};

} // namespace tavik
