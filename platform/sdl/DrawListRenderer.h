#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/DrawCommand.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/TextRasterCache.h"

namespace tavik {

// Draws the engine's draw list with an SDL renderer (a window's or an offscreen one): the logical
// space letterboxed into the renderer's output, commands in list order, each clipped to its clip
// rectangle and to the logical space. Sprites and text are rasterised at the size they land on
// screen, so they stay sharp at any window size.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, const SpriteAtlas& atlas, FontLibrary& fonts);

    // Clears the output (bars in barColor, the logical space in background), then draws the list.
    // Does not present.
    void Render(const DrawList& list, Color background = Color::Black(),
                Color barColor = Color::Black());

    // The letterbox of the last Render.
    const Letterbox& Box() const { return box; }
    SpriteRasterCache& Sprites() { return sprites; }
    TextRasterCache& Texts() { return texts; }

private:
    void DrawRect(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void SetClip(const DrawCommand& command);
    SDL_Rect PixelRect(const Rect& logical) const;
    SDL_FRect PixelRectF(const Rect& logical) const;

    SDL_Renderer* renderer;
    SpriteRasterCache sprites;
    TextRasterCache texts;
    Letterbox box;
    SDL_Rect logicalArea{};
};

} // namespace tavik
