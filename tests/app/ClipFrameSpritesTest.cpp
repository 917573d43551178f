/*
 * Checks that the frames of the mood clips can be found and drawn as sprites. It loads the sprite
 * atlas, adds the clip frames to it, then asks the clip handler for its folders and clips and
 * rasterises each frame listed there.
 */
#include "app/ClipFrameSprites.h"

#include "platform/LogCapture.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "presentation/FolderClipFrames.h"
#include "presentation/VideoClipHandler.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tavik {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";

// The frames the mood clips play, as the handler lists them, are sprites the renderer can draw.
TEST(ClipFrameSpritesTest, EveryFrameOfEveryClipIsASpriteThatDraws) {
    LogCapture log;
    SvgSpriteAtlas atlas = SvgSpriteAtlas::Load(ASSETS / "sprites");
    // Taken before the frames are added, so the comparison below shows that each added frame made
    // a new entry and replaced none.
    const std::size_t indexed = atlas.All().size();
    const FolderClipFrames frames(ASSETS / "miniclips");
    const int added = AddClipFrameSprites(atlas, frames);
    EXPECT_EQ(atlas.All().size(), indexed + static_cast<std::size_t>(added));

    SpriteRasterCache cache(atlas);
    int checked = 0;
    for (const int memory : {512, 4096}) {
        const std::string folder = VideoClipHandler::ResourceFolder(memory);
        for (const auto& clip : VideoClipHandler::DefaultClips()) {
            const auto names = frames.FramesIn(folder + clip.name);
            ASSERT_FALSE(names.empty()) << folder << clip.name;
            for (const std::string& name : names) {
                const SpriteInfo* info = atlas.Find(name);
                ASSERT_NE(info, nullptr) << name;
                EXPECT_EQ(info->size.x, FolderClipFrames::FRAME_SIZE) << name;
                // At scale 0.5 the picture must be half of FRAME_SIZE wide.
                const PixelImage* picture = cache.Get(name, 0.5);
                ASSERT_NE(picture, nullptr) << name;
                EXPECT_EQ(picture->width, FolderClipFrames::FRAME_SIZE / 2) << name;
                ++checked;
            }
        }
    }
    // Equal counts mean that no added frame lies outside the clips and folders visited here.
    EXPECT_EQ(checked, added);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

} // namespace
} // namespace tavik
