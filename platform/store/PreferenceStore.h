#pragma once

#include "platform/store/StorageProblem.h"

#include <functional>
#include <string>

namespace tavik {

// The player's preferences: integers and texts by key. Writes are kept in memory at once and
// reach storage on Flush, all or nothing.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The stored integer, or defaultValue when the key is absent or holds a text.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    // The stored text, or defaultValue when the key is absent or holds an integer.
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Commits every change since the last flush atomically. False (with an error line logged)
    // when storage refused it; the changes stay in memory and the next flush tries again.
    virtual bool Flush() = 0;
    // Hands every change since the last flush to storage and returns without waiting for the
    // commit (a store without a writer thread flushes at once). `done`, when given, hears whether
    // it was committed, possibly on another thread; Problem() shows a failure once it is known.
    virtual void FlushInBackground(std::function<void(bool committed)> done = {}) {
        const bool committed = Flush();
        if (done) {
            done(committed);
        }
    }
    // Blocks until every change handed to storage has been committed or refused.
    virtual void WaitForWrites() {}
    // Set while changes cannot reach storage (the store could only be read, or the last flush
    // failed); the next flush that succeeds clears it. Null while all is well. Cheap enough to
    // ask once a frame.
    virtual const StorageProblem* Problem() const = 0;
};

} // namespace tavik
