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

// A rounded, tinted button with a centred white label named "Label" just in front of it; the
// label shows `term` of the French texts when one is given (`text` without them).
Button& AddRoundedButton(Node& parent, const std::string& name, const std::string& text, Color tint,
                         Vec2 size, Vec2 position = {}, int depth = 0, std::string_view term = {});

// A full-size rectangle of one colour that swallows taps (what lies below a popup).
Button& AddTapBlocker(Node& parent, const std::string& name, Color color, int depth = 0);

} // namespace shellstyle

} // namespace tavik
