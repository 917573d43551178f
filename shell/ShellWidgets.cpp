#include "shell/ShellWidgets.h"

namespace tavik::shellstyle {

namespace {

Color Lighter(Color color, float amount) {
    return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
            color.b + (1 - color.b) * amount, color.a};
}

Color Darker(Color color, float amount) {
    return {color.r * (1 - amount), color.g * (1 - amount), color.b * (1 - amount), color.a};
}

} // namespace

Label& AddLabel(Node& parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec2 size, Vec2 position, int depth) {
    auto& label = parent.AddChild<Label>(name);
    label.SetSize(size.x, size.y);
    label.SetLocalPosition(position);
    label.SetFontSize(fontSize);
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetColor(color);
    label.SetOverflow(LabelOverflow::ShrinkContent);
    label.SetText(text);
    label.SetDepth(depth);
    return label;
}

Sprite& AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                  Vec2 position, Color tint, int depth) {
    auto& picture = parent.AddChild<Sprite>(name);
    picture.SetSpriteName(sprite);
    picture.SetSize(size.x, size.y);
    picture.SetLocalPosition(position);
    picture.SetColor(tint);
    picture.SetDepth(depth);
    return picture;
}

Button& AddRoundedButton(Node& parent, const std::string& name, const std::string& text, Color tint,
                         Vec2 size, Vec2 position, int depth) {
    auto& button = parent.AddChild<Button>(name);
    button.SetSpriteName("button_rounded");
    button.SetType(SpriteType::Sliced);
    button.SetSize(size.x, size.y);
    button.SetLocalPosition(position);
    button.SetNormalColor(tint);
    button.SetHoverColor(Lighter(tint, 0.12f));
    button.SetPressedColor(Darker(tint, 0.15f));
    button.SetDisabledColor(Lighter(GREY, 0.3f));
    button.SetTransitionDuration(0.05);
    button.SetDepth(depth);
    // The label sits on the button face, a little above the drop shadow.
    AddLabel(button, "Label", text, size.y * 0.36f, Color::White(), {size.x - 70, size.y * 0.6f},
             {0, size.y * 0.04f}, depth + 1);
    return button;
}

Button& AddTapBlocker(Node& parent, const std::string& name, Color color, int depth) {
    auto& blocker = parent.AddChild<Button>(name);
    blocker.SetNormalColor(color);
    blocker.SetHoverColor(color);
    blocker.SetPressedColor(color);
    blocker.SetDisabledColor(color);
    blocker.SetColor(color);
    blocker.SetDepth(depth);
    blocker.SetAnchor(parent);
    return blocker;
}

} // namespace tavik::shellstyle
