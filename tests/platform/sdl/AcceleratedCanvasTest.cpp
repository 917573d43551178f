#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TextureCanvas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace tavik {
namespace {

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
        DrawCommand sky = Rect(0, band * 80.0f, 1080, 81,
                               Color::Lerp(Color::FromBytes(168, 216, 245),
                                           Color::FromBytes(40, 98, 156), band / 23.0f));
        sky.fillsLetterbox = true;
        list.push_back(sky);
    }
    int i = 0;
    for (const auto& [name, entry] : atlas.All()) {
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
    clipped.clip = ::tavik::Rect{820, 1620, 150, 150};
    list.push_back(clipped);
    list.push_back(Rect(700, 1700, 200, 100, Color::FromBytes(255, 200, 0, 200), 20));
    DrawCommand dim = Rect(0, 0, 1080, 1920, Color::Black().WithAlpha(0.25f));
    dim.fillsLetterbox = true;
    list.push_back(dim);
    return list;
}

class AcceleratedCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No display needed: SDL's offscreen driver makes GL contexts through EGL.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video driver: " << SDL_GetError();
        }
        videoStarted = true;
        window.reset(SDL_CreateWindow("test", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
        if (window) {
            renderer.reset(SDL_CreateRenderer(
                window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        }
        if (!renderer || !TextureCanvas::Accelerated(renderer.get())) {
            GTEST_SKIP() << "no GL driver to draw with (" << SDL_GetError()
                         << "): the GPU picture is not compared; scripts/deps installs Mesa's";
        }
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT));
        ASSERT_TRUE(target) << SDL_GetError();
    }

    void TearDown() override {
        target.reset();
        renderer.reset();
        window.reset();
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // The GPU's picture, as 0xRRGGBBAA pixels with the alpha set (the CPU target's form).
    std::vector<Uint32> DrawOnGpu(DrawListRenderer& drawer, const DrawList& list) {
        SDL_SetRenderTarget(renderer.get(), target.get());
        TextureCanvas canvas(renderer.get());
        drawer.Render(canvas, list, Color::Black(), Color::FromBytes(30, 30, 30));
        std::vector<Uint32> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT);
        const SDL_Rect whole{0, 0, WIDTH, HEIGHT};
        EXPECT_EQ(SDL_RenderReadPixels(renderer.get(), &whole, SDL_PIXELFORMAT_ARGB8888,
                                       pixels.data(), WIDTH * 4),
                  0)
            << SDL_GetError();
        for (Uint32& pixel : pixels) {
            pixel = (pixel << 8) | 0xffu;
        }
        return pixels;
    }

    static void SavePng(const std::vector<Uint32>& pixels, const std::string& file) {
        SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA8888));
        for (int y = 0; y < HEIGHT; ++y) {
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                        pixels.data() + static_cast<std::size_t>(y) * WIDTH, WIDTH * 4);
        }
        IMG_SavePNG(surface.get(), file.c_str());
    }

    bool videoStarted = false;
    WindowPtr window;
    RendererPtr renderer;
    TexturePtr target;
};

TEST_F(AcceleratedCanvasTest, TheGpuDrawsTheSamePictureAsTheCpu) {
    const SvgSpriteAtlas atlas =
        SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/sprites");
    FontLibrary fonts(FindFontFile());
    const DrawList list = Everything(atlas);

    OffscreenTarget cpu(WIDTH, HEIGHT);
    DrawListRenderer cpuDrawer(atlas, fonts);
    cpuDrawer.Render(cpu.Canvas(), list, Color::Black(), Color::FromBytes(30, 30, 30));
    DrawListRenderer gpuDrawer(atlas, fonts);
    const std::vector<Uint32> gpu = DrawOnGpu(gpuDrawer, list);

    // Edges of turned shapes and the rounding of tints may differ by a little; a missing,
    // misplaced, mistinted or unblended piece differs by much over many pixels.
    double total = 0;
    int far = 0;
    std::vector<Uint32> cpuPixels(gpu.size());
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Uint32 a = cpu.PixelAt(x, y);
            const Uint32 b = gpu[static_cast<std::size_t>(y) * WIDTH + x];
            cpuPixels[static_cast<std::size_t>(y) * WIDTH + x] = a;
            int worst = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                const int d = std::abs(static_cast<int>((a >> shift) & 255) -
                                       static_cast<int>((b >> shift) & 255));
                total += d;
                worst = std::max(worst, d);
            }
            far += worst > 48;
        }
    }
    const double pixels = static_cast<double>(WIDTH) * HEIGHT;
    const double meanDifference = total / (3 * pixels);
    const double farShare = far / pixels;
    const bool same = meanDifference < 1.0 && farShare < 0.002;
    std::cout << "mean difference " << meanDifference << " per channel, " << farShare * 100
              << " % of pixels far apart\n";
    if (!same || std::getenv("TAVIK_KEEP_PICTURES") != nullptr) {
        const auto folder = std::filesystem::temp_directory_path();
        SavePng(cpuPixels, (folder / "tavik-cpu.png").string());
        SavePng(gpu, (folder / "tavik-gpu.png").string());
    }
    EXPECT_TRUE(same) << "mean difference " << meanDifference << " per channel, " << farShare * 100
                      << " % of pixels far apart (pictures in "
                      << std::filesystem::temp_directory_path() << "/tavik-cpu.png and -gpu.png)";
    // The comparison is of two pictures, not two empty canvases.
    EXPECT_GT(gpuDrawer.Sprites().CachedCount(), atlas.All().size() / 2);
}

} // namespace
} // namespace tavik
