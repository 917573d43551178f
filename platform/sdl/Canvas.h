#pragma once

#include "platform/engine/Color.h"
#include "platform/sdl/PixelImage.h"

#include <SDL.h>

namespace tavik {

// What the draw-list renderer draws on, in pixels: the CPU's picture in memory or the GPU's
// render target. Colours are straight alpha; pictures are premultiplied. Rectangles are
// pixel-aligned on their rounded edges unless turned; a turn is degrees clockwise around the
// centre of the area.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Whether what was drawn stays from one frame to the next, so that only changes need
    // drawing.
    virtual bool KeepsPicture() const = 0;

    // Drawing stays within this rectangle (clamped to the canvas); none = the whole canvas.
    virtual void SetClip(const SDL_Rect* clip) = 0;
    // Fills the clip rectangle with an opaque colour.
    virtual void Clear(Color color) = 0;
    // A rectangle of colour, turned when rotation is not 0.
    virtual void Fill(const SDL_FRect& area, Color color, float rotation) = 0;
    // The source region of the picture stretched over the area, tinted (colour and alpha).
    virtual void Draw(const PixelImage& image, const SDL_Rect& source, const SDL_FRect& area,
                      Color tint, float rotation) = 0;
    // A coverage mask drawn in a colour at its own size, its top-left corner at (x, y), turned
    // around `centre` (relative to that corner).
    virtual void DrawMask(const MaskImage& mask, float x, float y, Color color, float rotation,
                          SDL_FPoint centre) = 0;
};

} // namespace tavik
