/*
 * Draws one busy list twice, on the GPU and on an offscreen CPU target, and checks that the two
 * pictures are nearly the same. Small builders fill single commands, and Everything strings them
 * together with the sprites of the loaded atlas. The test gives that list and the same two colours
 * to two renderers that share the atlas and the fonts, then compares the pixels read back. Where
 * no GPU picture can be made, it is skipped with the reason.
 */
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextureCanvas.h"
#include "tests/platform/sdl/GpuPicture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// The 1080 by 1920 logical space fits at half size, 540 pixels wide, which leaves a bar of 30
// pixels on each side for the backdrops to fill.
constexpr int WIDTH = 600;
constexpr int HEIGHT = 960;

DrawCommand Rect(float x, float y, float w, float h, Color color, float rotation = 0) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.rect = {x, y, w, h};
    command.color = color;
    command.rotation = rotation;
    return command;
}

DrawCommand Picture(const std::string& sprite, float x, float y, float w, float h,
                    Color color = Color::White(), float rotation = 0) {
    DrawCommand command = Rect(x, y, w, h, color, rotation);
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = sprite;
    return command;
}

DrawCommand Words(const std::string& text, float x, float y, float size, Color color,
                  float rotation = 0) {
    // The box is 700 wide and 1.3 font sizes high whatever the text, so 62.4 for size 48. Turned
    // text swings around the centre of this box, so changing it moves the letters.
    DrawCommand command = Rect(x, y, 700, size * 1.3f, color, rotation);
    command.kind = DrawCommand::Kind::Text;
    command.text = text;
    command.fontSize = size;
    return command;
}

// A screen's worth of everything the renderer draws: a gradient sky into the letterbox bars,
// every sprite of the atlas (sliced ones stretched), turned and tinted pictures, text with
// accents, a clipped panel and a dimming layer.
DrawList Everything(const SvgSpriteAtlas& atlas) {
    DrawList list;
    for (int band = 0; band < 24; ++band) {
        // Bands step by 80 but are 81 high, so neighbours overlap by a unit and no seam shows
        // between them. 24 bands reach the bottom at 1920, and dividing by 23 gives the last one
        // exactly the end colour.
        DrawCommand sky = Rect(0, band * 80.0f, 1080, 81,
                               Color::Lerp(Color::FromBytes(168, 216, 245),
                                           Color::FromBytes(40, 98, 156), band / 23.0f));
        sky.fillsLetterbox = true;
        list.push_back(sky);
    }
    int i = 0;
    for (const auto& [name, entry] : atlas.All()) {
        // Nine sprites a row, 115 units apart: number 10 has column 1 and, by integer division,
        // row 1, so it lands at (135, 135).
        const float x = 20 + (i % 9) * 115.0f;
        const float y = 20 + (i / 9) * 115.0f;
        const bool sliced = entry.info.border.left > 0 || entry.info.border.top > 0;
        list.push_back(Picture(name, x, y, sliced ? 110 : 100, sliced ? 60 : 100));
        ++i;
    }
    list.push_back(Picture("ring", 100, 1300, 260, 260, Color::White(), 30));
    list.push_back(Picture("heart", 420, 1300, 200, 200, Color::FromBytes(255, 120, 120, 160)));
    list.push_back(Picture("card", 650, 1250, 380, 300, Color::FromBytes(60, 136, 189)));
    list.push_back(Words("Niveau 12 — « Élève » où ça ?", 40, 1600, 64, Color::White()));
    list.push_back(Words("Œuvre ŒÇÀÉÈ", 80, 1720, 48, Color::FromBytes(20, 40, 60), -12));
    DrawCommand clipped = Picture("ring", 800, 1600, 300, 300);
    // Qualified because the helper function Rect above hides the type of that name. The clip keeps
    // a 150-unit square of the 300-unit ring.
    clipped.clip = ::tavik::Rect{820, 1620, 150, 150};
    list.push_back(clipped);
    list.push_back(Rect(700, 1700, 200, 100, Color::FromBytes(255, 200, 0, 200), 20));
    DrawCommand dim = Rect(0, 0, 1080, 1920, Color::Black().WithAlpha(0.25f));
    dim.fillsLetterbox = true;
    list.push_back(dim);
    return list;
}

TEST(AcceleratedCanvasTest, TheGpuDrawsTheSamePictureAsTheCpu) {
    testing::GpuPicture gpu(WIDTH, HEIGHT);
    if (!gpu.Ready()) {
        GTEST_SKIP() << gpu.Why();
    }
    const SvgSpriteAtlas atlas =
        SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/sprites");
    FontLibrary fonts(FindFontFile());
    const DrawList list = Everything(atlas);

    OffscreenTarget cpu(WIDTH, HEIGHT);
    DrawListRenderer cpuDrawer(atlas, fonts);
    cpuDrawer.Render(cpu.Canvas(), list, Color::Black(), Color::FromBytes(30, 30, 30));
    DrawListRenderer gpuDrawer(atlas, fonts);
    const std::vector<Uint32> drawn =
        gpu.Draw(gpuDrawer, list, Color::Black(), Color::FromBytes(30, 30, 30));

    const std::vector<Uint32> expected = testing::PixelsOf(cpu);
    const auto difference = testing::PictureDifference::Between(expected, drawn);
    // A set TAVIK_KEEP_PICTURES saves both pictures even when they match.
    if (!difference.Small() || std::getenv("TAVIK_KEEP_PICTURES") != nullptr) {
        const auto folder = std::filesystem::temp_directory_path();
        testing::SavePicture(expected, WIDTH, HEIGHT, (folder / "tavik-cpu.png").string());
        testing::SavePicture(drawn, WIDTH, HEIGHT, (folder / "tavik-gpu.png").string());
    }
    EXPECT_TRUE(difference.Small())
        << "mean difference " << difference.meanChannel << " per channel, "
        << difference.farShare * 100 << " % of pixels far apart (pictures in "
        << std::filesystem::temp_directory_path() << "/tavik-cpu.png and -gpu.png)";
    // The comparison is of two pictures, not two empty canvases.
    EXPECT_GT(gpuDrawer.Sprites().CachedCount(), atlas.All().size() / 2);
}

} // namespace
} // namespace tavik
