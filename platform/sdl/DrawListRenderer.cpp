#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Sliced sprites stretch their middle: rasterising it at the full stretch would make huge
// pictures of a flat fill, so they are rasterised at most this much above the screen's scale.
constexpr double MAX_SLICED_STRETCH = 2;

SDL_Rect Aligned(const SDL_FRect& area) {
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    return {x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
            static_cast<int>(std::lround(area.y + area.h)) - y0};
}

} // namespace

DrawListRenderer::DrawListRenderer(const SvgSpriteAtlas& atlas, FontLibrary& fonts)
    : sprites(atlas), texts(fonts) {}

SDL_FRect DrawListRenderer::PixelArea(const Rect& logical) const {
    return {static_cast<float>(box.ToPixelX(logical.x)),
            static_cast<float>(box.ToPixelY(logical.y)),
            static_cast<float>(logical.width * box.scale),
            static_cast<float>(logical.height * box.scale)};
}

void DrawListRenderer::Render(SoftwareCanvas& canvas, const DrawList& list, Color background,
                              Color barColor) {
    box = Letterbox::Fit(canvas.Width(), canvas.Height());
    logicalArea = Aligned(PixelArea(
        {0, 0, static_cast<float>(box.logicalWidth), static_cast<float>(box.logicalHeight)}));

    canvas.SetClip(nullptr);
    const bool barsShow = logicalArea.x > 0 || logicalArea.y > 0 ||
                          logicalArea.w < canvas.Width() || logicalArea.h < canvas.Height();
    if (barsShow) {
        canvas.Clear(barColor);
    }
    canvas.SetClip(&logicalArea);
    canvas.Clear(background);

    for (const DrawCommand& command : list) {
        if (command.color.a <= 0 || command.rect.IsEmpty()) {
            continue;
        }
        SetClip(canvas, command);
        switch (command.kind) {
        case DrawCommand::Kind::Rect:
            canvas.Fill(PixelArea(command.rect), command.color, command.rotation);
            break;
        case DrawCommand::Kind::Sprite:
            DrawSprite(canvas, command);
            break;
        case DrawCommand::Kind::Text:
            DrawText(canvas, command);
            break;
        }
    }
    canvas.SetClip(nullptr);
}

void DrawListRenderer::SetClip(SoftwareCanvas& canvas, const DrawCommand& command) {
    SDL_Rect clip = logicalArea;
    if (command.clip) {
        const SDL_Rect own = Aligned(PixelArea(*command.clip));
        if (!SDL_IntersectRect(&own, &logicalArea, &clip)) {
            clip = {0, 0, 0, 0};
        }
    }
    canvas.SetClip(&clip);
}

void DrawListRenderer::DrawSprite(SoftwareCanvas& canvas, const DrawCommand& command) {
    const SpriteInfo* info = sprites.Atlas().Find(command.sprite);
    Rect source = command.source;
    if (info != nullptr && source.IsEmpty()) {
        source = {0, 0, info->size.x, info->size.y};
    }
    if (info == nullptr || source.IsEmpty()) {
        sprites.Get(command.sprite, 1); // reports the unknown sprite once
        return;
    }
    const double stretchX = command.rect.width / source.width;
    const double stretchY = command.rect.height / source.height;
    double stretch = std::max(stretchX, stretchY);
    const SpriteBorder& border = info->border;
    if (border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0) {
        stretch = std::min({stretchX, stretchY, MAX_SLICED_STRETCH});
    }
    const PixelImage* picture = sprites.Get(command.sprite, stretch * box.scale);
    if (picture == nullptr) {
        return;
    }
    const double toPictureX = picture->width / static_cast<double>(info->size.x);
    const double toPictureY = picture->height / static_cast<double>(info->size.y);
    SDL_Rect from{static_cast<int>(std::lround(source.x * toPictureX)),
                  static_cast<int>(std::lround(source.y * toPictureY)),
                  std::max(1, static_cast<int>(std::lround(source.width * toPictureX))),
                  std::max(1, static_cast<int>(std::lround(source.height * toPictureY)))};
    from.x = std::clamp(from.x, 0, picture->width - 1);
    from.y = std::clamp(from.y, 0, picture->height - 1);
    from.w = std::min(from.w, picture->width - from.x);
    from.h = std::min(from.h, picture->height - from.y);
    canvas.Draw(*picture, from, PixelArea(command.rect), command.color, command.rotation);
}

void DrawListRenderer::DrawText(SoftwareCanvas& canvas, const DrawCommand& command) {
    const int pixelSize = static_cast<int>(std::lround(command.fontSize * box.scale));
    const MaskImage* mask = texts.Get(command.text, pixelSize);
    if (mask == nullptr) {
        return;
    }
    const SDL_FRect area = PixelArea(command.rect);
    // Turned around the centre of the command's rectangle, like every other command.
    canvas.DrawMask(*mask, area.x, area.y, command.color, command.rotation,
                    {area.w / 2, area.h / 2});
}

} // namespace tavik
