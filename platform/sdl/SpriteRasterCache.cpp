/*
 * Turns a sprite name and a scale into a drawn picture, cached under a key of name and pixel size.
 * Resolve works out that key, and Make then draws at once or, after StartWorkers, queues a job and
 * returns nothing. Queued pictures enter the cache only when Collect or Settle runs; until then
 * Get offers the nearest size still held. The maps and sets take no lock here, so these methods
 * belong to one thread. A sprite that fails to draw is reported once and not asked for again.
 */
#include "platform/sdl/SpriteRasterCache.h"

#include "platform/Log.h"
#include "platform/sdl/SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tavik {

namespace {

// Raster scales follow a geometric ladder of this many steps per octave.
constexpr double STEPS_PER_OCTAVE = 8;
constexpr double MIN_SCALE = 1.0 / 64;

} // namespace

SpriteRasterCache::SpriteRasterCache(const SvgSpriteAtlas& atlas, std::size_t byteBudget)
    : atlas(atlas), pictures(byteBudget) {}

void SpriteRasterCache::StartWorkers(int threads) {
    if (!workers) {
        workers = std::make_unique<RasterWorkers>(std::max(1, threads));
    }
}

double SpriteRasterCache::RasterScale(double requested, Vec2 naturalSize) {
    const double largest = std::max(naturalSize.x, naturalSize.y);
    const double cap = largest > 0 ? MAX_RASTER / largest : 1;
    // For a very large sprite the cap can fall below MIN_SCALE, and std::clamp needs an upper
    // bound no lower than its lower one.
    const double wanted = std::clamp(requested, MIN_SCALE, std::max(cap, MIN_SCALE));
    // Rounds up the ladder so that close requests share one raster: 1.1 gives log2 times 8 = 1.10,
    // hence step 2 and a scale of 2^(2/8), about 1.19, if the cap allows. The 1e-6 keeps a request
    // already on a step from slipping to the next through rounding error.
    const double step = std::ceil(std::log2(wanted) * STEPS_PER_OCTAVE - 1e-6);
    return std::min(std::exp2(step / STEPS_PER_OCTAVE), std::max(cap, MIN_SCALE));
}

std::shared_ptr<const std::vector<char>>
SpriteRasterCache::FileOf(const std::string& name, const std::filesystem::path& path) {
    auto found = files.find(name);
    if (found == files.end()) {
        std::ifstream file(path, std::ios::binary);
        auto bytes = std::make_shared<std::vector<char>>();
        if (file) {
            // A file that cannot be opened is remembered as empty bytes, so the disk is tried once
            // per sprite name.
            bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        found = files.emplace(name, std::move(bytes)).first;
    }
    return found->second;
}

bool SpriteRasterCache::Resolve(const std::string& name, double scale,
                                const SvgSpriteAtlas::Entry*& entry, Size& size, std::string& key) {
    entry = atlas.EntryOf(name);
    // The negated test also turns away NaN, which "scale <= 0" would let through.
    if (entry == nullptr || !(scale > 0)) {
        if (entry == nullptr && !reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Sprite not in the atlas : " + name);
        }
        return false;
    }
    const Vec2 natural = entry->info.size;
    const double raster = RasterScale(scale, natural);
    size.width = std::max(1, static_cast<int>(std::lround(natural.x * raster)));
    size.height = std::max(1, static_cast<int>(std::lround(natural.y * raster)));
    // A 100 by 50 sprite asked for at 1.1 or at 1.15 lands on the same step and gets the same key,
    // ending in "@119x59".
    key = name + '@' + std::to_string(size.width) + 'x' + std::to_string(size.height);
    return true;
}

const PixelImage* SpriteRasterCache::Get(const std::string& name, double scale) {
    const SvgSpriteAtlas::Entry* entry = nullptr;
    Size size;
    std::string key;
    if (!Resolve(name, scale, entry, size, key)) {
        return nullptr;
    }
    if (const PixelImage* cached = pictures.Find(key)) {
        return cached;
    }
    // With workers Make returns null even when it has queued the job, so the call falls through to
    // Nearest. That may have nothing either, and the caller must accept null.
    if (const PixelImage* made = Make(name, *entry, size, key, true)) {
        return made;
    }
    return Nearest(name, size);
}

bool SpriteRasterCache::Ready(const std::string& name, double scale) {
    const SvgSpriteAtlas::Entry* entry = nullptr;
    Size size;
    std::string key;
    return Resolve(name, scale, entry, size, key) && pictures.Peek(key) != nullptr;
}

void SpriteRasterCache::Warm(const std::string& name, double scale) {
    const SvgSpriteAtlas::Entry* entry = nullptr;
    Size size;
    std::string key;
    if (Resolve(name, scale, entry, size, key) && pictures.Peek(key) == nullptr) {
        Make(name, *entry, size, key, false);
    }
}

const PixelImage* SpriteRasterCache::Make(const std::string& name,
                                          const SvgSpriteAtlas::Entry& entry, Size size,
                                          const std::string& key, bool urgent) {
    if (reported[name]) {
        // Its file could not be drawn once: it will not be drawn at another size either.
        return nullptr;
    }
    auto file = FileOf(name, entry.file);
    if (!workers) {
        ++rasterised;
        std::string error;
        PixelImage picture = RasteriseSvgBytes(*file, size.width, size.height, error);
        return Store(name, key, std::move(picture), error, entry, size);
    }
    // A key stays in this set from submission until Land, so repeated calls do not queue the same
    // picture twice.
    if (asked.insert(key).second) {
        ++rasterised;
        workers->Submit({key, name, std::move(file), size.width, size.height}, urgent);
    }
    return nullptr;
}

const PixelImage* SpriteRasterCache::Store(const std::string& name, const std::string& key,
                                           PixelImage picture, const std::string& error,
                                           const SvgSpriteAtlas::Entry& entry, Size size) {
    if (picture.Empty()) {
        if (!reported[name]) {
            reported[name] = true;
            Log::Error("[Sprites] Cannot draw sprite " + name + " from " + entry.file.string() +
                       " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       ": " + error);
        }
        return nullptr;
    }
    auto& made = sizes[name];
    // A picture drawn again after leaving the cache may still be listed; without this test its key
    // would appear twice.
    if (std::none_of(made.begin(), made.end(),
                     [&](const auto& known) { return known.second == key; })) {
        made.emplace_back(size, key);
    }
    picture.id = NewPictureId();
    const std::size_t bytes = picture.pixels.size() * 4;
    return &pictures.Insert(key, std::move(picture), bytes);
}

const PixelImage* SpriteRasterCache::Nearest(const std::string& name, Size size) {
    const auto found = sizes.find(name);
    if (found == sizes.end()) {
        return nullptr;
    }
    auto& made = found->second;
    // The list can name pictures the cache has since dropped; they go first, so the choice is
    // among those still held.
    std::erase_if(made,
                  [this](const auto& known) { return pictures.Peek(known.second) == nullptr; });
    const std::string* best = nullptr;
    int bestWidth = 0;
    for (const auto& [known, key] : made) {
        const bool larger = known.width >= size.width;
        const bool bestLarger = best != nullptr && bestWidth >= size.width;
        // Prefers the narrowest picture at least as wide as asked, otherwise the widest one. For
        // 100 among 64, 90, 128 and 200 in that order, the choice moves from 64 to 90 to 128 and
        // stays there.
        if (best == nullptr || (larger && (!bestLarger || known.width < bestWidth)) ||
            (!larger && !bestLarger && known.width > bestWidth)) {
            best = &key;
            bestWidth = known.width;
        }
    }
    return best == nullptr ? nullptr : pictures.Find(*best);
}

std::size_t SpriteRasterCache::Collect() {
    if (!workers) {
        return 0;
    }
    std::vector<RasterWorkers::Done> done = workers->TakeDone();
    const std::size_t count = done.size();
    Land(std::move(done));
    return count;
}

void SpriteRasterCache::Settle() {
    // Collecting before the wait would leave pictures finished in the meantime sitting in the
    // mailbox.
    WaitForWorkers();
    Collect();
}

void SpriteRasterCache::WaitForWorkers() {
    if (workers) {
        workers->WaitIdle();
    }
}

void SpriteRasterCache::Land(std::vector<RasterWorkers::Done> done) {
    for (RasterWorkers::Done& finished : done) {
        // Erased ahead of the early exit below and whether or not the drawing worked; a key left
        // behind could never be queued again.
        asked.erase(finished.job.key);
        const SvgSpriteAtlas::Entry* entry = atlas.EntryOf(finished.job.sprite);
        if (entry == nullptr) {
            continue;
        }
        if (Store(finished.job.sprite, finished.job.key, std::move(finished.picture),
                  finished.error, *entry, {finished.job.width, finished.job.height}) != nullptr) {
            landed.insert(finished.job.sprite);
        }
    }
}

} // namespace tavik
