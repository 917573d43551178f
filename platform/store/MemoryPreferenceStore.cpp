#include "platform/store/MemoryPreferenceStore.h"

namespace tavik {

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string MemoryPreferenceStore::GetString(const std::string& key,
                                             const std::string& defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::string>(found->second)) {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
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

bool MemoryPreferenceStore::Flush() {
    ++flushCount;
    return !flushFails;
}

} // namespace tavik
