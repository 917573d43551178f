#pragma once

#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

// How a sprite covers its rectangle:
//   Simple  stretched over it;
//   Sliced  corners kept at their natural size, edges and middle stretched (the atlas border);
//   Tiled   repeated at its natural size from the bottom-left corner;
//   Filled  stretched, but only FillAmount of it shown, from one side.
enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical };

// A picture from the scene's sprite atlas, tinted by the widget's colour. With no sprite name it
// draws a plain rectangle of its colour.
class Sprite : public Widget {
public:
    explicit Sprite(std::string name = {}) : Widget(std::move(name)) {}

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string name);

    SpriteType Type() const { return type; }
    void SetType(SpriteType value);
    // Sliced: whether the middle is drawn.
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);

    // Filled: the share shown (0..1, clamped) and from where: left or bottom, or right or top
    // when inverted.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return fillDirection; }
    void SetFillDirection(FillDirection direction, bool inverted = false);

    // The atlas entry of the current sprite, or nullptr (no atlas, unknown name).
    const SpriteInfo* Info() const;
    // The sprite's natural size; (0, 0) when unknown.
    Vec2 NaturalSize() const;
    // Width over height of the source picture with its trimmed margins; 1 when unknown.
    float SourceAspect() const;
    // Takes the sprite's natural size (no change when unknown).
    void MakePixelPerfect();

    void Draw(DrawContext& context) const override;

private:
    void DrawSliced(DrawContext& context, const SpriteInfo& info, Color tint) const;
    void DrawTiled(DrawContext& context, const SpriteInfo& info, Color tint) const;
    void DrawFilled(DrawContext& context, Vec2 natural, Color tint) const;

    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    bool fillCenter = true;
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool fillInverted = false;
};

} // namespace tavik
