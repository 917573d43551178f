#pragma once

#include "platform/sdl/Canvas.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

#include <cstdint>

namespace tavik {

// Draws with an SDL renderer (the GPU's, when SDL has one): pictures and text masks become
// textures, kept by picture in a least-recently-used cache bounded in bytes, and are drawn
// scaled with nearest sampling, premultiplied, like the CPU canvas draws them. Draws on the
// renderer's current target: the window, or a texture (which keeps its picture, so that only
// what changed is drawn again, as on the CPU).
class TextureCanvas final : public Canvas {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 128u << 20;

    // The renderer must outlive the canvas.
    explicit TextureCanvas(SDL_Renderer* renderer, std::size_t byteBudget = DEFAULT_BUDGET);

    // Takes the size of the renderer's current target; call at the start of each frame. A target
    // texture keeps its picture; the window's back buffer only when the caller knows it does.
    void BeginFrame(bool windowKeepsPicture = false);
    // Whether the renderer draws with a GPU (SDL says it is accelerated).
    static bool Accelerated(SDL_Renderer* renderer);
    // The OpenGL renderer string of the renderer's context ("llvmpipe ..."), or "" when it is not
    // an OpenGL one.
    static std::string GlRendererName(SDL_Renderer* renderer);

    int Width() const override { return width; }
    int Height() const override { return height; }
    bool KeepsPicture() const override { return keeps; }
    void SetClip(const SDL_Rect* clip) override;
    void Clear(Color color) override;
    void Fill(const SDL_FRect& area, Color color, float rotation) override;
    void Draw(const PixelImage& image, const SDL_Rect& source, const SDL_FRect& area, Color tint,
              float rotation) override;
    void DrawMask(const MaskImage& mask, float x, float y, Color color, float rotation,
                  SDL_FPoint centre) override;

    std::size_t CachedTextures() const { return textures.Size(); }

    // What the canvas asked of the renderer since it was made: the main thread's share of a
    // frame, apart from what the GPU then does with it.
    struct Traffic {
        std::uint64_t draws = 0;
        std::uint64_t texturesMade = 0;
        std::uint64_t bytesUploaded = 0;
    };
    const Traffic& Sent() const { return sent; }

private:
    // The picture's texture, made when it is not cached (an image without an id is made anew).
    SDL_Texture* TextureOf(std::uint64_t id, int w, int h, const std::uint32_t* pixels,
                           std::size_t pitch);
    void Tint(SDL_Texture* texture, Color color) const;

    SDL_Renderer* renderer;
    SDL_BlendMode premultiplied;
    LruCache<std::uint64_t, TexturePtr> textures;
    // Holds the texture of a picture without an id until the next draw.
    TexturePtr scratch;
    std::vector<std::uint32_t> maskPixels;
    Traffic sent;
    int width = 0;
    int height = 0;
    bool clipEmpty = false;
    bool keeps = false;
};

} // namespace tavik
