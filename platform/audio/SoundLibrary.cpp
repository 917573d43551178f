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

const Pcm* SoundLibrary::Get(const std::string& name) {
    {
        std::lock_guard lock(mutex);
        if (const auto found = clips.find(name); found != clips.end()) {
            return found->second.get();
        }
    }
    // Synthesised outside the lock, so a clip asked for on the main thread never waits for a
    // long one being prepared in the background; when both make the same clip, the first kept
    // wins.
    auto made = Make(name);
    std::lock_guard lock(mutex);
    return clips.try_emplace(name, std::move(made)).first->second.get();
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void SoundLibrary::PrepareAll() {
    for (const std::string& name : Names()) {
        Get(name);
    }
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
