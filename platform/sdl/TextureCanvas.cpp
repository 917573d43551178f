/*
 * Draws fills, pictures and text masks through an SDL renderer, uploading pixels as textures.
 * BeginFrame takes the output's size and resets the clip, so it must run again after the size or
 * the render target changes. Draw and DrawMask get a texture from TextureOf, colour it with Tint
 * and copy it, while Fill and Clear send plain colours. These four share `clipEmpty`, which
 * SetClip keeps, and count their work in `sent`.
 */
#include "platform/sdl/TextureCanvas.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavik {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;

// Pixel-aligned edges, as the CPU canvas rounds them.
SDL_Rect Aligned(const SDL_FRect& area) {
    // Both edges are rounded rather than the size, so areas that touch stay joined: x 0.4 with w
    // 10.2 covers 0 to 11, and a neighbour starting at 10.6 also starts at 11.
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    return {x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
            static_cast<int>(std::lround(area.y + area.h)) - y0};
}

// 0.5 gives 128. Without the clamp, a channel above 1 would not fit the byte.
Uint8 ByteOf(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

// The blend adds the source unscaled to the destination times one minus the source alpha, so
// textures must hold premultiplied colours: colour and alpha 128 over 200 give about 228.
TextureCanvas::TextureCanvas(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer(renderer),
      premultiplied(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      textures(byteBudget) {
    BeginFrame();
}

bool TextureCanvas::Accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

std::string TextureCanvas::GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six letters also lets through SDL's "opengles" and "opengles2" drivers.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// A render target keeps its picture whatever the caller says of the window, and its own size is
// used. When the size ends up 0, SetClip finds the clip empty and the drawing methods do nothing.
void TextureCanvas::BeginFrame(bool windowKeepsPicture) {
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        width = height = 0;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    keeps = target != nullptr || windowKeepsPicture;
    if (target != nullptr) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    }
    SetClip(nullptr);
}

// The clip is cut to the output: x 90 with w 20 on an output 100 wide keeps w 10. When nothing is
// left, SDL's own clip is switched off, so a drawing method must test clipEmpty first or it would
// paint outside the clip.
void TextureCanvas::SetClip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect kept = whole;
    if (clip != nullptr && !SDL_IntersectRect(clip, &whole, &kept)) {
        kept = {0, 0, 0, 0};
    }
    clipEmpty = kept.w <= 0 || kept.h <= 0;
    SDL_RenderSetClipRect(renderer, clipEmpty ? nullptr : &kept);
}

void TextureCanvas::Clear(Color color) {
    if (clipEmpty) {
        return;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    // SDL reports an empty rectangle when clipping is off. A filled rectangle is used because
    // SDL_RenderClear ignores the clip.
    if (clip.w <= 0 || clip.h <= 0) {
        clip = {0, 0, width, height};
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ByteOf(color.r), ByteOf(color.g), ByteOf(color.b), 255);
    SDL_RenderFillRect(renderer, &clip);
    ++sent.draws;
}

void TextureCanvas::Fill(const SDL_FRect& area, Color color, float rotation) {
    const Uint8 alpha = ByteOf(color.a);
    if (clipEmpty || alpha == 0) {
        return;
    }
    const SDL_Color tint{ByteOf(color.r), ByteOf(color.g), ByteOf(color.b), alpha};
    if (rotation == 0) {
        const SDL_Rect box = Aligned(area);
        // Fill colours are not premultiplied, so they need SDL's ordinary blend instead of
        // `premultiplied`.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(renderer, &box);
        ++sent.draws;
        return;
    }
    const double radians = rotation * M_PI / 180;
    const auto cosA = static_cast<float>(std::cos(radians));
    const auto sinA = static_cast<float>(std::sin(radians));
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    SDL_Vertex corners[4];
    const float xs[4] = {-area.w / 2, area.w / 2, area.w / 2, -area.w / 2};
    const float ys[4] = {-area.h / 2, -area.h / 2, area.h / 2, area.h / 2};
    // Turns each corner about the centre: at 90 degrees, the corner at (-20, -10) of a 40 by 20
    // area moves to (10, -20).
    for (int i = 0; i < 4; ++i) {
        // Clockwise on screen (y down).
        corners[i].position = {cx + xs[i] * cosA - ys[i] * sinA, cy + xs[i] * sinA + ys[i] * cosA};
        corners[i].color = tint;
        corners[i].tex_coord = {0, 0};
    }
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, corners, 4, triangles, 6);
    ++sent.draws;
}

// Pixels under an id already cached are not uploaded again, so a changed picture needs a new id.
// Id 0 means uncached: its texture lives in `scratch` until the next such upload. The canvas owns
// the texture either way, and callers only borrow it.
SDL_Texture* TextureCanvas::TextureOf(std::uint64_t id, int w, int h, const std::uint32_t* pixels,
                                      std::size_t pitch) {
    if (id != 0) {
        if (TexturePtr* cached = textures.Find(id)) {
            return cached->get();
        }
    }
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) {
        Log::Warning(std::string("[Render] Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels, static_cast<int>(pitch));
    ++sent.texturesMade;
    sent.bytesUploaded += static_cast<std::uint64_t>(pitch) * h;
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    if (id == 0) {
        scratch = std::move(texture);
        return scratch.get();
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    return textures.Insert(id, std::move(texture), bytes).get();
}

// A texture keeps its modulation between draws, so it is set again before each copy. White at
// alpha 0.5 gives 128 for all four channels.
void TextureCanvas::Tint(SDL_Texture* texture, Color color) const {
    // Premultiplied pictures: the colour channels take the tint's alpha too.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    SDL_SetTextureColorMod(texture, ByteOf(color.r * alpha), ByteOf(color.g * alpha),
                           ByteOf(color.b * alpha));
    SDL_SetTextureAlphaMod(texture, ByteOf(alpha));
}

void TextureCanvas::Draw(const PixelImage& image, const SDL_Rect& source, const SDL_FRect& area,
                         Color tint, float rotation) {
    if (clipEmpty || image.Empty() || source.w <= 0 || source.h <= 0 || area.w <= 0 ||
        area.h <= 0 || ByteOf(tint.a) == 0) {
        return;
    }
    SDL_Texture* texture = TextureOf(image.id, image.width, image.height, image.pixels.data(),
                                     static_cast<std::size_t>(image.width) * 4);
    if (texture == nullptr) {
        return;
    }
    Tint(texture, tint);
    if (rotation == 0) {
        const SDL_Rect box = Aligned(area);
        SDL_RenderCopy(renderer, texture, &source, &box);
    } else {
        // Rotated pictures keep their fractional area, and the null centre turns them about its
        // middle.
        SDL_RenderCopyExF(renderer, texture, &source, &area, rotation, nullptr, SDL_FLIP_NONE);
    }
    ++sent.draws;
}

void TextureCanvas::DrawMask(const MaskImage& mask, float x, float y, Color color, float rotation,
                             SDL_FPoint centre) {
    if (clipEmpty || mask.Empty() || ByteOf(color.a) == 0) {
        return;
    }
    SDL_Texture* texture = nullptr;
    // Looked up here, before TextureOf does the same, so that the coverage is expanded into pixels
    // only on a miss.
    if (mask.id != 0) {
        if (TexturePtr* cached = textures.Find(mask.id)) {
            texture = cached->get();
        }
    }
    if (texture == nullptr) {
        // White, premultiplied by the coverage: the tint gives it its colour.
        maskPixels.resize(mask.coverage.size());
        // The multiplication repeats the coverage in all four bytes: 0x80 becomes 0x80808080,
        // half-transparent white already premultiplied.
        std::transform(mask.coverage.begin(), mask.coverage.end(), maskPixels.begin(),
                       [](std::uint8_t c) { return 0x01010101u * c; });
        texture = TextureOf(mask.id, mask.width, mask.height, maskPixels.data(),
                            static_cast<std::size_t>(mask.width) * 4);
    }
    if (texture == nullptr) {
        return;
    }
    Tint(texture, color);
    const SDL_Rect whole{0, 0, mask.width, mask.height};
    if (rotation == 0) {
        const SDL_Rect box{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                           mask.width, mask.height};
        SDL_RenderCopy(renderer, texture, &whole, &box);
    } else {
        const SDL_FRect box{x, y, static_cast<float>(mask.width), static_cast<float>(mask.height)};
        // `centre` is measured from the box's top-left corner, so a run can turn about a point
        // other than its middle.
        SDL_RenderCopyExF(renderer, texture, &whole, &box, rotation, &centre, SDL_FLIP_NONE);
    }
    ++sent.draws;
}

} // namespace tavik
