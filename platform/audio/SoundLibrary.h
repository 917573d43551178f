#pragma once

#include "platform/audio/Pcm.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavik {

// The sound recipes of a folder ("NAME.json" each), synthesised once and kept. A missing or
// broken recipe logs an error line and plays as silence. Safe to use from several threads. Once
// started, a worker of the library makes every recipe while the game starts, those asked for
// first, so that the thread that plays the sounds never synthesises one.
class SoundLibrary {
public:
    // What Find knows of a clip: not made yet, or made (a null clip when it cannot be made).
    struct Lookup {
        bool ready = false;
        const Pcm* clip = nullptr;
    };

    SoundLibrary(std::filesystem::path folder, int sampleRate);
    // Waits for the clip the worker is making; the ones after it are left unmade.
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The clip of that recipe, made on the calling thread when it is not made yet; nullptr when
    // it cannot be made. The pointer stays valid for the library's life.
    const Pcm* Get(const std::string& name);

    // The clip of that recipe once made, never made on the calling thread: while it is not made
    // yet, the recipe goes before the worker's others.
    Lookup Find(const std::string& name);

    // Starts the worker: it makes the recipes asked for by Find, then every other recipe of the
    // folder, then waits for more. Once only.
    void StartWorker();
    // Blocks until the worker has nothing left to make.
    void WaitUntilMade();

    // The thread that synthesised that clip (a default id while it is not made).
    std::thread::id MadeOn(const std::string& name) const;

    // Every recipe name the folder holds, sorted.
    std::vector<std::string> Names() const;

    int SampleRate() const { return sampleRate; }

private:
    struct Entry {
        std::unique_ptr<Pcm> clip;
        std::thread::id madeOn;
    };

    std::unique_ptr<Pcm> Make(const std::string& name) const;
    // Keeps a clip made on this thread; when two threads made it, the first kept wins.
    const Pcm* Keep(const std::string& name, std::unique_ptr<Pcm> clip);
    void Work();

    std::filesystem::path folder;
    int sampleRate;
    mutable std::mutex mutex;
    std::condition_variable asked;
    std::condition_variable idle;
    std::map<std::string, Entry> clips;
    // Waiting for the worker, first to make at the front.
    std::deque<std::string> queue;
    bool working = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace tavik
