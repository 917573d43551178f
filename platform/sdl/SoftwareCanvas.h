#pragma once

#include "platform/sdl/Canvas.h"

namespace tavik {

// Draws into an opaque 32-bit surface (0xXXRRGGBB pixels, as ARGB8888 and the X11 window
// surface hold them) with the CPU: fills, premultiplied pictures scaled with nearest sampling,
// text masks, each tinted, clipped to a rectangle and optionally turned. Written for speed on
// the common cases (opaque fills, unscaled copies), since it draws the window, screenshots and
// benchmarks alike.
class SoftwareCanvas final : public Canvas {
public:
    // The surface must be 32 bits a pixel with red in bits 16-23, green 8-15, blue 0-7; it is
    // neither owned nor locked here (the caller locks it when it must).
    explicit SoftwareCanvas(SDL_Surface* surface);

    static bool Supports(const SDL_Surface* surface);

    int Width() const override { return width; }
    int Height() const override { return height; }
    bool KeepsPicture() const override { return true; }

    // Drawing stays within this rectangle (clamped to the surface); none = the whole surface.
    void SetClip(const SDL_Rect* clip) override;

    // Fills the clip rectangle with an opaque colour.
    void Clear(Color color) override;
    // A rectangle of colour (straight alpha), or a turned one (degrees clockwise, around its
    // centre) when rotation is not 0.
    void Fill(const SDL_FRect& area, Color color, float rotation = 0) override;
    // The source region of the picture stretched over the area, tinted (colour and alpha).
    void Draw(const PixelImage& image, const SDL_Rect& source, const SDL_FRect& area, Color tint,
              float rotation = 0) override;
    // A coverage mask drawn in a colour at its own size, its top-left corner at (x, y).
    void DrawMask(const MaskImage& mask, float x, float y, Color color, float rotation = 0,
                  SDL_FPoint centre = {0, 0}) override;

private:
    std::uint32_t* Row(int y) const;
    // The pixel-aligned part of an area inside the clip; false when nothing is left.
    bool Clipped(const SDL_FRect& area, SDL_Rect& out) const;

    std::uint8_t* pixels;
    int pitch;
    int width;
    int height;
    SDL_Rect clip;
};

} // namespace tavik
