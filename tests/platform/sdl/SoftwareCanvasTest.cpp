#include "platform/sdl/SoftwareCanvas.h"

#include "platform/sdl/PixelImage.h"

#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

namespace tavik {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A mask placed just under half a pixel from the left edge: in floats, x + width rounds one
// column further than the mask reaches, and that column must stay untouched.
TEST(SoftwareCanvas, AMaskCoversItsOwnColumnsWhereverItsCornerRounds) {
    constexpr int width = 35;
    constexpr int height = 3;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface, nullptr);
    SoftwareCanvas canvas(surface.get());
    canvas.Clear(Color{0, 0, 0, 1});
    MaskImage mask;
    mask.width = width;
    mask.height = height;
    mask.coverage.assign(static_cast<std::size_t>(width * height), 255);

    const float x = 0.49999997f;
    ASSERT_EQ(std::lround(x), 0);
    ASSERT_EQ(std::lround(x + static_cast<float>(width)), width + 1);
    canvas.DrawMask(mask, x, 1, Color{1, 1, 1, 1});

    const auto pixel = [&](int px, int py) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + py * surface->pitch);
        return row[px] & 0xFFFFFFu;
    };
    for (int py = 1; py <= height; ++py) {
        EXPECT_EQ(pixel(0, py), 0xFFFFFFu) << "row " << py;
        EXPECT_EQ(pixel(width - 1, py), 0xFFFFFFu) << "row " << py;
        EXPECT_EQ(pixel(width, py), 0u) << "row " << py;
    }
    EXPECT_EQ(pixel(0, 0), 0u);
    EXPECT_EQ(pixel(0, height + 1), 0u);
}

} // namespace
} // namespace tavik
