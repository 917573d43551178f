/*
 * Turns recipe files into clips and keeps each result in one map, filled by callers of Get and by
 * the worker thread. Find only looks up and reorders the queue, the worker takes names from its
 * front, and both ways of making a clip pass through Make and then Keep. One mutex guards the map,
 * the queue and the flags, but it is released while a clip is synthesised. Failures are kept as
 * null clips, so a bad recipe is not read again on each request.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/Log.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tavik {

SoundLibrary::SoundLibrary(std::filesystem::path folder, int sampleRate)
    : folder(std::move(folder)), sampleRate(sampleRate) {}

SoundLibrary::~SoundLibrary() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // The flag is set under the lock first, so the worker cannot check it, miss the change and
    // then sleep through this wake-up.
    asked.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

const Pcm* SoundLibrary::Get(const std::string& name) {
    {
        std::lock_guard lock(mutex);
        if (const auto found = clips.find(name); found != clips.end()) {
            return found->second.clip.get();
        }
    }
    // Made outside the lock, so that Find never waits for a long clip being made.
    return Keep(name, Make(name));
}

// A name not in the map moves to the front of the queue: with a, b, c waiting, asking for c leaves
// c, a, b. A name already at the front changes nothing and wakes nobody. Names asked for before
// StartWorker simply wait in the queue.
SoundLibrary::Lookup SoundLibrary::Find(const std::string& name) {
    bool wake = false;
    {
        std::lock_guard lock(mutex);
        if (const auto found = clips.find(name); found != clips.end()) {
            return {true, found->second.clip.get()};
        }
        const auto waiting = std::find(queue.begin(), queue.end(), name);
        if (waiting == queue.end() || waiting != queue.begin()) {
            if (waiting != queue.end()) {
                queue.erase(waiting);
            }
            queue.push_front(name);
            wake = true;
        }
    }
    if (wake) {
        asked.notify_one();
    }
    return {};
}

void SoundLibrary::StartWorker() {
    const auto names = Names();
    std::lock_guard lock(mutex);
    if (worker.joinable()) {
        return;
    }
    // Names already queued by Find keep their place ahead of the rest.
    for (const std::string& name : names) {
        if (!clips.contains(name) && std::find(queue.begin(), queue.end(), name) == queue.end()) {
            queue.push_back(name);
        }
    }
    worker = std::thread([this] { Work(); });
}

void SoundLibrary::WaitUntilMade() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return !worker.joinable() || (queue.empty() && !working); });
}

std::thread::id SoundLibrary::MadeOn(const std::string& name) const {
    std::lock_guard lock(mutex);
    const auto found = clips.find(name);
    return found != clips.end() ? found->second.madeOn : std::thread::id{};
}

void SoundLibrary::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        if (queue.empty()) {
            idle.notify_all();
        }
        asked.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) {
            return;
        }
        const std::string name = std::move(queue.front());
        queue.pop_front();
        // Get may have made this clip meanwhile, or Find may have queued the name again while the
        // worker was making it.
        if (clips.contains(name)) {
            continue;
        }
        // Set under the same lock as the pop, so WaitUntilMade cannot see an empty queue and an
        // idle worker while a clip is still in hand.
        working = true;
        lock.unlock();
        auto clip = Make(name);
        // Keep locks the mutex itself, so the lock must stay released until it returns.
        Keep(name, std::move(clip));
        lock.lock();
        working = false;
    }
}

const Pcm* SoundLibrary::Keep(const std::string& name, std::unique_ptr<Pcm> clip) {
    std::lock_guard lock(mutex);
    // An existing entry is left alone and the later clip is dropped, so pointers already handed
    // out keep pointing at the same clip.
    const auto kept = clips.try_emplace(name, Entry{std::move(clip), std::this_thread::get_id()});
    return kept.first->second.clip.get();
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<Pcm> SoundLibrary::Make(const std::string& name) const {
    // Names come from the game's own tables, but a name with a separator could still reach
    // outside the folder: refuse it.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.') {
        Log::Error("[Audio] Bad sound name : " + name);
        return nullptr;
    }
    const auto path = folder / (name + ".json");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Audio] Sound recipe not found : " + path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    const auto recipe = ParseSoundRecipe(text.str(), error);
    if (!recipe) {
        Log::Error("[Audio] Bad sound recipe " + path.string() + " : " + error);
        return nullptr;
    }
    return std::make_unique<Pcm>(Synthesize(*recipe, sampleRate));
}

} // namespace tavik
