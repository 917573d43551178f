#pragma once

#include "platform/sdl/LruCache.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SvgSpriteAtlas.h"

#include <map>
#include <string>
#include <vector>

namespace tavik {

// Pictures of sprites rasterised from their SVG files at the scale they are drawn at, kept in a
// least-recently-used cache bounded in bytes. Scales are rounded up to a few steps per octave so
// that a sprite growing under a tween does not rasterise a new texture each frame.
class SpriteRasterCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 96u << 20;

    explicit SpriteRasterCache(const SvgSpriteAtlas& atlas,
                               std::size_t byteBudget = DEFAULT_BUDGET);

    // The sprite rasterised with its natural proportions at (at least) `scale` times its natural
    // size, or nullptr when it is unknown or its file cannot be read (reported once per sprite).
    // The picture stays valid until the next Get.
    const PixelImage* Get(const std::string& name, double scale);

    // The scale Get rasterises at for a requested one: never smaller, at most 9 % larger, and
    // capped so the picture stays within MAX_RASTER pixels a side.
    static double RasterScale(double requested, Vec2 naturalSize);

    static constexpr int MAX_RASTER = 4096;

    const SvgSpriteAtlas& Atlas() const { return atlas; }
    std::size_t CachedBytes() const { return pictures.Cost(); }
    std::size_t CachedCount() const { return pictures.Size(); }

private:
    const std::vector<char>* FileOf(const std::string& name, const std::filesystem::path& file);

    const SvgSpriteAtlas& atlas;
    LruCache<std::string, PixelImage> pictures;
    std::map<std::string, std::vector<char>> files;
    std::map<std::string, bool> reported;
};

} // namespace tavik
