#pragma once

#include "platform/store/PreferenceStore.h"
#include "platform/store/PreferenceValues.h"

#include <optional>
#include <string>

namespace tavik {

// A preference store that lives in memory only: unit tests, and the game's fallback when the
// storage cannot be opened. Flush succeeds unless told to fail.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Flush() override;
    const StorageProblem* Problem() const override;

    int FlushCount() const { return flushCount; }
    void SetFlushFails(bool fails) { flushFails = fails; }
    // Stands for a storage that could not be opened: every flush keeps failing with it.
    void SetProblem(StorageProblem storageProblem) { lasting = std::move(storageProblem); }

private:
    PreferenceValues values;
    int flushCount = 0;
    bool flushFails = false;
    std::optional<StorageProblem> lasting;
    std::optional<StorageProblem> lastFlush;
};

} // namespace tavik
