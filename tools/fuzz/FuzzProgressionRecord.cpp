// A stored progression record as the fuzzer's input, read as the game reads it at start-up:
// parsed, checked against the shipped content, brought in line with it, then queried the way the
// level map, the level screen and the round screens query it.
#include "content/ProgressionRecordCheck.h"
#include "content/ProgressionSaver.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/ProgressionDatas.h"
#include "tools/fuzz/ShippedContent.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace tavik;

// The services hold pointers to this object's own members, so a World has to stay where it was
// built and outlive the ScopedServices made from it; a copy would still point into the original.
struct World {
    MemoryPreferenceStore store;
    ManualWallClock wallClock;
    GameClock gameClock;
    SeededRandom random{1};
    Services services;
    World() {
        services.store = &store;
        services.wallClock = &wallClock;
        services.gameClock = &gameClock;
        services.random = &random;
    }
};

// Results are dropped because only the calls matter: they must run to their end on a record that
// passed the check. The clue index runs over clueListUnlocked, whose length comes from the record
// itself.
void Query(ProgressionDatas& record) {
    static_cast<void>(record.GetLevelUnlockedPercentage());
    static_cast<void>(record.GetMaxUnlockedLevel());
    static_cast<void>(record.GetBonusOwnedAmount());
    static_cast<void>(record.CanPlayRoueChance());
    for (const SequenceDatas& level : record.sequencesDatas) {
        static_cast<void>(level.GetLevelProgressionPercentage());
        static_cast<void>(level.CanDisplaySecret());
        static_cast<void>(level.LastClueRoundCompleted());
        for (std::size_t i = 0; i < level.clueListUnlocked.size(); ++i) {
            static_cast<void>(level.NextClueRoundUncompleted(static_cast<int>(i)));
            static_cast<void>(level.GetClueShuffledIndex(static_cast<int>(i)));
        }
    }
}

} // namespace

// The seed is a new record made from the shipped content and written by the game's own serialiser,
// which gives the fuzzer a well-formed text to mutate. The services are installed before the
// record is initialised.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleEnabled(false);
    const LevelDesign& content = fuzz::ShippedContent::Get().standard;
    World world;
    ScopedServices installed(world.services);
    ProgressionDatas record;
    record.Init(content, "1734451503abcdef");
    fuzz::WriteSeedIfAsked("progression.json", ProgressionSaver::Serialise(record));
    return 0;
}

// The world is built and installed on the first input and kept for the later ones. It is declared
// before the ScopedServices, so at exit it is destroyed after them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    static const ScopedServices installed(world.services);
    const LevelDesign& content = fuzz::ShippedContent::Get().standard;
    std::string error;
    auto record =
        ProgressionSaver::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    // An empty record stops the test before it is dereferenced, and a result from Check means the
    // record was refused. Both end the run normally with 0, as refusing bad text is an expected
    // outcome.
    if (!record || ProgressionRecordCheck::Check(*record, &content)) {
        return 0;
    }
    // The order follows the start-up: the update only sees records that passed the check, and the
    // queries only see records already updated to the content.
    record->UpdateSaveWithNewLD(content);
    Query(*record);
    return 0;
}
