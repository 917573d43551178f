#pragma once

#include "platform/engine/Sprite.h"

namespace tavik {

// The object of one layout-grid line: a thin sprite that widgets anchor to. Its texture can be
// switched off while the line keeps its place, so anchors and tweens on it go on working.
class GridLine final : public Sprite {
public:
    explicit GridLine(std::string name = {}) : Sprite(std::move(name)) {}

    bool TextureEnabled() const { return textureEnabled; }
    void SetTextureEnabled(bool value) {
        textureEnabled = value;
        InvalidateDrawing(DrawChange::Look);
    }

    void Draw(DrawContext& context) const override;

private:
    bool textureEnabled = true;
};

} // namespace tavik
