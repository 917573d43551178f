/*
 * Turns a widget's local rectangles into screen commands appended to the output list. The public
 * methods go through Add, which drops what cannot show and fills the common fields; sprite and
 * text then complete the command it returns.
 */
#include "platform/engine/DrawContext.h"

#include "platform/engine/DrawRecord.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"

namespace tavik {

namespace {
// Below this the command would not show; leaving it out spares the renderer.
constexpr float INVISIBLE_ALPHA = 0.001f;
} // namespace

// The record's alpha replaces the widget's own instead of multiplying it.
Color DrawContext::Tint() const {
    return widget.GetColor().WithAlpha(record.alpha);
}

Vec2 DrawContext::Scale() const {
    return record.world.Scale();
}

// Returns null when nothing was added. The pointer refers into the output vector, so it must be
// used before the next command is added.
DrawCommand* DrawContext::Add(DrawCommand::Kind kind, const Rect& local, Color color) {
    if (color.a <= INVISIBLE_ALPHA || local.IsEmpty()) {
        return nullptr;
    }
    std::optional<Rect> clip;
    if (record.clip) {
        if (record.clip->IsEmpty()) {
            return nullptr;
        }
        // World y points up and screen y down, so the clip's top-left corner is its MaxY; its size
        // carries over unscaled.
        const Vec2 topLeft = scene.WorldToScreen({record.clip->MinX(), record.clip->MaxY()});
        clip = Rect{topLeft.x, topLeft.y, record.clip->width, record.clip->height};
    }
    // Only the centre is transformed, since rotation is applied around it: a 10 by 20 box at scale
    // 2 centred on screen at (100, 50) becomes x 90, y 30, 20 by 40.
    const Vec2 center = scene.WorldToScreen(record.world.Apply(local.Center()));
    const Vec2 scale = record.world.Scale();
    const float width = local.width * scale.x;
    const float height = local.height * scale.y;
    DrawCommand command;
    command.kind = kind;
    command.node = &widget;
    command.rect = {center.x - width / 2, center.y - height / 2, width, height};
    // Negated because flipping the y axis reverses the direction of turning.
    command.rotation = -record.world.Rotation();
    command.color = color;
    command.clip = clip;
    command.fillsLetterbox = kind == DrawCommand::Kind::Rect && widget.FillsLetterbox();
    // Only for unturned commands: the rect of a turned one is not the area it covers, so this test
    // could drop something visible.
    if (clip && command.rotation == 0 && Rect::Intersection(*clip, command.rect).IsEmpty()) {
        return nullptr; // wholly clipped away
    }
    out.push_back(std::move(command));
    return &out.back();
}

void DrawContext::AddRect(const Rect& local, Color color) {
    Add(DrawCommand::Kind::Rect, local, color);
}

void DrawContext::AddSprite(std::string_view sprite, const Rect& local, const Rect& source,
                            Color color) {
    if (DrawCommand* command = Add(DrawCommand::Kind::Sprite, local, color)) {
        command->sprite = sprite;
        command->source = source;
    }
}

void DrawContext::AddText(std::string_view text, const Rect& local, float fontSize, Color color,
                          FontFace face) {
    if (text.empty()) {
        return;
    }
    if (DrawCommand* command = Add(DrawCommand::Kind::Text, local, color)) {
        command->text = text;
        command->fontSize = fontSize * record.world.Scale().y;
        command->face = face;
    }
}

} // namespace tavik
