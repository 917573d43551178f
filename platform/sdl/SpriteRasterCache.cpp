#include "platform/sdl/SpriteRasterCache.h"

#include "platform/Log.h"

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

SpriteRasterCache::SpriteRasterCache(SDL_Renderer* renderer, const SpriteAtlas& atlas,
                                     std::size_t byteBudget)
    : renderer(renderer), atlas(atlas), textures(byteBudget) {}

double SpriteRasterCache::RasterScale(double requested, const SpriteInfo& info) {
    const double largest = std::max(info.width, info.height);
    const double cap = largest > 0 ? MAX_RASTER / largest : 1;
    const double wanted = std::clamp(requested, MIN_SCALE, std::max(cap, MIN_SCALE));
    const double step = std::ceil(std::log2(wanted) * STEPS_PER_OCTAVE - 1e-6);
    return std::min(std::exp2(step / STEPS_PER_OCTAVE), std::max(cap, MIN_SCALE));
}

const std::vector<char>* SpriteRasterCache::FileOf(const std::string& name,
                                                   const SpriteInfo& info) {
    auto found = files.find(name);
    if (found == files.end()) {
        std::ifstream file(info.file, std::ios::binary);
        std::vector<char> bytes;
        if (file) {
            bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        found = files.emplace(name, std::move(bytes)).first;
    }
    return found->second.empty() ? nullptr : &found->second;
}

SDL_Texture* SpriteRasterCache::Get(const std::string& name, double scale) {
    const SpriteInfo* info = atlas.Find(name);
    if (info == nullptr || !(scale > 0)) {
        if (info == nullptr && !reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Sprite not in the atlas : " + name);
        }
        return nullptr;
    }
    const double raster = RasterScale(scale, *info);
    const int width = std::max(1, static_cast<int>(std::lround(info->width * raster)));
    const int height = std::max(1, static_cast<int>(std::lround(info->height * raster)));
    const std::string key = name + '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (TexturePtr* cached = textures.Find(key)) {
        return cached->get();
    }
    const std::vector<char>* file = FileOf(name, *info);
    SurfacePtr surface;
    if (file) {
        SDL_RWops* source = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
        surface.reset(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
    }
    TexturePtr texture;
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    }
    if (!texture) {
        if (!reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Cannot draw sprite " + name + " from " + info->file.string());
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const auto bytes =
        static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    return textures.Insert(key, std::move(texture), bytes).get();
}

} // namespace tavik
