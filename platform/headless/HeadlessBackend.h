#pragma once

#include "platform/engine/NullAudioOutput.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/sdl/TtfTextMeasurer.h"

#include <filesystem>

namespace tavik {

class Scene;

// What a headless app's scene draws and measures with: the same sprites and font as the window
// (so layouts and screenshots match it), and no sound.
class HeadlessBackend {
public:
    // assets/ (with sprites/ below it).
    explicit HeadlessBackend(const std::filesystem::path& assetFolder);

    // Gives the scene the text measurer and the sprite atlas.
    void Attach(Scene& scene);

    const SvgSpriteAtlas& Atlas() const { return atlas; }
    const TextMeasurer& Measurer() const { return measurer; }
    AudioOutput& Audio() { return audio; }

private:
    SvgSpriteAtlas atlas;
    FontLibrary fonts;
    TtfTextMeasurer measurer;
    NullAudioOutput audio;
};

} // namespace tavik
