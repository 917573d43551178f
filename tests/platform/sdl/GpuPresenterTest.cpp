#include "platform/sdl/GpuPresenter.h"

#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "tests/platform/sdl/GpuPicture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavik {
namespace {

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

DrawCommand Command(DrawCommand::Kind kind, float x, float y, float w, float h, Color color) {
    DrawCommand command;
    command.kind = kind;
    command.rect = {x, y, w, h};
    command.color = color;
    return command;
}

DrawCommand Picture(const std::string& sprite, float x, float y, float size, float rotation = 0) {
    DrawCommand command = Command(DrawCommand::Kind::Sprite, x, y, size, size, Color::White());
    command.sprite = sprite;
    command.rotation = rotation;
    return command;
}

DrawCommand Words(const std::string& text, float x, float y) {
    DrawCommand command =
        Command(DrawCommand::Kind::Text, x, y, 600, 80, Color::FromBytes(20, 40, 60));
    command.text = text;
    command.fontSize = 60;
    return command;
}

// A screen, then the small changes of a game's frames on it: a sprite moving, a turned one, a
// counter's text changing, a panel going, a dimming layer coming.
std::vector<DrawList> Frames() {
    DrawCommand sky =
        Command(DrawCommand::Kind::Rect, 0, 0, 1080, 1920, Color::FromBytes(168, 216, 245));
    sky.fillsLetterbox = true;
    const DrawCommand panel =
        Command(DrawCommand::Kind::Rect, 100, 900, 880, 500, Color::FromBytes(255, 255, 255, 200));
    DrawList first{sky, panel, Picture("heart", 100, 100, 200), Picture("ring", 600, 300, 300),
                   Words("Niveau 3", 200, 1000)};
    std::vector<DrawList> frames{first};
    DrawList moved = first;
    moved[2].rect.x += 40;
    frames.push_back(moved);
    DrawList turned = moved;
    turned[3].rotation = 25;
    frames.push_back(turned);
    DrawList counted = turned;
    counted[4].text = "Niveau 4 — « Élève »";
    frames.push_back(counted);
    DrawList panelGone = counted;
    panelGone.erase(panelGone.begin() + 1);
    frames.push_back(panelGone);
    DrawList dimmed = panelGone;
    dimmed.push_back(
        Command(DrawCommand::Kind::Rect, 0, 1400, 1080, 520, Color::Black().WithAlpha(0.4f)));
    frames.push_back(dimmed);
    frames.push_back(dimmed);
    return frames;
}

// Frames drawn only where they changed, on the window straight or through the kept texture,
// show what the CPU draws; pictures already drawn are not uploaded again (only the new text run
// is), and a frame with nothing changed draws nothing at all.
TEST(GpuPresenterTest, FramesRedrawnWhereTheyChangedShowWhatTheCpuDraws) {
    for (const auto keeping : {GpuPresenter::Keeping::Found, GpuPresenter::Keeping::Texture}) {
        const bool texture = keeping == GpuPresenter::Keeping::Texture;
        SCOPED_TRACE(texture ? "on the kept texture" : "as found");
#if defined(__SANITIZE_ADDRESS__)
        // Mesa keeps some of what it allocates while it draws and presents, and is unloaded
        // before the leak checker could name it for a suppression.
        __lsan::ScopedDisabler mesaDrawsAndPresentsHere;
#endif
        testing::GpuPicture gpu(WIDTH, HEIGHT);
        if (!gpu.Ready()) {
            GTEST_SKIP() << gpu.Why();
        }
        const SvgSpriteAtlas atlas =
            SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/sprites");
        FontLibrary fonts(FindFontFile());
        OffscreenTarget cpu(WIDTH, HEIGHT);
        DrawListRenderer cpuDrawer(atlas, fonts);
        DrawListRenderer gpuDrawer(atlas, fonts);
#if defined(__SANITIZE_ADDRESS__)
        // Mesa keeps what it makes for its pipelines until it is unloaded (see GpuPicture).
        __lsan::ScopedDisabler mesaDrawsHere;
#endif
        GpuPresenter presenter(gpu.Renderer(), keeping);
        const std::vector<DrawList> frames = Frames();
        // Textures made by each frame after the first.
        const std::vector<std::uint64_t> newTextures{0, 0, 1, 0, 0, 0};
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const bool cpuDrew = !cpuDrawer.RenderChanges(cpu.Canvas(), frames[i]).empty();
            const GpuPresenter::Frame frame = presenter.Begin();
            EXPECT_EQ(frame.lost, i == 0) << "frame " << i;
            const TextureCanvas::Traffic before = frame.canvas.Sent();
            const bool drew = !gpuDrawer.RenderChanges(frame.canvas, frames[i]).empty();
            presenter.End(drew, false);
            EXPECT_EQ(drew, cpuDrew) << "frame " << i;
            if (i > 0) {
                EXPECT_EQ(frame.canvas.Sent().texturesMade - before.texturesMade,
                          newTextures[i - 1])
                    << "frame " << i;
            }
            if (i + 1 == frames.size()) {
                EXPECT_FALSE(drew);
                EXPECT_EQ(frame.canvas.Sent().draws, before.draws);
            }
            const std::vector<Uint32> expected = testing::PixelsOf(cpu);
            const std::vector<Uint32> shown = gpu.ReadWindow();
            const auto difference = testing::PictureDifference::Between(expected, shown);
            const std::string name = std::string("tavik-presented-") +
                                     (texture ? "texture-" : "found-") + std::to_string(i);
            if (!difference.Small() || std::getenv("TAVIK_KEEP_PICTURES") != nullptr) {
                const auto folder = std::filesystem::temp_directory_path();
                testing::SavePicture(expected, WIDTH, HEIGHT,
                                     (folder / (name + "-cpu.png")).string());
                testing::SavePicture(shown, WIDTH, HEIGHT, (folder / (name + "-gpu.png")).string());
            }
            EXPECT_TRUE(difference.Small())
                << name << ": mean difference " << difference.meanChannel << " per channel, "
                << difference.farShare * 100 << " % of pixels far apart";
        }
        if (texture) {
            EXPECT_FALSE(presenter.DrawsOnWindow());
        }
    }
}

} // namespace
} // namespace tavik
