#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace tavik {

// A picture in memory, ready to be drawn by the software canvas: 32-bit pixels 0xAARRGGBB with
// the colour premultiplied by alpha (so blending is one multiply per channel), rows packed.
struct PixelImage {
    int width = 0;
    int height = 0;
    // Names the picture for the caches of a GPU canvas; 0 = not kept there.
    std::uint64_t id = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A coverage mask (text): one byte a pixel, 0 transparent to 255 covered, rows packed.
struct MaskImage {
    int width = 0;
    int height = 0;
    std::uint64_t id = 0;
    std::vector<std::uint8_t> coverage;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// A picture id never given before (never 0).
inline std::uint64_t NewPictureId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace tavik
