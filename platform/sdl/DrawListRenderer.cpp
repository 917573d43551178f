/*
 * Paints a list of rectangles, sprites and text runs onto a Canvas, either whole (Render) or only
 * where it differs from the list drawn before (RenderChanges). A full draw sets the letterbox that
 * maps logical units to pixels, which bounds, clipping and drawing then read. RenderChanges
 * compares commands, marks the tiles under their old and new places, joins these into regions and
 * repaints each through DrawCommands. Warm asks for sprites and text ahead of time, and motion
 * records choose the scale a sprite is rasterised at, so that a scale tween can keep using one
 * picture.
 */
#include "platform/sdl/DrawListRenderer.h"

#include "platform/engine/Node.h"
#include "platform/engine/ScaleTween.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace tavik {

namespace {

// Sliced sprites stretch their middle: rasterising it at the full stretch would make huge
// pictures of a flat fill, so they are rasterised at most this much above the screen's scale.
constexpr double MAX_SLICED_STRETCH = 2;
// Changes are gathered on tiles of this many pixels a side.
constexpr int TILE = 32;
// Past this share of dirty tiles, one full redraw is cheaper than many regions.
constexpr double FULL_REDRAW_SHARE = 0.6;
// A tween from (or to) nothing would ask for an endless picture.
constexpr double MAX_TWEEN_GROWTH = 16;
// Motion records of sprites no longer drawn are dropped this often (in frames).
constexpr std::uint64_t MOTION_SWEEP_FRAMES = 300;
// Text runs are drawn on the main thread (the fonts are not shared with workers): runs asked
// ahead are drawn a slice of each frame.
constexpr std::chrono::microseconds TEXT_WARMING_PER_FRAME{2000};

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The node is not compared: two nodes drawing the same thing in the same place need no repaint. A
// new field that changes what is drawn must be added here, or RenderChanges would leave the old
// picture standing.
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.rect == b.rect && a.rotation == b.rotation &&
           SameColor(a.color, b.color) && a.clip == b.clip && a.sprite == b.sprite &&
           a.source == b.source && a.text == b.text && a.fontSize == b.fontSize &&
           a.face == b.face && a.fillsLetterbox == b.fillsLetterbox;
}

// Fills the parts of `region` outside `inside` (which lies within it, or is empty).
void ClearAround(Canvas& canvas, const SDL_Rect& region, const SDL_Rect& inside, Color color) {
    if (inside.w <= 0 || inside.h <= 0) {
        canvas.SetClip(&region);
        canvas.Clear(color);
        return;
    }
    const int right = region.x + region.w;
    const int bottom = region.y + region.h;
    const int insideRight = inside.x + inside.w;
    const int insideBottom = inside.y + inside.h;
    // The bands above and below take the full width, the side ones only the height of `inside`, so
    // no two overlap. A region of 100 by 60 around an inside from x 20 to 80 at full height leaves
    // 0 to 20 and 80 to 100; the two flat bands are skipped.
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
    // Rounds the edges, not the size, so areas sharing an edge stay flush. At x 10.4 and width 5.3
    // the edges go to 10 and 16, a width of 6, where rounding the width alone would give 5.
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    return {x0, y0, static_cast<int>(std::lround(area.x + area.w)) - x0,
            static_cast<int>(std::lround(area.y + area.h)) - y0};
}

// The region of the sprite a command draws, in its natural units.
Rect SourceOf(const DrawCommand& command, const SpriteInfo& info) {
    return command.source.IsEmpty() ? Rect{0, 0, info.size.x, info.size.y} : command.source;
}

// How much the sprite is stretched from its natural size (sliced sprites: how much their
// pieces are, bounded).
double StretchOf(const DrawCommand& command, const SpriteInfo& info, const Rect& source) {
    // The source must not be empty, since its sides divide; the callers check that first. A 40 by
    // 40 source drawn 400 by 60 gives 10 for a plain sprite, the larger stretch, and 1.5 for a
    // sliced one, the smaller.
    const double stretchX = command.rect.width / source.width;
    const double stretchY = command.rect.height / source.height;
    const SpriteBorder& border = info.border;
    if (border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0) {
        return std::min({stretchX, stretchY, MAX_SLICED_STRETCH});
    }
    return std::max(stretchX, stretchY);
}

// How much larger than now the running scale tweens of the node and its parents will draw it.
double TweenGrowth(const Node& node) {
    double growth = 1;
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
        for (const ScaleTween* tween : up->GetComponents<ScaleTween>()) {
            if (!tween->IsEnabled()) {
                continue;
            }
            const Vec2 now = up->LocalScale();
            const Vec2 from = tween->From();
            const Vec2 to = tween->To();
            // The larger end of the tween over the present scale: 0 to 1, now at 0.5, gives 2. The
            // divisor is held at 1/16 or more, so a tween standing at 0 gives 16 instead of
            // dividing by zero.
            const auto axis = [](float a, float b, float current) {
                return std::max(std::abs(a), std::abs(b)) /
                       std::max(std::abs(current), 1.0f / static_cast<float>(MAX_TWEEN_GROWTH));
            };
            growth *= std::max({1.0f, axis(from.x, to.x, now.x), axis(from.y, to.y, now.y)});
        }
    }
    return std::min(growth, MAX_TWEEN_GROWTH);
}

} // namespace

DrawListRenderer::DrawListRenderer(const SvgSpriteAtlas& atlas, FontLibrary& fonts)
    : sprites(atlas), texts(fonts) {}

std::size_t DrawListRenderer::MotionKeyHash::operator()(const MotionKey& key) const {
    std::size_t hash = std::hash<const Node*>()(key.node);
    for (const float value : {key.source.x, key.source.y, key.source.width, key.source.height}) {
        hash = hash * 31 + std::hash<float>()(value);
    }
    return hash * 31 + std::hash<std::string>()(key.sprite);
}

void DrawListRenderer::WarmTexts() {
    if (textsToWarm.empty()) {
        return;
    }
    // The clock is read between runs, not during one, so a long run may overstep the slice but is
    // finished.
    const auto start = std::chrono::steady_clock::now();
    while (!textsToWarm.empty() &&
           std::chrono::steady_clock::now() - start < TEXT_WARMING_PER_FRAME) {
        const auto& [text, pixelSize, face] = textsToWarm.back();
        texts.Get(text, pixelSize, face);
        textsToWarm.pop_back();
    }
}

// Works out its own letterbox from the given size and leaves `box` alone, so it does not depend on
// a frame having been drawn. Texts only queue up for WarmTexts, while sprites are asked for at
// once, at their present size without any tween growth.
void DrawListRenderer::Warm(const DrawList& list, int canvasWidth, int canvasHeight) {
    const Letterbox fit = Letterbox::Fit(canvasWidth, canvasHeight);
    for (auto command = list.rbegin(); command != list.rend(); ++command) {
        if (command->kind == DrawCommand::Kind::Text && !command->text.empty()) {
            // Taken from the back: the first screens' runs come first.
            textsToWarm.emplace_back(command->text,
                                     static_cast<int>(std::lround(command->fontSize * fit.scale)),
                                     command->face);
        }
    }
    for (const DrawCommand& command : list) {
        if (command.kind != DrawCommand::Kind::Sprite || command.rect.IsEmpty()) {
            continue;
        }
        const SpriteInfo* info = sprites.Atlas().Find(command.sprite);
        if (info == nullptr) {
            continue;
        }
        const Rect source = SourceOf(command, *info);
        if (!source.IsEmpty()) {
            sprites.Warm(command.sprite, StretchOf(command, *info, source) * fit.scale);
        }
    }
}

// Commands that did not change can still need repainting: their picture has just landed, or last
// frame they were drawn from one of another scale. `reach` and the tiles must already be set up
// for this list, as RenderChanges does before the call.
void DrawListRenderer::MarkSpritesToSharpen(const DrawList& list) {
    if (landed.empty() && heldBefore.empty()) {
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        if (command.kind == DrawCommand::Kind::Sprite &&
            (landed.count(command.sprite) != 0 || heldBefore.count(command.node) != 0)) {
            MarkDirty(reach[i]);
        }
    }
}

double DrawListRenderer::RasterScaleOf(const DrawCommand& command, double onScreen) {
    if (command.node == nullptr) {
        return onScreen;
    }
    Motion& seen = motion[{command.node, command.sprite, command.source}];
    // Several dirty regions may draw the same sprite in one frame. The first call decides the
    // scale and the others reuse it, since a second evaluation would no longer see the sprite
    // move.
    if (seen.seen != frame) {
        // A sprite first drawn, or whose size changed since the last frame, may be under a scale
        // tween: it is then drawn from one picture at the tween's largest size all along.
        const bool fresh = !seen.known || seen.seen + 1 != frame;
        const bool moving = !fresh && std::abs(seen.lastScale - onScreen) > 1e-6 * onScreen;
        const double wanted = fresh || moving ? onScreen * TweenGrowth(*command.node) : onScreen;
        // While the sprite changes size, a picture already large enough is kept: held at 2, a wish
        // for 1.5 keeps 2 and a wish for 3 raises it to 3. Once the size repeats, `wanted` is the
        // plain on-screen scale and replaces the held one.
        seen.rasterScale = moving && seen.rasterScale >= wanted ? seen.rasterScale : wanted;
        seen.lastScale = onScreen;
        seen.seen = frame;
        seen.known = true;
    }
    if (seen.rasterScale != onScreen) {
        // Remembered so that the next RenderChanges repaints the node even if its command is
        // unchanged; that repaint swaps the held picture for one of the exact scale once the
        // movement has ended.
        heldNow.insert(command.node);
    }
    return seen.rasterScale;
}

SDL_FRect DrawListRenderer::PixelArea(const Rect& logical) const {
    return {static_cast<float>(box.ToPixelX(logical.x)),
            static_cast<float>(box.ToPixelY(logical.y)),
            static_cast<float>(logical.width * box.scale),
            static_cast<float>(logical.height * box.scale)};
}

// Must run once per frame before any drawing: RasterScaleOf compares frame numbers to tell whether
// a sprite was also drawn in the frame before.
void DrawListRenderer::BeginFrame() {
    WarmTexts();
    ++frame;
    if (frame % MOTION_SWEEP_FRAMES == 0) {
        // At frame 300, records last seen at 297 or earlier go and 298 stays. Nothing is lost, as
        // RasterScaleOf treats a sprite not seen in the frame before as new anyway.
        std::erase_if(motion, [this](const auto& entry) { return entry.second.seen + 2 < frame; });
    }
    sprites.Collect();
    landed = sprites.TakeLanded();
    heldBefore.swap(heldNow);
    heldNow.clear();
}

void DrawListRenderer::Render(Canvas& canvas, const DrawList& list, Color background,
                              Color barColor) {
    BeginFrame();
    RenderAll(canvas, list, background, barColor);
}

void DrawListRenderer::RenderAll(Canvas& canvas, const DrawList& list, Color background,
                                 Color barColor) {
    // `box` comes first because PixelArea reads it to turn the logical area into pixels.
    box = Letterbox::Fit(canvas.Width(), canvas.Height());
    logicalArea = Aligned(PixelArea(
        {0, 0, static_cast<float>(box.logicalWidth), static_cast<float>(box.logicalHeight)}));
    canvasArea = {0, 0, canvas.Width(), canvas.Height()};
    DrawCommands(canvas, list, canvasArea, background, barColor, nullptr);
    canvas.SetClip(nullptr);
    // The canvas no longer matches the remembered list, so a RenderChanges after a plain Render
    // starts with a full draw. RenderChanges itself sets this again once it has stored its list.
    hasPrevious = false;
}

// Only upright rectangles reach the bars; on a sprite, a text or a turned rectangle the flag
// changes nothing, and they stay within the logical area.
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

// With 100 logical units across and 50 more of bar on each side, 0 to 100 becomes -50 to 150 and
// 10 to 100 becomes 10 to 150. A panel at 120 to 200 ends with its right edge cut to 100, left of
// its left edge, so its width is held at 0.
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
    // An edge reaching the border runs on to the window's edge; any other part beyond the
    // border is cut, so a panel waiting wholly past it (the closed keyboard under the screen, a
    // screen slid away) paints no bar.
    const bool showsAcross = left < width - SLACK && right > SLACK;
    const bool showsDown = top < height - SLACK && bottom > SLACK;
    left = left <= SLACK && showsAcross ? std::min(left, canvasRect.x) : std::max(left, 0.0f);
    top = top <= SLACK && showsDown ? std::min(top, canvasRect.y) : std::max(top, 0.0f);
    right = right >= width - SLACK && showsAcross ? std::max(right, canvasRect.x + canvasRect.width)
                                                  : std::min(right, width);
    bottom = bottom >= height - SLACK && showsDown
                 ? std::max(bottom, canvasRect.y + canvasRect.height)
                 : std::min(bottom, height);
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// Gives the index drawing may start from, or nothing when the background could show through.
// Turned, clipped and translucent fills are passed over, and so are fills narrower than the
// region, because the merging below counts only full rows.
std::optional<std::size_t> DrawListRenderer::FirstCoveringCommand(const DrawList& list,
                                                                  const SDL_Rect& region,
                                                                  const SDL_Rect& inside) const {
    if (region.w <= 0 || region.h <= 0) {
        return std::nullopt;
    }
    // Rows of the region covered by opaque fills as wide as it, merged, from the last command
    // back: once they span the region, nothing before the last one added shows.
    std::vector<std::pair<int, int>> rows;
    for (std::size_t i = list.size(); i-- > 0;) {
        const DrawCommand& command = list[i];
        if (command.kind != DrawCommand::Kind::Rect || command.rotation != 0 || command.clip ||
            command.color.a < 1 || command.rect.IsEmpty()) {
            continue;
        }
        const bool bars = FillsBars(command);
        const SDL_Rect area = Aligned(PixelArea(bars ? IntoBars(command.rect) : command.rect));
        const SDL_Rect& space = bars ? canvasArea : inside;
        SDL_Rect drawn;
        if (!SDL_IntersectRect(&area, &space, &drawn) || drawn.x > region.x ||
            drawn.x + drawn.w < region.x + region.w) {
            continue;
        }
        int top = std::max(drawn.y, region.y);
        int bottom = std::min(drawn.y + drawn.h, region.y + region.h);
        if (top >= bottom) {
            continue;
        }
        std::vector<std::pair<int, int>> merged;
        // The rows kept neither overlap nor touch, so one pass merges the new one. In a region of
        // rows 0 to 100, a last fill over 60 to 100 and an earlier one over 0 to 60 meet at 60 and
        // become 0 to 100; the earlier one's index is returned.
        for (const auto& [from, to] : rows) {
            if (to < top || from > bottom) {
                merged.emplace_back(from, to);
            } else {
                top = std::min(top, from);
                bottom = std::max(bottom, to);
            }
        }
        merged.emplace_back(top, bottom);
        rows = std::move(merged);
        if (top <= region.y && bottom >= region.y + region.h) {
            return i;
        }
    }
    return std::nullopt;
}

// Repaints one region from the ground up, in list order, later commands over earlier ones. `reach`
// holds the bounds of the list's commands, by the same index, and lets those outside the region be
// skipped; when it is null no command is skipped for its place.
void DrawListRenderer::DrawCommands(Canvas& canvas, const DrawList& list, const SDL_Rect& region,
                                    Color background, Color barColor,
                                    const std::vector<SDL_Rect>* reach) {
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&region, &logicalArea, &inside)) {
        inside = {0, 0, 0, 0};
    }
    // Whatever lies under opaque fills that cover the whole region (a screen's backdrop, the
    // loading screen over the main scene, a full-screen popup's sky) is never seen: drawing
    // starts at the first of them, with no clearing under it.
    const std::optional<std::size_t> cover = FirstCoveringCommand(list, region, inside);
    const std::size_t first = cover.value_or(0);
    if (!cover) {
        ClearAround(canvas, region, inside, barColor);
        if (inside.w > 0 && inside.h > 0) {
            canvas.SetClip(&inside);
            canvas.Clear(background);
        }
    }
    for (std::size_t i = first; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        if (command.color.a <= 0 || command.rect.IsEmpty()) {
            continue;
        }
        if (reach != nullptr && !SDL_HasIntersection(&(*reach)[i], &region)) {
            continue;
        }
        const bool bars = FillsBars(command);
        // A region lying wholly in a bar has no inside, and only fills that reach the bars can
        // show there.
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

void DrawListRenderer::SetClip(Canvas& canvas, const DrawCommand& command, const SDL_Rect& region) {
    SDL_Rect clip = region;
    if (command.clip) {
        const SDL_Rect own =
            Aligned(PixelArea(FillsBars(command) ? IntoBars(*command.clip) : *command.clip));
        if (!SDL_IntersectRect(&own, &region, &clip)) {
            // An empty rectangle, not none: none would open the whole canvas to a command that
            // must show nowhere.
            clip = {0, 0, 0, 0};
        }
    }
    canvas.SetClip(&clip);
}

// The pixels a command may touch, rather too many than too few: a box too small would leave
// remains of the old picture when the command changes or goes. Invisible commands get an empty
// box, which marks no tile.
SDL_Rect DrawListRenderer::Bounds(const DrawCommand& command) {
    if (command.color.a <= 0 || command.rect.IsEmpty()) {
        return {0, 0, 0, 0};
    }
    const bool bars = FillsBars(command);
    SDL_FRect area = PixelArea(bars ? IntoBars(command.rect) : command.rect);
    if (command.kind == DrawCommand::Kind::Text) {
        // The drawn run can be larger than the measured box. A run not drawn yet is given a
        // generous margin rather than drawn here: it may never show (under an opaque screen).
        const int pixelSize = static_cast<int>(std::lround(command.fontSize * box.scale));
        if (const MaskImage* mask = texts.Find(command.text, pixelSize, command.face)) {
            area.w = std::max(area.w, static_cast<float>(mask->width));
            area.h = std::max(area.h, static_cast<float>(mask->height));
        } else {
            area.w = std::max(area.w, 0.0f) + static_cast<float>(pixelSize);
            area.h = std::max(area.h, 2.0f * static_cast<float>(pixelSize));
        }
    }
    if (command.rotation != 0) {
        // The turned rectangle lies within the circle through its corners.
        const float radius = std::hypot(area.w, area.h) / 2;
        const float cx = area.x + area.w / 2;
        const float cy = area.y + area.h / 2;
        area = {cx - radius, cy - radius, 2 * radius, 2 * radius};
    }
    // The spare pixels make up for rounding: x 10.6 and width 5.2 give 9 to 18, around a shape
    // from 10.6 to 15.8.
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
    // The last pixel inside the area picks the last tile: x 0 and width 32 stay in tile 0, while x
    // 30 and width 10 mark tiles 0 and 1. The limits keep the index within the grid.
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
    // Goes one row past the last: that row has no spans, so the runs still open are closed and
    // stored.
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
            // Only a span with the same start and width prolongs a run, and it is taken out of
            // `spans` so that it does not open a second one. Tiles 2 to 4 dirty in rows 1 and 2
            // become one run, in pixels x 64, y 32, 96 by 64.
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
        // From tiles to pixels, cut at the canvas: a width of 100 takes 4 tiles, which would reach
        // to 128.
        SDL_Rect pixels{region.x * TILE, region.y * TILE, region.w * TILE, region.h * TILE};
        SDL_IntersectRect(&pixels, &whole, &region);
    }
    std::erase_if(regions, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

// Returns the rectangles repainted, none when nothing changed; they live in the renderer and the
// next call overwrites them. On a canvas that keeps its picture nothing else may paint in between,
// since unchanged parts are left as they are.
const std::vector<SDL_Rect>& DrawListRenderer::RenderChanges(Canvas& canvas, DrawList list,
                                                             Color background, Color barColor) {
    BeginFrame();
    const bool sameCanvas =
        hasPrevious && canvas.Width() == previousWidth && canvas.Height() == previousHeight &&
        SameColor(background, previousBackground) && SameColor(barColor, previousBars);
    if (!sameCanvas) {
        RenderAll(canvas, list, background, barColor);
        regions.assign(1, SDL_Rect{0, 0, canvas.Width(), canvas.Height()});
        // Done after RenderAll, because Bounds reads the letterbox and areas it sets and can then
        // find the sizes of the text runs just drawn.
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
        // Commands shown or hidden shift those after them: the same ends of the two lists are
        // matched first, so only the span between them is compared pairwise.
        const std::size_t shortest = std::min(list.size(), previous.size());
        std::size_t head = 0;
        while (head < shortest && SameCommand(list[head], previous[head])) {
            ++head;
        }
        std::size_t tail = 0;
        // Stops at `shortest - head` so that no command is matched from both ends. From A B C D to
        // A X B C D, head is 1 and tail 3, which leaves X as the only command to mark.
        while (tail < shortest - head &&
               SameCommand(list[list.size() - 1 - tail], previous[previous.size() - 1 - tail])) {
            ++tail;
        }
        const std::size_t listEnd = list.size() - tail;
        const std::size_t previousEnd = previous.size() - tail;
        const std::size_t common = std::min(listEnd, previousEnd);
        for (std::size_t i = head; i < common; ++i) {
            if (!SameCommand(list[i], previous[i])) {
                // Both places are marked: the old one to uncover what lay behind, the new one to
                // paint the command.
                MarkDirty(previousReach[i]);
                MarkDirty(reach[i]);
            }
        }
        for (std::size_t i = common; i < previousEnd; ++i) {
            MarkDirty(previousReach[i]);
        }
        for (std::size_t i = common; i < listEnd; ++i) {
            MarkDirty(reach[i]);
        }
        MarkSpritesToSharpen(list);
        const auto dirty = std::count(dirtyTiles.begin(), dirtyTiles.end(), 1);
        // A canvas that loses its picture cannot be patched: one dirty tile redraws all of it, and
        // with none it is not drawn on and the result is empty.
        if (!canvas.KeepsPicture()) {
            regions.clear();
            if (dirty > 0) {
                RenderAll(canvas, list, background, barColor);
                regions.assign(1, SDL_Rect{0, 0, canvas.Width(), canvas.Height()});
            }
        } else if (static_cast<double>(dirty) >
                   FULL_REDRAW_SHARE * static_cast<double>(dirtyTiles.size())) {
            RenderAll(canvas, list, background, barColor);
            regions.assign(1, SDL_Rect{0, 0, canvas.Width(), canvas.Height()});
        } else {
            CollectDirtyRegions();
            for (const SDL_Rect& region : regions) {
                DrawCommands(canvas, list, region, background, barColor, &reach);
            }
            canvas.SetClip(nullptr);
        }
    }
    // List and bounds are kept together, since previousReach is indexed like `previous`.
    // hasPrevious has to be set after any RenderAll above, which clears it.
    previous = std::move(list);
    previousReach.swap(reach);
    hasPrevious = true;
    previousWidth = canvas.Width();
    previousHeight = canvas.Height();
    previousBackground = background;
    previousBars = barColor;
    return regions;
}

void DrawListRenderer::DrawSprite(Canvas& canvas, const DrawCommand& command) {
    const SpriteInfo* info = sprites.Atlas().Find(command.sprite);
    const Rect source = info != nullptr ? SourceOf(command, *info) : Rect{};
    if (info == nullptr || source.IsEmpty()) {
        sprites.Get(command.sprite, 1); // reports the unknown sprite once
        return;
    }
    const double onScreen = StretchOf(command, *info, source) * box.scale;
    const PixelImage* picture = sprites.Get(command.sprite, RasterScaleOf(command, onScreen));
    if (picture == nullptr) {
        return;
    }
    // Taken from the picture's real size, not from the scale asked for. A sprite 40 units wide in
    // a picture of 80 pixels gives 2, so a source starting at 10 and 10 wide is read from 20, 20
    // wide.
    const double toPictureX = picture->width / static_cast<double>(info->size.x);
    const double toPictureY = picture->height / static_cast<double>(info->size.y);
    SDL_Rect from{static_cast<int>(std::lround(source.x * toPictureX)),
                  static_cast<int>(std::lround(source.y * toPictureY)),
                  std::max(1, static_cast<int>(std::lround(source.width * toPictureX))),
                  std::max(1, static_cast<int>(std::lround(source.height * toPictureY)))};
    // Rounding can push the start to the picture's end: 80 of 80 is pulled back to 79 and the
    // width cut to 1, so at least one pixel within the picture is read.
    from.x = std::clamp(from.x, 0, picture->width - 1);
    from.y = std::clamp(from.y, 0, picture->height - 1);
    from.w = std::min(from.w, picture->width - from.x);
    from.h = std::min(from.h, picture->height - from.y);
    canvas.Draw(*picture, from, PixelArea(command.rect), command.color, command.rotation);
}

void DrawListRenderer::DrawText(Canvas& canvas, const DrawCommand& command) {
    // Rounded as in Warm and Bounds: all three must arrive at the same size to share one drawn
    // run.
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
