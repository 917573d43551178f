#pragma once

#include "platform/engine/Vec2.h"

#include <string_view>

namespace tavik {

// Insets on the four sides of a sprite, in its natural units.
struct SpriteBorder {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

// What the atlas knows of one sprite: its natural size, the border that sliced drawing keeps
// unstretched, and the transparent margins trimmed around the picture.
struct SpriteInfo {
    Vec2 size;
    SpriteBorder border;
    SpriteBorder padding;
};

// The sprites a scene can draw, by name.
class SpriteAtlas {
public:
    virtual ~SpriteAtlas() = default;
    // The sprite's facts, or nullptr when the atlas has no sprite of that name.
    virtual const SpriteInfo* Find(std::string_view name) const = 0;
};

} // namespace tavik
