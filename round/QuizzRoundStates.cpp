/*
 * Records a finished quiz round in the level's saved progress and opens the round after it. The
 * level and round come from the loader's current sequence and index, so these must still point at
 * the round just played when the function is called.
 */
#include "round/QuizzRoundStates.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"

namespace tavik {

void SetQuizzRoundResult(RoundState state, bool logNext) {
    ProgressionDatas* record = LevelsLoader::ProgressionSave();
    // A missing save and a missing level both end as null, so one check covers them.
    SequenceDatas* level =
        record != nullptr ? record->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                          : nullptr;
    if (level == nullptr) {
        Log::Error("[GameplayMenu] No saved record for level " +
                   std::to_string(LevelsLoader::CurrentSequence.numSequence));
        return;
    }
    const int index = LevelsLoader::CurrentRoundIndex;
    auto& rounds = level->quizzListUnlocked;
    if (index < 0 || index >= static_cast<int>(rounds.size())) {
        Log::Error("[GameplayMenu] No quiz round " + std::to_string(index) + " in level " +
                   std::to_string(level->numSequence));
        return;
    }
    rounds[static_cast<std::size_t>(index)] = state;
    // With index 2 of 5 rounds, round 3 becomes PLAY whatever state it had, and "3 : PLAY" is
    // logged. The last round has no successor.
    if (index + 1 < static_cast<int>(rounds.size())) {
        rounds[static_cast<std::size_t>(index) + 1] = RoundState::PLAY;
        if (logNext) {
            Log::Info(std::to_string(index + 1) + " : PLAY");
        }
    }
}

} // namespace tavik
