/*
 * Chooses the store the game runs on: the SQLite one when it opens, otherwise one in memory that
 * carries the reason along.
 */
#include "platform/store/OpenPreferenceStore.h"

#include "platform/Log.h"
#include "platform/SystemWallClock.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace tavik {

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir,
                                                     const WallClock& clock) {
    StorageProblem failure;
    if (auto store = SqlitePreferenceStore::Open(dataDir, clock, &failure)) {
        return store;
    }
    Log::Error("Preferences: the game runs without saving; nothing will be kept after it closes");
    auto memory = std::make_unique<MemoryPreferenceStore>();
    // Makes each Flush of the fallback return false, so callers never take a change for saved.
    memory->SetProblem(failure);
    return memory;
}

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir) {
    // The clock lives only for this call, so the store must not keep a reference to it.
    const SystemWallClock clock;
    return OpenPreferenceStore(dataDir, clock);
}

} // namespace tavik
