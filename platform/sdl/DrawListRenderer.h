#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/DrawCommand.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/TextRasterCache.h"

#include <vector>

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

    // The same picture, drawn by redrawing only the parts of the canvas where the list differs
    // from the one of the previous call (the canvas must still hold that picture). Falls back to
    // Render on the first call, after a size or colour change, or when most of it changed.
    // Returns the pixel rectangles redrawn (empty when nothing changed).
    const std::vector<SDL_Rect>& RenderChanges(SoftwareCanvas& canvas, DrawList list,
                                               Color background = Color::Black(),
                                               Color barColor = Color::Black());

    // Forgets the previous picture: the next RenderChanges draws everything (the canvas lost
    // its content).
    void Invalidate() { hasPrevious = false; }

    // The letterbox of the last Render.
    const Letterbox& Box() const { return box; }
    SpriteRasterCache& Sprites() { return sprites; }
    TextRasterCache& Texts() { return texts; }

private:
    // Redraws one region: background, then every command that reaches it (all when reach is
    // null; else reach[i] is where command i can draw).
    void DrawCommands(SoftwareCanvas& canvas, const DrawList& list, const SDL_Rect& region,
                      Color background, const std::vector<SDL_Rect>* reach);
    // Where a command can put pixels, clip included; empty when nowhere.
    SDL_Rect Bounds(const DrawCommand& command);
    void MarkDirty(const SDL_Rect& area);
    void CollectDirtyRegions();
    void DrawSprite(SoftwareCanvas& canvas, const DrawCommand& command);
    void DrawText(SoftwareCanvas& canvas, const DrawCommand& command);
    void SetClip(SoftwareCanvas& canvas, const DrawCommand& command, const SDL_Rect& region);
    SDL_FRect PixelArea(const Rect& logical) const;

    SpriteRasterCache sprites;
    TextRasterCache texts;
    Letterbox box;
    SDL_Rect logicalArea{};

    // What the canvas holds since the last RenderChanges.
    DrawList previous;
    std::vector<SDL_Rect> previousReach;
    std::vector<SDL_Rect> reach;
    bool hasPrevious = false;
    int previousWidth = 0;
    int previousHeight = 0;
    Color previousBackground;
    Color previousBars;
    // Dirty tiles of the canvas, then merged into regions.
    int tilesWide = 0;
    int tilesHigh = 0;
    std::vector<std::uint8_t> dirtyTiles;
    std::vector<SDL_Rect> regions;
};

} // namespace tavik
