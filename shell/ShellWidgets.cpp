/*
 * Creates the shell's labels, sprites and buttons as children of a given parent and returns them
 * by reference for further changes. Text goes through AddLabel, whether plain or a translated
 * term. A role's colours flow from LookOf through SetRole to SetFaceColors, which derives the
 * hover and pressed tints from the face. The back button and the tap blocker set their own colours
 * instead.
 */
#include "shell/ShellWidgets.h"

#include "platform/engine/ColorContrast.h"
#include "services/GameTexts.h"
#include "services/LocalizedLabel.h"

namespace tavik::shellstyle {

namespace {

// Moves each channel the given share of the way to 1: 0.5 with an amount of 0.4 becomes 0.7. Alpha
// is kept.
Color Lighter(Color color, float amount) {
    return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
            color.b + (1 - color.b) * amount, color.a};
}

Color Darker(Color color, float amount) {
    return {color.r * (1 - amount), color.g * (1 - amount), color.b * (1 - amount), color.a};
}

void Style(Label& label, float fontSize, Color color, Vec2 size, Vec2 position, int depth) {
    label.SetSize(size.x, size.y);
    label.SetLocalPosition(position);
    label.SetFontSize(fontSize);
    // Shrinking stops at half the asked size: a label of 40 goes no lower than 20.
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetColor(color);
    label.SetOverflow(LabelOverflow::ShrinkContent);
    label.SetDepth(depth);
}

} // namespace

Label& AddTermLabel(Node& parent, const std::string& name, std::string_view term,
                    const std::string& fallback, float fontSize, Color color, Vec2 size,
                    Vec2 position, int depth) {
    Label& label = AddLabel(parent, name, fallback, fontSize, color, size, position, depth);
    // Checked only at creation: a label built before the texts exist gets its fallback and no
    // LocalizedLabel.
    if (GameTexts::instance != nullptr) {
        label.AddComponent<LocalizedLabel>(std::string(term));
    }
    return label;
}

Label& AddLabel(Node& parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec2 size, Vec2 position, int depth) {
    auto& label = parent.AddChild<Label>(name);
    Style(label, fontSize, color, size, position, depth);
    label.SetText(text);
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

ButtonLook LookOf(ButtonRole role) {
    switch (role) {
    case ButtonRole::Primary:
        return {Color::FromBytes(204, 72, 0), Color::White()};
    case ButtonRole::Secondary:
        return {Color::FromBytes(222, 234, 246), INK};
    case ButtonRole::Destructive:
        return {Color::FromBytes(178, 34, 52), Color::White()};
    }
    // Reached only by a value outside the enum; a new role needs its own case above.
    return {Color::White(), INK};
}

void SetFaceColors(Button& button, Color face) {
    button.SetNormalColor(face);
    // Hovering moves the face away from its label's colour, so the label reads as well or better.
    const bool dark = ContrastRatio(face, Color::White()) > ContrastRatio(face, INK);
    // Primary's (204, 72, 0) contrasts more with white than with INK, so it darkens to about (184,
    // 65, 0); Secondary's (222, 234, 246) lightens to about (235, 242, 250).
    button.SetHoverColor(dark ? Darker(face, 0.1f) : Lighter(face, 0.4f));
    button.SetPressedColor(Darker(face, 0.15f));
    // Does not depend on the face, so disabled buttons look alike whatever their role.
    button.SetDisabledColor(Lighter(GREY, 0.3f));
}

Button& AddButton(Node& parent, const std::string& name, const std::string& text, ButtonRole role,
                  Vec2 size, Vec2 position, int depth, std::string_view term) {
    auto& button = parent.AddChild<Button>(name);
    button.SetSpriteName("button_rounded");
    button.SetType(SpriteType::Sliced);
    button.SetSize(size.x, size.y);
    button.SetLocalPosition(position);
    button.SetTransitionDuration(0.05);
    button.SetDepth(depth);
    // The label sits on the button face, a little above the drop shadow.
    if (term.empty()) {
        // Sizes follow the button's: 520 x 150 gives a font of 54 and a box of 450 x 90, raised by
        // 6. The white is provisional, as SetRole recolours the label.
        AddLabel(button, "Label", text, size.y * 0.36f, Color::White(),
                 {size.x - 70, size.y * 0.6f}, {0, size.y * 0.04f}, depth + 1);
    } else {
        AddTermLabel(button, "Label", term, text, size.y * 0.36f, Color::White(),
                     {size.x - 70, size.y * 0.6f}, {0, size.y * 0.04f}, depth + 1);
    }
    // Must come after the label is added, since SetRole finds it by name.
    SetRole(button, role);
    return button;
}

void SetRole(Button& button, ButtonRole role) {
    const ButtonLook look = LookOf(role);
    SetFaceColors(button, look.face);
    if (auto* label = button.FindAs<Label>("Label")) {
        label->SetColor(look.label);
    }
}

Button& AddBackButton(Node& parent, const std::string& name, Vec2 position, int depth) {
    auto& back = parent.AddChild<Button>(name);
    back.SetSpriteName("button_round");
    back.SetSize(120, 120);
    back.SetLocalPosition(position);
    back.SetNormalColor(Color::White());
    // Hovering changes nothing here; only a press tints the button.
    back.SetHoverColor(Color::White());
    back.SetPressedColor(Color::FromBytes(210, 222, 232));
    back.SetDepth(depth);
    AddSprite(back, "Icon", "arrow_back", {70, 70}, {0, 4}, ACCENT_DARK, depth + 1);
    return back;
}

Button& AddTapBlocker(Node& parent, const std::string& name, Color color, int depth) {
    auto& blocker = parent.AddChild<Button>(name);
    // One colour for each state keeps the rectangle from changing under a hover or a press.
    blocker.SetNormalColor(color);
    blocker.SetHoverColor(color);
    blocker.SetPressedColor(color);
    blocker.SetDisabledColor(color);
    blocker.SetColor(color);
    blocker.SetDepth(depth);
    blocker.SetAnchor(parent);
    // What it dims or hides, it dims or hides in the letterbox bars too.
    blocker.SetFillsLetterbox(true);
    return blocker;
}

} // namespace tavik::shellstyle
