#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextureCanvas.h"

namespace tavik {

// Hands the frames drawn with an SDL renderer to its window. Only what changed is drawn, so the
// picture must outlast a present. Where the window's back buffer keeps its picture from one
// present to the next (a software OpenGL copies it to the screen), the changes go straight into
// it; elsewhere (a GPU swaps buffers) they go to a kept texture, copied whole to the window for
// each frame shown. Which one holds is found out at the first frame and whenever the window's
// size changes, by presenting three one-pixel frames and reading each back.
class GpuPresenter {
public:
    enum class Keeping {
        // Straight into the window when its back buffer is found to keep its picture.
        Found,
        // Always on the kept texture.
        Texture,
    };

    // The renderer must outlive the presenter.
    explicit GpuPresenter(SDL_Renderer* renderer, Keeping keeping = Keeping::Found);

    struct Frame {
        TextureCanvas& canvas;
        // The canvas lost its picture (first frame, new size, new buffer): draw it whole.
        bool lost;
    };
    // Sets the renderer up for this frame's drawing, at the window's size in pixels.
    Frame Begin();
    // Shows the frame when anything was drawn on it or the window lost its picture.
    void End(bool drew, bool windowLost);

    bool DrawsOnWindow() const { return onWindow; }
    TextureCanvas& Canvas() { return canvas; }

private:
    bool BackBufferKeepsPicture();

    SDL_Renderer* renderer;
    Keeping keeping;
    TextureCanvas canvas;
    TexturePtr frame;
    bool onWindow = false;
    // The window size the choice above was made for.
    int width = 0;
    int height = 0;
};

} // namespace tavik
