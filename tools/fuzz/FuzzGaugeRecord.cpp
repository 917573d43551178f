// A stored reward gauge record as the fuzzer's input, read as the gauge reads it when the main
// scene starts, then filled and queried as the end screens do.
#include "outcomes/RewardGaugeManager.h"
#include "platform/Log.h"
#include "platform/ScopedServices.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "tools/fuzz/ShippedContent.h"

#include <cstddef>
#include <cstdint>

using namespace tavik;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleEnabled(false);
    MemoryPreferenceStore store;
    Services services;
    services.store = &store;
    const ScopedServices installed(services);
    {
        const RewardGaugeManager manager;
        RewardGaugeManager::UpdateDatas(1000);
    }
    fuzz::WriteSeedIfAsked("gauge.json", store.GetString(RewardGaugeManager::PREFERENCE_KEY));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryPreferenceStore store;
    Services services;
    services.store = &store;
    const ScopedServices installed(services);
    store.SetString(RewardGaugeManager::PREFERENCE_KEY,
                    std::string(reinterpret_cast<const char*>(data), size));
    const RewardGaugeManager manager;
    for (const int points : {0, 1, 500, 2147483647}) {
        RewardGaugeManager::UpdateDatas(points);
        static_cast<void>(RewardGaugeManager::GetPreviousLevelMaxPoint(2));
        static_cast<void>(RewardGaugeManager::LevelUp());
    }
    return 0;
}
