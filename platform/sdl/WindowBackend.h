#pragma once

#include "platform/engine/DrawCommand.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GpuPresenter.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/sdl/TextureCanvas.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/sdl/WindowPlacement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

class Node;
class Scene;

// The desktop window: a portrait, resizable, high-density aware window showing the logical space
// letterboxed; mouse and touch become taps, the physical keyboard types text and editing keys,
// focus loss and return are the app's pause and resume, closing the window is its quit; F11 and
// Alt+Enter toggle fullscreen. The app builds its scene, then calls Run (or Step frame by frame).
class WindowBackend {
public:
    // What draws the picture. Automatic takes SDL's accelerated renderer when it has one that a
    // GPU runs (not a software OpenGL such as llvmpipe), else the CPU canvas; TAVIK_RENDERER
    // ("software" or "accelerated") overrides it.
    enum class Rendering { Automatic, Software, Accelerated };

    struct Options {
        std::string title = "Tavik";
        // assets/ (sprites/ and sounds/ below it).
        std::filesystem::path assetFolder;
        // Window size in screen points; 0 picks a portrait size fitting the screen.
        int width = 0;
        int height = 0;
        // Where the window was left last time; it opens there when that still fits a display
        // (and then wins over width and height).
        std::optional<WindowPlacement> placement;
        // An SVG picture shown as the window's icon; none when empty.
        std::filesystem::path iconFile;
        bool audio = true;
        double framesPerSecond = 60;
        Rendering rendering = Rendering::Automatic;
        // The letters the game's texts use, checked in its faces at start (the French ones when
        // empty).
        std::vector<char32_t> letters;
    };

    explicit WindowBackend(Options options);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Opens the window and its renderer. False (with an error line) when there is no display.
    bool Open();

    // Gives the scene this window's text measurer, sprite atlas and sound output (before building
    // screens, so labels lay out with the real font).
    void Attach(Scene& scene);

    const SvgSpriteAtlas& Atlas() const { return atlas; }
    // For sprites found elsewhere than the index (the mood clips' frames), once open.
    SvgSpriteAtlas& Atlas() { return atlas; }
    // Asks for the sprite pictures the tree below `root` will need, so that they are made on the
    // raster workers before its screens are first shown.
    void WarmRasters(const Scene& scene, const Node& root);
    // The window's drawable size in pixels (0 × 0 before it opens).
    std::pair<int, int> PixelSize() const;
    // Keeps the display from blanking while the game asks for it.
    static void KeepAwake(bool keepAwake);
    // A message box over the window (or alone when it is not open), waiting for the player.
    void ShowError(const std::string& title, const std::string& text) const;
    const TextMeasurer& Measurer() const { return *measurer; }
    FontLibrary& Fonts() { return *fonts; }
    // Sound output; silent (never null) when audio is off or has no device.
    MixerAudio& Audio() { return *audio; }
    SDL_Window* Window() const { return window.get(); }
    // Whether the GPU draws (once open).
    bool Accelerated() const { return gpu != nullptr; }
    // The choice asked for by TAVIK_RENDERER, or `fallback` when it is unset or not understood.
    static Rendering RenderingFromEnvironment(Rendering fallback);

    // Runs frames until the window is closed or RequestQuit is called; the scene gets its quit
    // notification before Run returns. Frames are paced to the frame rate (no busy loop) and
    // only the parts of the screen whose drawing changed are redrawn.
    void Run(Scene& scene);

    // One frame: handles the waiting window events, advances the scene by the real time since
    // the last frame (at most a tenth of a second), draws. False once quit was asked for.
    bool Step(Scene& scene);

    // Into fullscreen on the window's display, or back to the window as it was.
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen; }
    // Where the window is now, to open there next time: while fullscreen, the window it left.
    WindowPlacement Placement() const;

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    void HandleEvent(Scene& scene, const SDL_Event& event);
    void SetIcon();
    WindowPlacement WindowedPlacement() const;
    void UpdateGeometry();
    void Draw(Scene& scene);
    // Makes the GPU renderer when it is wanted and there is one; false leaves the CPU to draw.
    bool OpenAccelerated(Rendering wanted);
    void DrawAccelerated(DrawList list);

    Options options;
    bool videoStarted = false;
    WindowPtr window;
    RendererPtr gpu;
    // Where the GPU draws each frame: straight into the window when it keeps its picture, else on
    // a kept texture copied to it.
    std::unique_ptr<GpuPresenter> gpuFrames;
    // Drawn into when the window's own surface has another pixel layout, then copied over.
    SurfacePtr staging;
    SvgSpriteAtlas atlas;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TtfTextMeasurer> measurer;
    std::unique_ptr<MixerAudio> audio;
    std::unique_ptr<DrawListRenderer> drawer;
    InputTranslator input;
    bool needsRedraw = true;
    // The scene's draw list version on the window: an equal one needs no drawing at all, unless
    // the renderer has work left.
    std::uint64_t drawnVersion = 0;
    bool paused = false;
    bool quitRequested = false;
    bool fullscreen = false;
    // The window as it was before fullscreen, to go back to.
    WindowPlacement windowed;
    Uint64 lastFrame = 0;
};

} // namespace tavik
