/*
 * Draws one named picture over a widget's rectangle and holds the settings that decide how it
 * covers it. The setters store a value and report a Look change. Draw reads the settings, looks
 * the picture up through Info on each call, and passes the work to DrawSliced, DrawTiled or
 * DrawFilled, or adds one stretched picture itself. Widget rectangles have y growing upwards while
 * source rectangles count rows down from the picture's top, so the three helpers convert between
 * the two.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/DrawContext.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>

namespace tavik {

namespace {
// A tiny natural size over a large widget would flood the renderer.
constexpr int MAX_TILES = 4096;
} // namespace

void Sprite::SetSpriteName(std::string name) {
    if (name != spriteName) {
        spriteName = std::move(name);
        InvalidateDrawing(DrawChange::Look);
    }
}

void Sprite::SetType(SpriteType value) {
    if (value != type) {
        type = value;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Sprite::SetFillCenter(bool value) {
    if (value != fillCenter) {
        fillCenter = value;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Sprite::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 on a sprite already at 1 reports no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != fillAmount) {
        fillAmount = amount;
        InvalidateDrawing(DrawChange::Look);
    }
}

void Sprite::SetFillDirection(FillDirection direction, bool inverted) {
    fillDirection = direction;
    fillInverted = inverted;
    InvalidateDrawing(DrawChange::Look);
}

const SpriteInfo* Sprite::Info() const {
    const Scene* scene = GetScene();
    // A sprite outside a scene, or with an empty name, also gets nullptr, so callers need only
    // test the result.
    if (spriteName.empty() || scene == nullptr || scene->Atlas() == nullptr) {
        return nullptr;
    }
    return scene->Atlas()->Find(spriteName);
}

Vec2 Sprite::NaturalSize() const {
    const SpriteInfo* info = Info();
    return info != nullptr ? info->size : Vec2{};
}

float Sprite::SourceAspect() const {
    const SpriteInfo* info = Info();
    if (info == nullptr) {
        return 1;
    }
    // The margins are added back because size covers only the trimmed picture: 90 x 40 with
    // margins of 5 on each side gives 100 / 50 = 2, not 2.25.
    const float width = info->size.x + info->padding.left + info->padding.right;
    const float height = info->size.y + info->padding.top + info->padding.bottom;
    return height > 0 ? width / height : 1;
}

void Sprite::MakePixelPerfect() {
    const Vec2 natural = NaturalSize();
    if (natural.x > 0 && natural.y > 0) {
        const KeepAspect kept = GetKeepAspect();
        // The natural size wins over a kept ratio; the ratio is then the picture's.
        SetKeepAspect(KeepAspect::Free);
        SetSize(natural.x, natural.y);
        if (kept != KeepAspect::Free) {
            SetKeepAspect(kept);
        }
    }
}

void Sprite::Draw(DrawContext& context) const {
    const Color tint = context.Tint();
    // The type is not consulted without a name: the whole rectangle is drawn whatever the fill
    // amount.
    if (spriteName.empty()) {
        context.AddRect(LocalRect(), tint);
        return;
    }
    const SpriteInfo* info = Info();
    // A name the atlas does not know is still passed on by the stretched and filled cases, with an
    // empty source rectangle.
    const Vec2 natural = info != nullptr ? info->size : Vec2{};
    switch (type) {
    case SpriteType::Sliced:
        if (info != nullptr && info->border != SpriteBorder{}) {
            DrawSliced(context, *info, tint);
            return;
        }
        // With no border there is nothing to keep unstretched, so the plain stretch below does the
        // job.
        break;
    case SpriteType::Tiled:
        // The size is the step of the tiling loops; a zero step would pile tiles on one spot until
        // the limit.
        if (info != nullptr && natural.x > 0 && natural.y > 0) {
            DrawTiled(context, *info, tint);
            return;
        }
        break;
    case SpriteType::Filled:
        DrawFilled(context, natural, tint);
        return;
    case SpriteType::Simple:
        break;
    }
    context.AddSprite(spriteName, LocalRect(), {0, 0, natural.x, natural.y}, tint);
}

void Sprite::DrawSliced(DrawContext& context, const SpriteInfo& info, Color tint) const {
    const Rect r = LocalRect();
    const SpriteBorder& b = info.border;
    // Borders wider than the widget shrink together, so corners never overlap.
    const float kx = b.left + b.right > r.width ? r.width / (b.left + b.right) : 1.0f;
    // With height 30 and borders of 40 below and 20 above, ky is 30 / 60 = 0.5: the bands become
    // 20 and 10 high and the middle row has no height left.
    const float ky = b.bottom + b.top > r.height ? r.height / (b.bottom + b.top) : 1.0f;
    const std::array<float, 4> xs{r.MinX(), r.MinX() + b.left * kx, r.MaxX() - b.right * kx,
                                  r.MaxX()};
    const std::array<float, 4> ys{r.MinY(), r.MinY() + b.bottom * ky, r.MaxY() - b.top * ky,
                                  r.MaxY()};
    const Vec2 n = info.size;
    // The source cuts use the full borders, not the shrunk ones, so a squeezed corner still shows
    // its whole corner picture.
    const std::array<float, 4> us{0, b.left, n.x - b.right, n.x};
    // Picture rows run top-down: the widget's bottom row is the picture's bottom band.
    const std::array<float, 4> vs{n.y, n.y - b.bottom, b.top, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column],
                            ys[row + 1] - ys[row]};
            // vs falls as the row rises, so the upper cut, vs[row + 1], is the source's start. For
            // a picture 50 high with a bottom border of 10, row 0 starts at 40 and is 10 high.
            const Rect source{us[column], vs[row + 1], us[column + 1] - us[column],
                              vs[row] - vs[row + 1]};
            if (!cell.IsEmpty() && !source.IsEmpty()) {
                context.AddSprite(spriteName, cell, source, tint);
            }
        }
    }
}

void Sprite::DrawTiled(DrawContext& context, const SpriteInfo& info, Color tint) const {
    const Rect r = LocalRect();
    const Vec2 tile = info.size;
    int count = 0;
    // The 0.001 keeps rounding in the repeated additions from adding a sliver of a tile at the
    // edge. count runs across rows, so the limit holds for the whole widget, and the topmost tiles
    // are the ones left out.
    for (float y = r.MinY(); y < r.MaxY() - 0.001f && count < MAX_TILES; y += tile.y) {
        // With tiles 10 high and 4 units left, the top row is 4 high and its source starts at 10 -
        // 4 = 6.
        const float height = std::min(tile.y, r.MaxY() - y);
        for (float x = r.MinX(); x < r.MaxX() - 0.001f && count < MAX_TILES; x += tile.x) {
            const float width = std::min(tile.x, r.MaxX() - x);
            // A cut tile keeps its bottom-left part, which is where it is anchored.
            context.AddSprite(spriteName, {x, y, width, height},
                              {0, tile.y - height, width, height}, tint);
            ++count;
        }
    }
}

// Cuts the widget's rectangle and the source by the same share, so the picture is uncovered at a
// constant scale rather than squeezed.
void Sprite::DrawFilled(DrawContext& context, Vec2 natural, Color tint) const {
    if (fillAmount <= 0) {
        return;
    }
    Rect local = LocalRect();
    Rect source{0, 0, natural.x, natural.y};
    if (fillDirection == FillDirection::Horizontal) {
        const float shown = local.width * fillAmount;
        const float shownSource = source.width * fillAmount;
        if (fillInverted) {
            // Both starts move before the widths change below, because MaxX depends on the width.
            // For a width of 200 at x 0 and an amount of 0.25, the shown 50 units start at 150.
            local.x = local.MaxX() - shown;
            source.x = source.MaxX() - shownSource;
        }
        local.width = shown;
        source.width = shownSource;
    } else {
        const float shown = local.height * fillAmount;
        const float shownSource = source.height * fillAmount;
        if (fillInverted) {
            local.y = local.MaxY() - shown; // from the top
        } else {
            // The axes run opposite ways, so each case moves only one start. With a picture 50
            // high and an amount of 0.3, the source starts at 50 - 15 = 35.
            source.y = source.MaxY() - shownSource; // the picture's bottom part
        }
        local.height = shown;
        source.height = shownSource;
    }
    context.AddSprite(spriteName, local, source, tint);
}

} // namespace tavik
