#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

// Sliced sprites stretch their middle: rasterising it at the full stretch would make huge
// textures of a flat fill, so they are rasterised at most this much above the screen's scale.
constexpr double MAX_SLICED_STRETCH = 2;

} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, const SpriteAtlas& atlas,
                                   FontLibrary& fonts)
    : renderer(renderer), sprites(renderer, atlas), texts(renderer, fonts) {}

SDL_Rect DrawListRenderer::PixelRect(const Rect& logical) const {
    // Edges are rounded, not sizes, so pieces that touch in logical space touch on screen.
    const int x0 = static_cast<int>(std::lround(box.ToPixelX(logical.x)));
    const int y0 = static_cast<int>(std::lround(box.ToPixelY(logical.y)));
    const int x1 = static_cast<int>(std::lround(box.ToPixelX(logical.x + logical.width)));
    const int y1 = static_cast<int>(std::lround(box.ToPixelY(logical.y + logical.height)));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect DrawListRenderer::PixelRectF(const Rect& logical) const {
    return {static_cast<float>(box.ToPixelX(logical.x)),
            static_cast<float>(box.ToPixelY(logical.y)),
            static_cast<float>(logical.width * box.scale),
            static_cast<float>(logical.height * box.scale)};
}

void DrawListRenderer::Render(const DrawList& list, Color background, Color barColor) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    box = Letterbox::Fit(width, height);
    logicalArea = PixelRect(
        {0, 0, static_cast<float>(box.logicalWidth), static_cast<float>(box.logicalHeight)});

    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Color bars = ToSdl(barColor);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer);
    const SDL_Color fill = ToSdl(background);
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(renderer, &logicalArea);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : list) {
        if (command.color.a <= 0 || command.rect.IsEmpty()) {
            continue;
        }
        SetClip(command);
        switch (command.kind) {
        case DrawCommand::Kind::Rect:
            DrawRect(command);
            break;
        case DrawCommand::Kind::Sprite:
            DrawSprite(command);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command);
            break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawListRenderer::SetClip(const DrawCommand& command) {
    SDL_Rect clip = logicalArea;
    if (command.clip) {
        const SDL_Rect own = PixelRect(*command.clip);
        if (!SDL_IntersectRect(&own, &logicalArea, &clip)) {
            clip = {logicalArea.x, logicalArea.y, 0, 0};
        }
    }
    // A zero-size clip rectangle turns clipping off in SDL: clip to one pixel outside instead.
    if (clip.w <= 0 || clip.h <= 0) {
        clip = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer, &clip);
}

void DrawListRenderer::DrawRect(const DrawCommand& command) {
    const SDL_Color color = ToSdl(command.color);
    if (command.rotation == 0) {
        const SDL_Rect area = PixelRect(command.rect);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &area);
        return;
    }
    const SDL_FRect area = PixelRectF(command.rect);
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    const double radians = command.rotation * M_PI / 180;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    SDL_Vertex corners[4];
    const float dx[4] = {-area.w / 2, area.w / 2, area.w / 2, -area.w / 2};
    const float dy[4] = {-area.h / 2, -area.h / 2, area.h / 2, area.h / 2};
    for (int i = 0; i < 4; ++i) {
        // Clockwise on screen (y down) is the usual rotation matrix.
        corners[i].position = {cx + dx[i] * c - dy[i] * s, cy + dx[i] * s + dy[i] * c};
        corners[i].color = color;
        corners[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, indices, 6);
}

void DrawListRenderer::DrawSprite(const DrawCommand& command) {
    const SpriteInfo* info = sprites.Atlas().Find(command.sprite);
    Rect source = command.source;
    if (info != nullptr && source.IsEmpty()) {
        source = {0, 0, static_cast<float>(info->width), static_cast<float>(info->height)};
    }
    if (info == nullptr || source.IsEmpty()) {
        sprites.Get(command.sprite, 1); // reports the unknown sprite once
        return;
    }
    const double stretchX = command.rect.width / source.width;
    const double stretchY = command.rect.height / source.height;
    double stretch = std::max(stretchX, stretchY);
    if (info->HasBorder()) {
        stretch = std::min({stretchX, stretchY, MAX_SLICED_STRETCH});
    }
    SDL_Texture* texture = sprites.Get(command.sprite, stretch * box.scale);
    if (texture == nullptr) {
        return;
    }
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const double toTextureX = static_cast<double>(textureWidth) / info->width;
    const double toTextureY = static_cast<double>(textureHeight) / info->height;
    const SDL_Rect from{static_cast<int>(std::lround(source.x * toTextureX)),
                        static_cast<int>(std::lround(source.y * toTextureY)),
                        std::max(1, static_cast<int>(std::lround(source.width * toTextureX))),
                        std::max(1, static_cast<int>(std::lround(source.height * toTextureY)))};
    const SDL_Color color = ToSdl(command.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (command.rotation == 0) {
        const SDL_Rect to = PixelRect(command.rect);
        SDL_RenderCopy(renderer, texture, &from, &to);
    } else {
        const SDL_FRect to = PixelRectF(command.rect);
        SDL_RenderCopyExF(renderer, texture, &from, &to, command.rotation, nullptr, SDL_FLIP_NONE);
    }
}

void DrawListRenderer::DrawText(const DrawCommand& command) {
    const int pixelSize = static_cast<int>(std::lround(command.fontSize * box.scale));
    const TextRasterCache::Run run = texts.Get(command.text, pixelSize);
    if (run.texture == nullptr) {
        return;
    }
    const SDL_Color color = ToSdl(command.color);
    SDL_SetTextureColorMod(run.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(run.texture, color.a);
    const SDL_FRect to{static_cast<float>(box.ToPixelX(command.rect.x)),
                       static_cast<float>(box.ToPixelY(command.rect.y)),
                       static_cast<float>(run.width), static_cast<float>(run.height)};
    if (command.rotation == 0) {
        const SDL_Rect at{static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)),
                          run.width, run.height};
        SDL_RenderCopy(renderer, run.texture, nullptr, &at);
    } else {
        // Turned around the centre of the command's rectangle, like every other command.
        const SDL_FPoint centre{static_cast<float>(command.rect.width * box.scale / 2),
                                static_cast<float>(command.rect.height * box.scale / 2)};
        SDL_RenderCopyExF(renderer, run.texture, nullptr, &to, command.rotation, &centre,
                          SDL_FLIP_NONE);
    }
}

} // namespace tavik
