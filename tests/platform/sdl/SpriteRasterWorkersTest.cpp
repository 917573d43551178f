/*
 * Exercises drawing sprites on worker threads, first through the cache and then with RasterWorkers
 * alone. With workers started, Get does not wait: it queues the missing picture and returns
 * another size of the same sprite, or nullptr. A finished picture stays outside the cache until
 * the owner calls Collect, or Settle, which waits and collects. The tests therefore follow the
 * order ask, wait, collect, read, and also destroy both classes with work still queued.
 */
#include "platform/LogCapture.h"
#include "platform/sdl/RasterWorkers.h"
#include "platform/sdl/SpriteRasterCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace tavik {
namespace {

const std::filesystem::path SPRITES =
    std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sprites";

class SpriteRasterWorkersTest : public ::testing::Test {
protected:
    SpriteRasterWorkersTest() : atlas(SvgSpriteAtlas::Load(SPRITES)), cache(atlas) {
        cache.StartWorkers(2);
    }

    // Declared before the cache, which is built from it; members are destroyed in reverse, so the
    // cache and its workers go first.
    SvgSpriteAtlas atlas;
    SpriteRasterCache cache;
};

TEST_F(SpriteRasterWorkersTest, APictureLandsOnlyWhenCollectedOnTheOwnersThread) {
    // The ring is 200 x 200: nothing is made yet, so nothing stands in.
    EXPECT_EQ(cache.Get("ring", 1.0), nullptr);
    EXPECT_EQ(cache.Pending(), 1u);
    EXPECT_EQ(cache.Get("ring", 1.0), nullptr);
    // Already 1 with nothing collected: the count rises when a picture is asked for, so the check
    // does not depend on how fast the workers are.
    EXPECT_EQ(cache.RasterisedCount(), 1u) << "asked twice for the same picture";

    // Waits for the drawing only and moves nothing into the cache, which is what the next two
    // checks rely on.
    cache.WaitForWorkers();
    EXPECT_FALSE(cache.Ready("ring", 1.0)) << "a finished picture joined the cache by itself";
    EXPECT_EQ(cache.CachedCount(), 0u);

    EXPECT_EQ(cache.Collect(), 1u);
    EXPECT_TRUE(cache.Ready("ring", 1.0));
    EXPECT_EQ(cache.Pending(), 0u);
    // Landed sprites are given by name, without a scale, and taking them empties the set.
    EXPECT_EQ(cache.TakeLanded(), std::set<std::string>{"ring"});
    EXPECT_TRUE(cache.TakeLanded().empty());
    const PixelImage* ring = cache.Get("ring", 1.0);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->width, 200);
}

TEST_F(SpriteRasterWorkersTest, APictureNotReadyIsDrawnFromTheNearestSizeMade) {
    // Made: 100 and 400 pixels wide.
    cache.Warm("ring", 0.5);
    cache.Warm("ring", 2.0);
    cache.Settle();
    struct Case {
        double scale;
        int standIn;
    };
    // The widths wanted are 200, 50, 800 and 400. For 200 the 100 is too small, so 400 serves; for
    // 50 both are large enough and 100 is the smaller.
    const Case cases[] = {
        {1.0, 400},  // the smallest at least as large
        {0.25, 100}, // idem
        {4.0, 400},  // none as large: the largest
        {2.0, 400},  // ready: itself
    };
    // Nothing is collected between the cases, so a picture asked for by one cannot stand in for
    // the next. The first three stay pending; the last was ready and asks for nothing.
    for (const Case& c : cases) {
        const PixelImage* drawn = cache.Get("ring", c.scale);
        ASSERT_NE(drawn, nullptr) << c.scale;
        EXPECT_EQ(drawn->width, c.standIn) << c.scale;
    }
    // The exact pictures were asked for meanwhile and replace the stand-ins once they land.
    EXPECT_EQ(cache.Pending(), 3u);
    cache.Settle();
    EXPECT_EQ(cache.Get("ring", 1.0)->width, 200);
    EXPECT_EQ(cache.Get("ring", 4.0)->width, 800);
}

TEST_F(SpriteRasterWorkersTest, UnknownSpritesAndUnreadableFilesAreNotAskedAgain) {
    const auto folder = std::filesystem::temp_directory_path() / "tavik-raster-workers";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "broken.svg") << "<svg nope";
    LogCapture log;
    SvgSpriteAtlas broken;
    broken.Add("broken", {{{10, 10}, {}, {}}, folder / "broken.svg"});
    SpriteRasterCache brokenCache(broken);
    brokenCache.StartWorkers(1);
    EXPECT_EQ(brokenCache.Get("broken", 1.0), nullptr);
    brokenCache.Settle();
    // Another scale on purpose: the failure is remembered for the sprite, not for the one size
    // that failed.
    EXPECT_EQ(brokenCache.Get("broken", 2.0), nullptr);
    EXPECT_EQ(brokenCache.Pending(), 0u) << "a file that cannot be drawn was asked for again";
    // A name the atlas lacks is refused at once, without a job.
    EXPECT_EQ(brokenCache.Get("missing", 1.0), nullptr);
    EXPECT_EQ(brokenCache.Pending(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u) << "one line for each sprite";
    std::filesystem::remove_all(folder);
}

TEST(RasterWorkersTest, StoppingWithJobsInFlightDropsTheRestAndJoins) {
    std::ifstream file(SPRITES / "ring.svg", std::ios::binary);
    // Jobs share these bytes through the pointer, so forty of them do not copy the file forty
    // times.
    auto bytes = std::make_shared<const std::vector<char>>(std::istreambuf_iterator<char>(file),
                                                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes->empty());
    {
        RasterWorkers workers(2);
        for (int i = 0; i < 40; ++i) {
            // Pictures of 1500 x 1500 keep two workers busy long enough for jobs to remain when
            // the scope ends.
            workers.Submit({"ring" + std::to_string(i), "ring", bytes, 1500, 1500}, false);
        }
        EXPECT_GT(workers.Outstanding(), 0u);
        // Leaves with most jobs queued and two running: the destructor must not wait for the
        // queue nor let a worker touch what is gone (checked under the sanitizers).
    }
    RasterWorkers workers(1);
    workers.Submit({"late", "ring", bytes, 20, 20}, false);
    workers.Submit({"urgent", "ring", bytes, 10, 10}, true);
    workers.WaitIdle();
    const auto done = workers.TakeDone();
    ASSERT_EQ(done.size(), 2u);
    for (const auto& finished : done) {
        // Each result carries its own job, so sizes can be compared whatever order the two
        // finished in.
        EXPECT_EQ(finished.picture.width, finished.job.width) << finished.job.key;
        EXPECT_TRUE(finished.error.empty()) << finished.error;
    }
    EXPECT_EQ(workers.Outstanding(), 0u);
}

TEST(RasterWorkersTest, ACacheDiesCleanlyWithPicturesAsked) {
    const SvgSpriteAtlas atlas = SvgSpriteAtlas::Load(SPRITES);
    auto cache = std::make_unique<SpriteRasterCache>(atlas);
    cache->StartWorkers(2);
    for (const auto& [name, entry] : atlas.All()) {
        cache->Warm(name, 8.0);
    }
    // Finished or not, a picture counts as pending until it is collected, and nothing collects
    // here.
    EXPECT_EQ(cache->Pending(), atlas.All().size());
    cache.reset();
}

} // namespace
} // namespace tavik
