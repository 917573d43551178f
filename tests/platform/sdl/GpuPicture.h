#pragma once

#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL_image.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tavik::testing {

// A render target of SDL's accelerated renderer for the CPU/GPU picture comparisons, made
// through SDL's offscreen video driver (Mesa's EGL) so that no display is needed. Where no
// OpenGL driver can be had it is not Ready, and Why says so. Also used by the app's tests.
class GpuPicture {
public:
    GpuPicture(int width, int height) : width(width), height(height) {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa keeps some of what it allocates for the life of the process, and is unloaded
        // before the leak checker runs, which then cannot name it for a suppression.
        __lsan::ScopedDisabler mesaStartsHere;
#endif
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = std::string("no video driver: ") + SDL_GetError();
            return;
        }
        videoStarted = true;
        window.reset(SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        if (window) {
            renderer.reset(SDL_CreateRenderer(
                window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        }
        if (renderer && TextureCanvas::Accelerated(renderer.get())) {
            target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height));
        }
        if (!target) {
            why = std::string("no OpenGL driver to draw with (") + SDL_GetError() +
                  "): the GPU picture is not compared; scripts/deps installs Mesa's";
        }
    }

    ~GpuPicture() {
        target.reset();
        renderer.reset();
        window.reset();
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    GpuPicture(const GpuPicture&) = delete;
    GpuPicture& operator=(const GpuPicture&) = delete;

    bool Ready() const {
        return target != nullptr;
    }
    const std::string& Why() const {
        return why;
    }

    SDL_Renderer* Renderer() const {
        return renderer.get();
    }

    // What the window shows, in the same form as Draw's.
    std::vector<Uint32> ReadWindow() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler mesaReadsHere;
#endif
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return Read();
    }

    // The list drawn whole by the GPU, as 0xRRGGBBAA pixels with the alpha set (the form of
    // OffscreenTarget::PixelAt).
    std::vector<Uint32> Draw(DrawListRenderer& drawer, const DrawList& list, Color background,
                             Color bars) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler mesaDrawsHere;
#endif
        SDL_SetRenderTarget(renderer.get(), target.get());
        TextureCanvas canvas(renderer.get());
        drawer.Render(canvas, list, background, bars);
        return Read();
    }

    const int width;
    const int height;

private:
    // The renderer's current target, 0xRRGGBBAA with the alpha set.
    std::vector<Uint32> Read() {
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderReadPixels(renderer.get(), &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4);
        for (Uint32& pixel : pixels) {
            pixel = (pixel << 8) | 0xffu;
        }
        return pixels;
    }

    bool videoStarted = false;
    std::string why;
    WindowPtr window;
    RendererPtr renderer;
    TexturePtr target;
};

// How far two pictures of the same size (0xRRGGBBAA pixels) are apart: the mean difference of a
// colour channel, and the share of pixels with a channel more than FAR apart.
struct PictureDifference {
    static constexpr int FAR = 48;

    double meanChannel = 0;
    double farShare = 0;

    static PictureDifference Between(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        PictureDifference difference;
        if (a.size() != b.size() || a.empty()) {
            difference.meanChannel = difference.farShare = 1e9;
            return difference;
        }
        double total = 0;
        std::size_t far = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int worst = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                const int d = std::abs(static_cast<int>((a[i] >> shift) & 255) -
                                       static_cast<int>((b[i] >> shift) & 255));
                total += d;
                worst = std::max(worst, d);
            }
            far += worst > FAR;
        }
        difference.meanChannel = total / (3.0 * static_cast<double>(a.size()));
        difference.farShare = static_cast<double>(far) / static_cast<double>(a.size());
        return difference;
    }

    // Edges of turned shapes and the rounding of tints differ by a little; a missing,
    // misplaced, mistinted or unblended piece differs by much over many pixels.
    bool Small() const { return meanChannel < 1.0 && farShare < 0.002; }
};

// The CPU picture's pixels in the same form.
inline std::vector<Uint32> PixelsOf(const OffscreenTarget& target) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(target.Width()) * target.Height());
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            pixels[static_cast<std::size_t>(y) * target.Width() + x] = target.PixelAt(x, y);
        }
    }
    return pixels;
}

// Writes 0xRRGGBBAA pixels as a PNG file (to look at a failed comparison).
inline void SavePicture(const std::vector<Uint32>& pixels, int width, int height,
                        const std::string& file) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
    if (!surface) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width) * 4);
    }
    IMG_SavePNG(surface.get(), file.c_str());
}

} // namespace tavik::testing
