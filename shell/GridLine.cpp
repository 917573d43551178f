/*
 * Draws the line's sprite only while its texture is on.
 */
#include "shell/GridLine.h"

namespace tavik {

void GridLine::Draw(DrawContext& context) const {
    if (textureEnabled) {
        Sprite::Draw(context);
    }
}

} // namespace tavik
