/*
 * Answers every call from one map and imitates the results of flushing without writing anywhere.
 */
#include "platform/store/MemoryPreferenceStore.h"

namespace tavik {

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    return ValueOr(values, key, defaultValue);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    values[key] = value;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
}

// Refused flushes are counted too. A lasting problem makes the result false even when flushFails
// is off.
bool MemoryPreferenceStore::Flush() {
    ++flushCount;
    if (flushFails) {
        lastFlush = StorageProblem{StorageProblem::Cause::Other, "", "the flush was refused"};
    } else {
        lastFlush.reset();
    }
    return !flushFails && !lasting;
}

// The lasting problem hides the one of the last flush, and no flush clears it. The pointer leads
// into this object, so a later Flush can change or empty what it shows.
const StorageProblem* MemoryPreferenceStore::Problem() const {
    if (lasting) {
        return &*lasting;
    }
    return lastFlush ? &*lastFlush : nullptr;
}

} // namespace tavik
