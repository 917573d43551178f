#pragma once

#include "progression/ProgressionDatas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tavik {

// Writes the progression record as JSON under "PlayerProgressionSave". A background save copies
// the record on the main thread, serialises the copy on a worker (so the main thread may go on
// changing the record) and hands the text to the store on the main thread in a later frame, whose
// writer thread commits it. Saves are numbered: a save that finishes after a newer one has been
// stored is dropped, so an older record never replaces a newer one.
class ProgressionSaver {
public:
    // Runs its first function on a worker and its second on the main thread afterwards.
    using ThreadStarter = std::function<void(std::function<void()>, std::function<void()>)>;

    // Workers serialise one at a time under this lock; MultiThreadHandler runs them unless
    // another starter is given.
    explicit ProgressionSaver(std::mutex& serialisationLock, ThreadStarter starter = {});

    void SaveInBackground(const ProgressionDatas& record);
    // Serialises and stores on the calling thread. False when serialisation or storage failed.
    bool SaveNow(const ProgressionDatas& record);

    // The last text stored.
    std::string CurrentSaveJSON() const { return state->currentSaveJSON; }

    // The record as its JSON document (keys in member order). Throws on a text that is not
    // valid UTF-8.
    static std::string Serialise(const ProgressionDatas& record);
    // Reads a stored document; none (with the reason) when it cannot be read or holds a number
    // that is not a 32-bit integer. What it holds is not checked against the game (see
    // ProgressionRecordCheck).
    static std::optional<ProgressionDatas> Parse(const std::string& text, std::string& error);

private:
    struct State {
        std::string currentSaveJSON;
        std::uint64_t issued = 0;
        std::uint64_t stored = 0;
    };

    // Sets the text of save number `sequence` in the store unless a newer one is there already;
    // the caller flushes it.
    static bool Keep(State& state, std::uint64_t sequence, std::string text);

    std::mutex& lock;
    ThreadStarter startThread;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace tavik
