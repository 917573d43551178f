#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Color.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

#include <string>
#include <string_view>

namespace tavik {

// The shell's colours and the few widget shapes its screens and popups are built from.
namespace shellstyle {

inline constexpr Color ACCENT = Color::FromBytes(60, 136, 189);
inline constexpr Color ACCENT_DARK = Color::FromBytes(36, 97, 140);
inline constexpr Color INK = Color::FromBytes(18, 54, 80);
inline constexpr Color INK_SOFT = Color::FromBytes(74, 104, 128);
inline constexpr Color GREEN = Color::FromBytes(92, 184, 92);
inline constexpr Color ORANGE = Color::FromBytes(245, 160, 48);
inline constexpr Color ROSE = Color::FromBytes(222, 96, 110);
inline constexpr Color GREY = Color::FromBytes(150, 164, 178);
inline constexpr Color DIM = Color{0.03f, 0.09f, 0.16f, 0.62f};
// Text on the saturated colour panels, which white does not read on.
inline constexpr Color NIGHT = Color::FromBytes(12, 30, 46);
// Figures of a reward on a white card.
inline constexpr Color AMBER_TEXT = Color::FromBytes(160, 82, 0);
// The screens' sky: white titles read on it at 4.5:1 from its top colour down.
inline constexpr Color SKY_TOP = Color::FromBytes(52, 112, 166);
inline constexpr Color SKY_BOTTOM = Color::FromBytes(24, 66, 114);

// What a button does, which alone decides its look: every screen picks a role, never colours.
//   Primary      the action the screen leads to (one a screen, or one a popup);
//   Secondary    the other choices (close, no, links, small tools);
//   Destructive  an action that costs or throws away something.
enum class ButtonRole { Primary, Secondary, Destructive };

struct ButtonLook {
    Color face;  // the tint of the rounded face
    Color label; // its text, at 4.5:1 or more on every part of the face
};
ButtonLook LookOf(ButtonRole role);

// Depths order widgets inside their panel whatever their nesting, so each helper takes the depth
// its widget draws at.

// A label of one style: centred, shrinking to fit its box.
Label& AddLabel(Node& parent, const std::string& name, const std::string& text, float fontSize,
                Color color, Vec2 size, Vec2 position = {}, int depth = 0);

// A label showing a term of the game's French texts, shown again whenever a display parameter
// it names changes; `fallback` shows instead where the texts are not loaded (a screen built on
// its own, without the game's texts).
Label& AddTermLabel(Node& parent, const std::string& name, std::string_view term,
                    const std::string& fallback, float fontSize, Color color, Vec2 size,
                    Vec2 position = {}, int depth = 0);

// A picture of the atlas at a size.
Sprite& AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                  Vec2 position = {}, Color tint = Color::White(), int depth = 0);

// A rounded button of a role with a centred label named "Label" just in front of it; the label
// shows `term` of the French texts when one is given (`text` without them).
Button& AddButton(Node& parent, const std::string& name, const std::string& text, ButtonRole role,
                  Vec2 size, Vec2 position = {}, int depth = 0, std::string_view term = {});
// Gives a button made by AddButton another role (its face, hover, pressed and label colours).
void SetRole(Button& button, ButtonRole role);
// The face colours of a button tinted `face` (normal, hover, pressed; disabled greyed).
void SetFaceColors(Button& button, Color face);

// The one way back of every screen: a round white button with the accent's chevron.
Button& AddBackButton(Node& parent, const std::string& name, Vec2 position, int depth = 0);

// A full-size rectangle of one colour that swallows taps (what lies below a popup).
Button& AddTapBlocker(Node& parent, const std::string& name, Color color, int depth = 0);

} // namespace shellstyle

} // namespace tavik
