/*
 * Loads sprites and fonts once, at construction, and hands a scene pointers to its own measurer,
 * atlas and sound output; the backend keeps ownership of all three.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/engine/Scene.h"
#include "platform/sdl/FontLocator.h"

namespace tavik {

HeadlessBackend::HeadlessBackend(const std::filesystem::path& assetFolder,
                                 const std::vector<char32_t>& letters)
    : atlas(SvgSpriteAtlas::Load(assetFolder / "sprites")),
      fonts(FindFaceFiles(letters.empty() ? FrenchLetters() : letters)), measurer(fonts) {}

void HeadlessBackend::Attach(Scene& scene) {
    scene.SetTextMeasurer(&measurer);
    scene.SetSpriteAtlas(&atlas);
    scene.SetAudioOutput(&audio);
}

} // namespace tavik
