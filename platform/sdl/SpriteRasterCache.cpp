#include "platform/sdl/SpriteRasterCache.h"

#include "platform/Log.h"
#include "platform/sdl/SdlHandles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL_image.h>

namespace tavik {

namespace {

// Raster scales follow a geometric ladder of this many steps per octave.
constexpr double STEPS_PER_OCTAVE = 8;
constexpr double MIN_SCALE = 1.0 / 64;

} // namespace

SpriteRasterCache::SpriteRasterCache(const SvgSpriteAtlas& atlas, std::size_t byteBudget)
    : atlas(atlas), pictures(byteBudget) {}

double SpriteRasterCache::RasterScale(double requested, Vec2 naturalSize) {
    const double largest = std::max(naturalSize.x, naturalSize.y);
    const double cap = largest > 0 ? MAX_RASTER / largest : 1;
    const double wanted = std::clamp(requested, MIN_SCALE, std::max(cap, MIN_SCALE));
    const double step = std::ceil(std::log2(wanted) * STEPS_PER_OCTAVE - 1e-6);
    return std::min(std::exp2(step / STEPS_PER_OCTAVE), std::max(cap, MIN_SCALE));
}

const std::vector<char>* SpriteRasterCache::FileOf(const std::string& name,
                                                   const std::filesystem::path& path) {
    auto found = files.find(name);
    if (found == files.end()) {
        std::ifstream file(path, std::ios::binary);
        std::vector<char> bytes;
        if (file) {
            bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        found = files.emplace(name, std::move(bytes)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

const PixelImage* SpriteRasterCache::Get(const std::string& name, double scale) {
    const SvgSpriteAtlas::Entry* entry = atlas.EntryOf(name);
    if (entry == nullptr || !(scale > 0)) {
        if (entry == nullptr && !reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Sprite not in the atlas : " + name);
        }
        return nullptr;
    }
    const Vec2 natural = entry->info.size;
    const double raster = RasterScale(scale, natural);
    const int width = std::max(1, static_cast<int>(std::lround(natural.x * raster)));
    const int height = std::max(1, static_cast<int>(std::lround(natural.y * raster)));
    const std::string key = name + '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (const PixelImage* cached = pictures.Find(key)) {
        return cached;
    }
    const std::vector<char>* file = FileOf(name, entry->file);
    SurfacePtr surface;
    if (file) {
        SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    PixelImage picture;
    if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (surface) {
        picture.width = surface->w;
        picture.height = surface->h;
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            std::uint32_t* out =
                picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t p = row[x];
                const std::uint32_t a = p >> 24;
                const std::uint32_t f = a + (a >> 7);
                out[x] = (a << 24) | ((((p >> 16) & 255u) * f >> 8) << 16) |
                         ((((p >> 8) & 255u) * f >> 8) << 8) | ((p & 255u) * f >> 8);
            }
        }
    }
    if (picture.Empty()) {
        if (!reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Cannot draw sprite " + name + " from " + entry->file.string());
        }
        return nullptr;
    }
    const std::size_t bytes = picture.pixels.size() * 4;
    return &pictures.Insert(key, std::move(picture), bytes);
}

} // namespace tavik
