#pragma once

#include "platform/sdl/LruCache.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/RasterWorkers.h"
#include "platform/sdl/SvgSpriteAtlas.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

// Pictures of sprites rasterised from their SVG files at the scale they are drawn at, kept in a
// least-recently-used cache bounded in bytes. Scales are rounded up to a few steps per octave so
// that a sprite growing under a tween does not rasterise a new texture each frame.
//
// By default a picture not made yet is rasterised on the spot. With background workers started,
// it is asked of them instead and the nearest size already made stands in meanwhile; finished
// pictures join the cache only in Collect or Settle, on the thread that owns the cache.
class SpriteRasterCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 96u << 20;

    // The atlas must outlive the cache.
    explicit SpriteRasterCache(const SvgSpriteAtlas& atlas,
                               std::size_t byteBudget = DEFAULT_BUDGET);
    explicit SpriteRasterCache(SvgSpriteAtlas&& atlas,
                               std::size_t byteBudget = DEFAULT_BUDGET) = delete;

    // From now on pictures are rasterised by this many threads (at least one) and never waited
    // for. Jobs in flight when the cache dies are dropped or finished, never delivered.
    void StartWorkers(int threads);
    bool HasWorkers() const { return workers != nullptr; }

    // The sprite rasterised with its natural proportions at (at least) `scale` times its natural
    // size, or nullptr when it is unknown or its file cannot be read (reported once per sprite).
    // With workers, a picture not ready yet is asked for and the nearest size of the sprite made
    // so far is returned instead (nullptr when there is none). The picture stays valid until the
    // next Get, Collect or Settle.
    const PixelImage* Get(const std::string& name, double scale);
    // Whether Get would return the exact picture for this scale now.
    bool Ready(const std::string& name, double scale);
    // Asks for the picture ahead of its first drawing (the workers make it after the pictures
    // on screen); rasterised at once without workers.
    void Warm(const std::string& name, double scale);

    // Brings the pictures the workers finished into the cache. Returns how many landed.
    std::size_t Collect();
    // Waits for every picture asked so far and brings it in (screenshots, tests).
    void Settle();
    // Waits for the workers to finish every picture asked so far, leaving them out of the cache
    // until the next Collect.
    void WaitForWorkers();
    // Pictures asked of the workers and not collected yet.
    std::size_t Pending() const { return asked.size(); }
    // The sprites whose pictures landed since the last call.
    std::set<std::string> TakeLanded() { return std::exchange(landed, {}); }
    // How many pictures were rasterised or asked for since the cache was made.
    std::size_t RasterisedCount() const { return rasterised; }

    // The scale Get rasterises at for a requested one: never smaller, at most 9 % larger, and
    // capped so the picture stays within MAX_RASTER pixels a side.
    static double RasterScale(double requested, Vec2 naturalSize);

    static constexpr int MAX_RASTER = 4096;

    const SvgSpriteAtlas& Atlas() const { return atlas; }
    std::size_t CachedBytes() const { return pictures.Cost(); }
    std::size_t CachedCount() const { return pictures.Size(); }

private:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // The picture's size and key for a scale, or false for an unknown sprite or a bad scale.
    bool Resolve(const std::string& name, double scale, const SvgSpriteAtlas::Entry*& entry,
                 Size& size, std::string& key);
    std::shared_ptr<const std::vector<char>> FileOf(const std::string& name,
                                                    const std::filesystem::path& file);
    // Makes or asks for the picture; returns it when it was made here.
    const PixelImage* Make(const std::string& name, const SvgSpriteAtlas::Entry& entry, Size size,
                           const std::string& key, bool urgent);
    const PixelImage* Store(const std::string& name, const std::string& key, PixelImage picture,
                            const std::string& error, const SvgSpriteAtlas::Entry& entry,
                            Size size);
    // The made picture of the sprite closest in width to `size`: the smallest at least as wide,
    // else the widest.
    const PixelImage* Nearest(const std::string& name, Size size);
    void Land(std::vector<RasterWorkers::Done> done);

    const SvgSpriteAtlas& atlas;
    LruCache<std::string, PixelImage> pictures;
    std::map<std::string, std::shared_ptr<const std::vector<char>>> files;
    std::map<std::string, bool> reported;
    // The sizes made of each sprite (some may have left the cache since).
    std::map<std::string, std::vector<std::pair<Size, std::string>>> sizes;
    std::set<std::string> asked;
    std::set<std::string> landed;
    std::size_t rasterised = 0;
    // Last, so that its threads stop before anything they could hand back to goes.
    std::unique_ptr<RasterWorkers> workers;
};

} // namespace tavik
