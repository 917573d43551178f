/*
 * A frame runs from Begin, which chooses the render target and hands out the canvas, to End, which
 * copies the kept texture over the window if there is one and presents. While `frame` is null, the
 * target is the window itself, as SDL takes a null target to mean that. Begin makes the choice
 * anew when the output size differs from the stored one; that size starts at 0 x 0, so the first
 * real size triggers it too.
 */
#include "platform/sdl/GpuPresenter.h"

#include "platform/Log.h"

#include <cstdint>

namespace tavik {

GpuPresenter::GpuPresenter(SDL_Renderer* renderer, Keeping keeping)
    : renderer(renderer), keeping(keeping), canvas(renderer) {}

bool GpuPresenter::BackBufferKeepsPicture() {
    // A swap chain hands back another buffer after a present, holding an older frame or
    // nothing: three different shades read back as drawn rule that out.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect corner{0, 0, 1, 1};
    for (const std::uint8_t shade : {40, 120, 200}) {
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
        SDL_RenderFillRect(renderer, &corner);
        SDL_RenderPresent(renderer);
        std::uint32_t pixel = 0;
        // One pixel of four bytes is read, hence the pitch of 4. Its low byte is blue; the three
        // channels were drawn equal, so that byte stands for the shade.
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0 ||
            (pixel & 0xffu) != shade) {
            return false;
        }
    }
    return true;
}

GpuPresenter::Frame GpuPresenter::Begin() {
    int outputWidth = 0, outputHeight = 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    bool lost = false;
    if (outputWidth != width || outputHeight != height) {
        width = outputWidth;
        height = outputHeight;
        // The caller must redraw everything: the probe paints over the corner pixel, and a new
        // texture has no defined content.
        lost = true;
        const bool wasOnWindow = onWindow;
        // With Keeping::Texture the test stops at its first half, so no probe frames are
        // presented.
        onWindow = keeping == Keeping::Found && BackBufferKeepsPicture();
        if (onWindow) {
            frame.reset();
        } else {
            frame.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height));
            // The frame is opaque: copied over the window's picture, not blended with it.
            SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        }
        if (onWindow != wasOnWindow) {
            Log::Info(onWindow ? "[Window] The window keeps its picture between frames: the "
                                 "GPU draws the changes straight into it"
                               : "[Window] The GPU draws on a kept picture, copied to the "
                                 "window for each frame");
        }
    }
    // This must follow the choice above, because the probe leaves the window as the target.
    SDL_SetRenderTarget(renderer, frame.get());
    canvas.BeginFrame(onWindow);
    return {canvas, lost};
}

void GpuPresenter::End(bool drew, bool windowLost) {
    if (!drew && !windowLost) {
        // Nothing changed: the window keeps what it shows.
        return;
    }
    if (frame) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, frame.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
}

} // namespace tavik
