#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/DrawCommand.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/TextRasterCache.h"

namespace tavik {

// Draws the engine's draw list on a canvas (the window's or an offscreen picture): the logical
// space letterboxed into the canvas, commands in list order, each clipped to its clip rectangle
// and to the logical space. Sprites and text are rasterised at the size they land on screen, so
// they stay sharp at any window size; the rasters are kept between frames.
class DrawListRenderer {
public:
    DrawListRenderer(const SvgSpriteAtlas& atlas, FontLibrary& fonts);

    // Fills the bars with barColor and the logical space with background, then draws the list.
    void Render(SoftwareCanvas& canvas, const DrawList& list, Color background = Color::Black(),
                Color barColor = Color::Black());

    // The letterbox of the last Render.
    const Letterbox& Box() const { return box; }
    SpriteRasterCache& Sprites() { return sprites; }
    TextRasterCache& Texts() { return texts; }

private:
    void DrawSprite(SoftwareCanvas& canvas, const DrawCommand& command);
    void DrawText(SoftwareCanvas& canvas, const DrawCommand& command);
    void SetClip(SoftwareCanvas& canvas, const DrawCommand& command);
    SDL_FRect PixelArea(const Rect& logical) const;

    SpriteRasterCache sprites;
    TextRasterCache texts;
    Letterbox box;
    SDL_Rect logicalArea{};
};

} // namespace tavik
