#pragma once

#include "platform/audio/Pcm.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tavik {

// The sound recipes of a folder ("NAME.json" each), synthesised on first use and kept. A missing
// or broken recipe logs an error line and plays as silence. Safe to use from several threads,
// so clips can be prepared in the background while the game starts.
class SoundLibrary {
public:
    SoundLibrary(std::filesystem::path folder, int sampleRate);

    // The clip of that recipe, or nullptr when it cannot be made. The pointer stays valid for the
    // library's life.
    const Pcm* Get(const std::string& name);

    // Every recipe name the folder holds, sorted.
    std::vector<std::string> Names() const;

    // Synthesises every recipe not made yet.
    void PrepareAll();

    int SampleRate() const { return sampleRate; }

private:
    std::unique_ptr<Pcm> Make(const std::string& name) const;

    std::filesystem::path folder;
    int sampleRate;
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Pcm>> clips;
};

} // namespace tavik
