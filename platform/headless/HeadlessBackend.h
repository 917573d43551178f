#pragma once

#include "platform/engine/NullAudioOutput.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/sdl/TtfTextMeasurer.h"

#include <filesystem>
#include <vector>

namespace tavik {

class Scene;

// What a headless app's scene draws and measures with: the same sprites and font as the window
// (so layouts and screenshots match it), and no sound.
class HeadlessBackend {
public:
    // assets/ (with sprites/ below it); the faces are checked for the letters given (the French
    // ones when none are).
    explicit HeadlessBackend(const std::filesystem::path& assetFolder,
                             const std::vector<char32_t>& letters = {});

    // Gives the scene the text measurer, the sprite atlas and the (silent) sound output.
    void Attach(Scene& scene);

    const SvgSpriteAtlas& Atlas() const { return atlas; }
    // For sprites found elsewhere than the index (the mood clips' frames).
    SvgSpriteAtlas& Atlas() { return atlas; }
    const TextMeasurer& Measurer() const { return measurer; }
    // The fonts the scene is measured with, for drawing it the same way.
    FontLibrary& Fonts() { return fonts; }
    AudioOutput& Audio() { return audio; }

private:
    SvgSpriteAtlas atlas;
    FontLibrary fonts;
    TtfTextMeasurer measurer;
    NullAudioOutput audio;
};

} // namespace tavik
