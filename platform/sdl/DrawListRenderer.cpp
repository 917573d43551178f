#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

// Sliced sprites stretch their middle: rasterising it at the full stretch would make huge
// pictures of a flat fill, so they are rasterised at most this much above the screen's scale.
constexpr double MAX_SLICED_STRETCH = 2;
// Changes are gathered on tiles of this many pixels a side.
constexpr int TILE = 32;
// Past this share of dirty tiles, one full redraw is cheaper than many regions.
constexpr double FULL_REDRAW_SHARE = 0.6;

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.rect == b.rect && a.rotation == b.rotation &&
           SameColor(a.color, b.color) && a.clip == b.clip && a.sprite == b.sprite &&
           a.source == b.source && a.text == b.text && a.fontSize == b.fontSize &&
           a.face == b.face && a.fillsLetterbox == b.fillsLetterbox;
}

// Fills the parts of `region` outside `inside` (which lies within it, or is empty).
void ClearAround(SoftwareCanvas& canvas, const SDL_Rect& region, const SDL_Rect& inside,
                 Color color) {
    if (inside.w <= 0 || inside.h <= 0) {
        canvas.SetClip(&region);
        canvas.Clear(color);
        return;
    }
    const int right = region.x + region.w;
    const int bottom = region.y + region.h;
    const int insideRight = inside.x + inside.w;
    const int insideBottom = inside.y + inside.h;
    const SDL_Rect parts[] = {
        {region.x, region.y, region.w, inside.y - region.y},
        {region.x, insideBottom, region.w, bottom - insideBottom},
        {region.x, inside.y, inside.x - region.x, inside.h},
        {insideRight, inside.y, right - insideRight, inside.h},
    };
    for (const SDL_Rect& part : parts) {
        if (part.w > 0 && part.h > 0) {
            canvas.SetClip(&part);
            canvas.Clear(color);
        }
    }
}

SDL_Rect Aligned(const SDL_FRect& area) {
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    return {x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
            static_cast<int>(std::lround(area.y + area.h)) - y0};
}

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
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
    canvasArea = {0, 0, canvas.Width(), canvas.Height()};
    DrawCommands(canvas, list, canvasArea, background, barColor, nullptr);
    canvas.SetClip(nullptr);
    hasPrevious = false;
}

bool DrawListRenderer::FillsBars(const DrawCommand& command) {
    return command.fillsLetterbox && command.kind == DrawCommand::Kind::Rect &&
           command.rotation == 0;
}

Rect DrawListRenderer::CanvasArea() const {
    if (box.scale <= 0) {
        return {};
    }
    const auto left = static_cast<float>(box.ToLogicalX(0));
    const auto top = static_cast<float>(box.ToLogicalY(0));
    return {left, top, static_cast<float>(box.ToLogicalX(canvasArea.w)) - left,
            static_cast<float>(box.ToLogicalY(canvasArea.h)) - top};
}

Rect DrawListRenderer::IntoBars(const Rect& logical) const {
    // Half a unit of slack: edges laid on the border land a hair inside or outside it.
    constexpr float SLACK = 0.5f;
    const Rect canvasRect = CanvasArea();
    const auto width = static_cast<float>(box.logicalWidth);
    const auto height = static_cast<float>(box.logicalHeight);
    float left = logical.x;
    float top = logical.y;
    float right = logical.x + logical.width;
    float bottom = logical.y + logical.height;
    if (left <= SLACK) {
        left = std::min(left, canvasRect.x);
    }
    if (top <= SLACK) {
        top = std::min(top, canvasRect.y);
    }
    if (right >= width - SLACK) {
        right = std::max(right, canvasRect.x + canvasRect.width);
    }
    if (bottom >= height - SLACK) {
        bottom = std::max(bottom, canvasRect.y + canvasRect.height);
    }
    return {left, top, right - left, bottom - top};
}

void DrawListRenderer::DrawCommands(SoftwareCanvas& canvas, const DrawList& list,
                                    const SDL_Rect& region, Color background, Color barColor,
                                    const std::vector<SDL_Rect>* reach) {
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&region, &logicalArea, &inside)) {
        inside = {0, 0, 0, 0};
    }
    // A screen usually starts with an opaque backdrop over everything: clearing under it would
    // write every pixel twice.
    const bool backdrop =
        !list.empty() && list[0].kind == DrawCommand::Kind::Rect && list[0].rotation == 0 &&
        !list[0].clip && list[0].color.a >= 1 &&
        Covers(Aligned(PixelArea(FillsBars(list[0]) ? IntoBars(list[0].rect) : list[0].rect)),
               FillsBars(list[0]) ? region : inside);
    if (!backdrop || !FillsBars(list[0])) {
        ClearAround(canvas, region, inside, barColor);
    }
    if (!backdrop && inside.w > 0 && inside.h > 0) {
        canvas.SetClip(&inside);
        canvas.Clear(background);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        if (command.color.a <= 0 || command.rect.IsEmpty()) {
            continue;
        }
        if (reach != nullptr && !SDL_HasIntersection(&(*reach)[i], &region)) {
            continue;
        }
        const bool bars = FillsBars(command);
        if (!bars && (inside.w <= 0 || inside.h <= 0)) {
            continue;
        }
        SetClip(canvas, command, bars ? region : inside);
        switch (command.kind) {
        case DrawCommand::Kind::Rect:
            canvas.Fill(PixelArea(bars ? IntoBars(command.rect) : command.rect), command.color,
                        command.rotation);
            break;
        case DrawCommand::Kind::Sprite:
            DrawSprite(canvas, command);
            break;
        case DrawCommand::Kind::Text:
            DrawText(canvas, command);
            break;
        }
    }
}

void DrawListRenderer::SetClip(SoftwareCanvas& canvas, const DrawCommand& command,
                               const SDL_Rect& region) {
    SDL_Rect clip = region;
    if (command.clip) {
        const SDL_Rect own =
            Aligned(PixelArea(FillsBars(command) ? IntoBars(*command.clip) : *command.clip));
        if (!SDL_IntersectRect(&own, &region, &clip)) {
            clip = {0, 0, 0, 0};
        }
    }
    canvas.SetClip(&clip);
}

SDL_Rect DrawListRenderer::Bounds(const DrawCommand& command) {
    if (command.color.a <= 0 || command.rect.IsEmpty()) {
        return {0, 0, 0, 0};
    }
    const bool bars = FillsBars(command);
    SDL_FRect area = PixelArea(bars ? IntoBars(command.rect) : command.rect);
    if (command.kind == DrawCommand::Kind::Text) {
        // The drawn run can be larger than the measured box.
        const int pixelSize = static_cast<int>(std::lround(command.fontSize * box.scale));
        if (const MaskImage* mask = texts.Get(command.text, pixelSize, command.face)) {
            area.w = std::max(area.w, static_cast<float>(mask->width));
            area.h = std::max(area.h, static_cast<float>(mask->height));
        }
    }
    if (command.rotation != 0) {
        // The turned rectangle lies within the circle through its corners.
        const float radius = std::hypot(area.w, area.h) / 2;
        const float cx = area.x + area.w / 2;
        const float cy = area.y + area.h / 2;
        area = {cx - radius, cy - radius, 2 * radius, 2 * radius};
    }
    SDL_Rect bounds{
        static_cast<int>(std::floor(area.x)) - 1, static_cast<int>(std::floor(area.y)) - 1,
        static_cast<int>(std::ceil(area.w)) + 3, static_cast<int>(std::ceil(area.h)) + 3};
    const SDL_Rect& space = bars ? canvasArea : logicalArea;
    SDL_Rect limit = space;
    if (command.clip) {
        const SDL_Rect own = Aligned(PixelArea(bars ? IntoBars(*command.clip) : *command.clip));
        if (!SDL_IntersectRect(&own, &space, &limit)) {
            return {0, 0, 0, 0};
        }
    }
    SDL_Rect result;
    return SDL_IntersectRect(&bounds, &limit, &result) ? result : SDL_Rect{0, 0, 0, 0};
}

void DrawListRenderer::MarkDirty(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    const int x0 = std::max(0, area.x / TILE);
    const int y0 = std::max(0, area.y / TILE);
    const int x1 = std::min(tilesWide - 1, (area.x + area.w - 1) / TILE);
    const int y1 = std::min(tilesHigh - 1, (area.y + area.h - 1) / TILE);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            dirtyTiles[static_cast<std::size_t>(y) * tilesWide + x] = 1;
        }
    }
}

void DrawListRenderer::CollectDirtyRegions() {
    regions.clear();
    // Runs of dirty tiles along each row, then runs of rows with the same span.
    std::vector<SDL_Rect> open;
    for (int y = 0; y <= tilesHigh; ++y) {
        std::vector<SDL_Rect> spans;
        for (int x = 0; y < tilesHigh && x < tilesWide;) {
            if (dirtyTiles[static_cast<std::size_t>(y) * tilesWide + x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tilesWide && dirtyTiles[static_cast<std::size_t>(y) * tilesWide + x] != 0) {
                ++x;
            }
            spans.push_back({start, y, x - start, 1});
        }
        std::vector<SDL_Rect> still;
        for (SDL_Rect& run : open) {
            auto same = std::find_if(spans.begin(), spans.end(), [&](const SDL_Rect& span) {
                return span.x == run.x && span.w == run.w;
            });
            if (same != spans.end()) {
                ++run.h;
                spans.erase(same);
                still.push_back(run);
            } else {
                regions.push_back(run);
            }
        }
        still.insert(still.end(), spans.begin(), spans.end());
        open = std::move(still);
    }
    const SDL_Rect whole = canvasArea;
    for (SDL_Rect& region : regions) {
        SDL_Rect pixels{region.x * TILE, region.y * TILE, region.w * TILE, region.h * TILE};
        SDL_IntersectRect(&pixels, &whole, &region);
    }
    std::erase_if(regions, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

const std::vector<SDL_Rect>& DrawListRenderer::RenderChanges(SoftwareCanvas& canvas, DrawList list,
                                                             Color background, Color barColor) {
    const bool sameCanvas =
        hasPrevious && canvas.Width() == previousWidth && canvas.Height() == previousHeight &&
        SameColor(background, previousBackground) && SameColor(barColor, previousBars);
    if (!sameCanvas) {
        Render(canvas, list, background, barColor);
        regions.assign(1, SDL_Rect{0, 0, canvas.Width(), canvas.Height()});
        reach.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            reach[i] = Bounds(list[i]);
        }
    } else {
        tilesWide = (canvas.Width() + TILE - 1) / TILE;
        tilesHigh = (canvas.Height() + TILE - 1) / TILE;
        dirtyTiles.assign(static_cast<std::size_t>(tilesWide) * tilesHigh, 0);
        reach.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            reach[i] = Bounds(list[i]);
        }
        const std::size_t common = std::min(list.size(), previous.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (!SameCommand(list[i], previous[i])) {
                MarkDirty(previousReach[i]);
                MarkDirty(reach[i]);
            }
        }
        for (std::size_t i = common; i < previous.size(); ++i) {
            MarkDirty(previousReach[i]);
        }
        for (std::size_t i = common; i < list.size(); ++i) {
            MarkDirty(reach[i]);
        }
        const auto dirty = std::count(dirtyTiles.begin(), dirtyTiles.end(), 1);
        if (static_cast<double>(dirty) >
            FULL_REDRAW_SHARE * static_cast<double>(dirtyTiles.size())) {
            Render(canvas, list, background, barColor);
            regions.assign(1, SDL_Rect{0, 0, canvas.Width(), canvas.Height()});
        } else {
            CollectDirtyRegions();
            for (const SDL_Rect& region : regions) {
                DrawCommands(canvas, list, region, background, barColor, &reach);
            }
            canvas.SetClip(nullptr);
        }
    }
    previous = std::move(list);
    previousReach.swap(reach);
    hasPrevious = true;
    previousWidth = canvas.Width();
    previousHeight = canvas.Height();
    previousBackground = background;
    previousBars = barColor;
    return regions;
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
    const MaskImage* mask = texts.Get(command.text, pixelSize, command.face);
    if (mask == nullptr) {
        return;
    }
    const SDL_FRect area = PixelArea(command.rect);
    // Turned around the centre of the command's rectangle, like every other command.
    canvas.DrawMask(*mask, area.x, area.y, command.color, command.rotation,
                    {area.w / 2, area.h / 2});
}

} // namespace tavik
