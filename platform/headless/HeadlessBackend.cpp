#include "platform/headless/HeadlessBackend.h"

#include "platform/engine/Scene.h"
#include "platform/sdl/FontLocator.h"

namespace tavik {

HeadlessBackend::HeadlessBackend(const std::filesystem::path& assetFolder)
    : atlas(SvgSpriteAtlas::Load(assetFolder / "sprites")), fonts(FindFontFile()), measurer(fonts) {
}

void HeadlessBackend::Attach(Scene& scene) {
    scene.SetTextMeasurer(&measurer);
    scene.SetSpriteAtlas(&atlas);
}

} // namespace tavik
