/*
 * Opens an SDL window, feeds its events and the elapsed time to a scene, and shows the scene's
 * draw list through a GPU renderer or the window's own surface. Open has to succeed before Attach,
 * Step or Run, since it makes the measurer, audio and drawer they use. Step handles the waiting
 * events, advances the scene and calls Draw; Run repeats Step and waits between frames. Events and
 * size changes reach drawing through needsRedraw, which forces a whole picture, while drawnVersion
 * lets an unchanged scene skip drawing.
 */
#include "platform/sdl/WindowBackend.h"

#include "platform/Log.h"
#include "platform/engine/DormantDrawList.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SvgPicture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tavik {

namespace {

// After a two-second stall the scene moves on by 0.1 s instead of leaping. A background frame at
// 10 a second lasts just as long as this cap, so a lower rate there would make the game's timers
// lag behind real time.
constexpr double MAX_FRAME_SECONDS = 0.1;
// While in the background the game still runs its timers, at a few frames a second.
constexpr double BACKGROUND_FRAMES_PER_SECOND = 10;
// Floor for a restored placement and for resizing by hand. 270 × 480 has the 9:16 shape that Open
// gives a window without a set size.
constexpr int MIN_WIDTH = 270;
constexpr int MIN_HEIGHT = 480;
// Large enough for a task switcher; the desktop scales it down for a title bar.
constexpr int ICON_SIZE = 128;
// Sprite pictures are made beside the main thread by this many workers: enough to keep up with
// a screen opening, few enough to leave the cores to the game.
constexpr int RASTER_WORKERS = 2;

// Displays whose bounds SDL cannot report are left out, so the list may be empty; FitOnDisplays
// then returns nothing and Open falls back to its default size.
std::vector<ScreenArea> UsableDisplays() {
    std::vector<ScreenArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(i, &area) == 0) {
            displays.push_back({area.x, area.y, area.w, area.h});
        }
    }
    return displays;
}

// The names must match, letter for letter, the text the input translator puts in a Key action;
// HandleEvent drops a key that gets no value here.
std::optional<Key> KeyNamed(const std::string& name) {
    if (name == "Backspace") {
        return Key::Backspace;
    }
    if (name == "Enter") {
        return Key::Enter;
    }
    if (name == "Escape") {
        return Key::Escape;
    }
    return std::nullopt;
}

// OpenGL drivers that draw on the CPU: behind them a GPU renderer would draw every frame whole
// where the CPU canvas redraws only what changed.
bool SoftwareOpenGl(const std::string& name) {
    // Searched for anywhere in the name, because the driver's string carries more than this word.
    // A renderer that is not OpenGL has an empty name and matches none.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// The comparison is case-sensitive: "Software" is not understood, so it logs the warning and
// leaves the fallback in force. An unset variable does so silently.
WindowBackend::Rendering WindowBackend::RenderingFromEnvironment(Rendering fallback) {
    const char* value = std::getenv("TAVIK_RENDERER");
    if (value == nullptr) {
        return fallback;
    }
    if (std::strcmp(value, "software") == 0) {
        return Rendering::Software;
    }
    if (std::strcmp(value, "accelerated") == 0) {
        return Rendering::Accelerated;
    }
    if (std::strcmp(value, "automatic") != 0) {
        Log::Warning(std::string("[Window] TAVIK_RENDERER is software, accelerated or automatic, "
                                 "not ") +
                     value);
    }
    return fallback;
}

// Needs the window to exist. On each false return gpu is null, and that is what UpdateGeometry and
// Draw test to choose the CPU path.
bool WindowBackend::OpenAccelerated(Rendering wanted) {
    if (wanted == Rendering::Software) {
        return false;
    }
    gpu.reset(SDL_CreateRenderer(window.get(), -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!gpu || !TextureCanvas::Accelerated(gpu.get())) {
        Log::Info(std::string("[Window] No GPU renderer (") + SDL_GetError() + "): the CPU draws");
        gpu.reset();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gpu.get(), &info);
    const std::string driver = TextureCanvas::GlRendererName(gpu.get());
    // Only the automatic choice turns down a software OpenGL driver; someone who asked for the
    // accelerated renderer by name keeps it even on llvmpipe.
    if (wanted == Rendering::Automatic && SoftwareOpenGl(driver)) {
        Log::Info("[Window] The OpenGL driver draws on the CPU (" + driver +
                  "): the CPU canvas draws instead");
        // The renderer must be gone before Open asks for the window's surface: SDL does not
        // support using both on one window.
        gpu.reset();
        return false;
    }
    gpuFrames = std::make_unique<GpuPresenter>(gpu.get());
    Log::Info(std::string("[Window] The GPU draws (") + info.name +
              (driver.empty() ? "" : ", " + driver) + ")");
    return true;
}

WindowBackend::WindowBackend(Options options) : options(std::move(options)) {}

// Members would otherwise be destroyed after this body, when SDL's video is already shut down, so
// they are released here by hand. Users go before what they use: the presenter before its
// renderer, the measurer before the fonts it refers to, the renderer before the window.
WindowBackend::~WindowBackend() {
    drawer.reset();
    gpuFrames.reset();
    gpu.reset();
    audio.reset();
    measurer.reset();
    fonts.reset();
    staging.reset();
    window.reset();
    // SDL counts subsystem starts, so a stop without a successful start of our own could end video
    // for another user in the process.
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// A false return leaves fonts, measurer, audio and drawer null, so the accessors that dereference
// them must not be called. Whatever was made until then is released by the destructor.
bool WindowBackend::Open() {
    // SDL turns the screensaver off when video starts unless told otherwise beforehand, so this
    // comes before SDL_InitSubSystem. From then on KeepAwake decides.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The picture is drawn by the CPU: hand it to the display as it is, not through a GPU
    // renderer (which, without a GPU, is a second software rasteriser on every frame).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Window] No display: ") + SDL_GetError());
        return false;
    }
    videoStarted = true;

    int width = options.width;
    int height = options.height;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    bool startFullscreen = false;
    const auto kept = options.placement ? FitOnDisplays(*options.placement, UsableDisplays(),
                                                        MIN_WIDTH, MIN_HEIGHT)
                                        : std::nullopt;
    if (kept) {
        x = kept->x;
        y = kept->y;
        width = kept->width;
        height = kept->height;
        // Kept for later: the window is first created at its windowed place, which
        // ToggleFullscreen records as the one to return to.
        startFullscreen = kept->fullscreen;
    } else if (width <= 0 || height <= 0) {
        // One missing dimension replaces both. With 1000 usable points the height is 900 and the
        // width 900 * 9 / 16 = 506. The lowest height, 480, gives exactly the minimum width of
        // 270, so the width needs no limit of its own.
        SDL_Rect usable{0, 0, 800, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        height = std::max(MIN_HEIGHT, usable.h * 9 / 10);
        width = height * 9 / 16;
    }
    window.reset(SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Log::Error(std::string("[Window] Cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window.get(), MIN_WIDTH, MIN_HEIGHT);
    SetIcon();
    if (startFullscreen) {
        ToggleFullscreen();
    }
    // The surface is asked for only when OpenAccelerated returned false; asking here finds out
    // early whether the CPU can draw in this window at all.
    if (!OpenAccelerated(RenderingFromEnvironment(options.rendering)) &&
        SDL_GetWindowSurface(window.get()) == nullptr) {
        Log::Error(std::string("[Window] Cannot draw in the window: ") + SDL_GetError());
        return false;
    }

    atlas = SvgSpriteAtlas::Load(options.assetFolder / "sprites");
    // Made before the measurer, which keeps a reference to it, and the drawer, which is built from
    // it.
    fonts = std::make_unique<FontLibrary>(
        FindFaceFiles(options.letters.empty() ? FrenchLetters() : options.letters));
    measurer = std::make_unique<TtfTextMeasurer>(*fonts);
    drawer = std::make_unique<DrawListRenderer>(atlas, *fonts);
    drawer->RasteriseInBackground(RASTER_WORKERS);
    // With sound off the object is still made, with an empty folder, so that Attach and Audio have
    // something to hand out.
    audio = std::make_unique<MixerAudio>(options.audio ? (options.assetFolder / "sounds").string()
                                                       : std::string());
    // Comes after the choice of renderer, because the pixel size is read from whichever one draws.
    UpdateGeometry();
    SDL_StartTextInput();
    // Set last, so that the time spent loading does not count as elapsed in the first Step.
    lastFrame = SDL_GetPerformanceCounter();
    return true;
}

void WindowBackend::SetIcon() {
    if (options.iconFile.empty()) {
        return;
    }
    // A picture that cannot be made leaves the default icon and does not stop Open. SDL takes its
    // own copy, so ours may be freed right after.
    if (const auto icon = RasteriseSvg(options.iconFile, ICON_SIZE, ICON_SIZE)) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
}

WindowPlacement WindowBackend::WindowedPlacement() const {
    WindowPlacement placement;
    SDL_GetWindowPosition(window.get(), &placement.x, &placement.y);
    SDL_GetWindowSize(window.get(), &placement.width, &placement.height);
    // The position is the drawing area's, but a window manager puts the frame where a new window
    // is asked to be: without the frame's edges the window would creep down a title bar a start.
    int top = 0, left = 0, bottom = 0, right = 0;
    // With a 30-point title bar and a 1-point left edge, a drawing area at (100, 130) is stored as
    // (99, 100). The size stays that of the drawing area, which is what SDL_CreateWindow expects.
    // When SDL cannot tell the edges, the position is kept uncorrected.
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) == 0) {
        placement.x -= left;
        placement.y -= top;
    }
    return placement;
}

// The fullscreen flag changes only after SDL has made the switch, so a refused one leaves flag and
// window in agreement.
void WindowBackend::ToggleFullscreen() {
    if (!window) {
        return;
    }
    if (!fullscreen) {
        // Taken before the switch; afterwards SDL would report the fullscreen position and size.
        windowed = WindowedPlacement();
        if (SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning(std::string("[Window] Cannot go fullscreen: ") + SDL_GetError());
            return;
        }
        fullscreen = true;
    } else {
        if (SDL_SetWindowFullscreen(window.get(), 0) != 0) {
            Log::Warning(std::string("[Window] Cannot leave fullscreen: ") + SDL_GetError());
            return;
        }
        fullscreen = false;
        // Without a window manager nothing puts the window back; with one, this is where the
        // manager put it already (the position counts the frame, as it was taken).
        SDL_SetWindowSize(window.get(), windowed.width, windowed.height);
        SDL_SetWindowPosition(window.get(), windowed.x, windowed.y);
    }
    UpdateGeometry();
}

// Before the window opens this gives the stored default, all zeros. WindowedPlacement never sets
// the flag, hence the separate assignment.
WindowPlacement WindowBackend::Placement() const {
    WindowPlacement placement = fullscreen || !window ? windowed : WindowedPlacement();
    placement.fullscreen = fullscreen;
    return placement;
}

// Hands over bare pointers to objects this backend owns, so it must outlive the scene's use of
// them. Before Open, measurer and audio are still null.
void WindowBackend::Attach(Scene& scene) {
    scene.SetTextMeasurer(measurer.get());
    scene.SetSpriteAtlas(&atlas);
    scene.SetAudioOutput(audio.get());
}

// The list goes to Warm and is not drawn, so drawnVersion and needsRedraw stay as they are.
// Without a drawer there is nothing to warm and the call is ignored.
void WindowBackend::WarmRasters(const Scene& scene, const Node& root) {
    if (!drawer) {
        return;
    }
    const auto [width, height] = PixelSize();
    drawer->Warm(BuildDormantDrawList(scene, root), width, height);
}

std::pair<int, int> WindowBackend::PixelSize() const {
    int width = 0, height = 0;
    if (window) {
        SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    }
    return {width, height};
}

// Acts on SDL's one global switch and does not count calls: the last one wins.
void WindowBackend::KeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// Call after anything that may change the window's size. Points and pixels differ on a dense
// display: a window of 540 × 960 points may have 1080 × 1920 pixels, and a tap at x = 270 then
// belongs at pixel 540.
void WindowBackend::UpdateGeometry() {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    // Taps map onto the picture as drawn: the window surface's own size in pixels.
    if (gpu) {
        SDL_GetRendererOutputSize(gpu.get(), &pixelWidth, &pixelHeight);
    } else if (const SDL_Surface* surface = SDL_GetWindowSurface(window.get())) {
        pixelWidth = surface->w;
        pixelHeight = surface->h;
    } else {
        SDL_GetWindowSizeInPixels(window.get(), &pixelWidth, &pixelHeight);
    }
    input.SetGeometry(windowWidth, windowHeight, pixelWidth, pixelHeight);
    // A picture drawn for the old size cannot be patched, so the next Draw starts afresh.
    needsRedraw = true;
}

void WindowBackend::HandleEvent(Scene& scene, const SDL_Event& event) {
    // The window system may have lost the window's contents although the scene has not changed, so
    // the version check in Draw would not notice.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        needsRedraw = true;
    }
    const auto action = input.Translate(event);
    if (!action) {
        return;
    }
    using Kind = InputAction::Kind;
    const Vec2 at{static_cast<float>(action->x), static_cast<float>(action->y)};
    switch (action->kind) {
    case Kind::PointerDown:
        scene.PointerDown(at);
        break;
    case Kind::PointerMove:
        scene.PointerMove(at);
        break;
    case Kind::PointerUp:
        scene.PointerUp(at);
        break;
    case Kind::Text:
        scene.TextInput(action->text);
        break;
    case Kind::Key:
        if (const auto key = KeyNamed(action->text)) {
            scene.KeyDown(*key);
        }
        break;
    case Kind::FocusLost:
        // Minimising also loses the focus: the game hears one pause.
        if (!paused) {
            paused = true;
            scene.NotifyPause(true);
        }
        break;
    // Resume is sent only after a pause, so the focus a new window gains at start is not reported
    // to the game.
    case Kind::FocusGained:
        if (paused) {
            paused = false;
            scene.NotifyPause(false);
        }
        break;
    case Kind::Resized:
        UpdateGeometry();
        break;
    case Kind::ToggleFullscreen:
        ToggleFullscreen();
        break;
    case Kind::Quit:
        // Just a flag: Step still handles the events left in the queue before it returns false.
        quitRequested = true;
        break;
    }
}

void WindowBackend::Draw(Scene& scene) {
    const std::uint64_t version = scene.DrawListVersion();
    // All three must hold to skip: the window still shows its picture, the scene is unchanged, and
    // the drawer has no work left from an earlier frame.
    if (!needsRedraw && version == drawnVersion && !drawer->WantsAnotherFrame()) {
        return;
    }
    drawnVersion = version;
    DrawList list = scene.BuildDrawList();
    if (needsRedraw) {
        drawer->Invalidate();
    }
    if (gpu) {
        DrawAccelerated(std::move(list));
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (surface == nullptr) {
        return;
    }
    const std::vector<SDL_Rect>* changed = nullptr;
    if (SoftwareCanvas::Supports(surface)) {
        SDL_LockSurface(surface);
        SoftwareCanvas canvas(surface);
        // A pointer to the drawer's result, not a copy: it is read further down and must be used
        // before the next RenderChanges.
        changed = &drawer->RenderChanges(canvas, std::move(list));
        SDL_UnlockSurface(surface);
    } else {
        // After a resize the staging surface is new and blank; UpdateGeometry has set needsRedraw
        // by then, so it is painted whole.
        if (!staging || staging->w != surface->w || staging->h != surface->h) {
            staging.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
            if (!staging) {
                return;
            }
            // A surface with alpha blends by default; the copy must replace the window's pixels,
            // not mix with them.
            SDL_SetSurfaceBlendMode(staging.get(), SDL_BLENDMODE_NONE);
        }
        SoftwareCanvas canvas(staging.get());
        changed = &drawer->RenderChanges(canvas, std::move(list));
        for (SDL_Rect region : *changed) {
            // SDL writes the clipped rectangle back into the destination, so it gets one of its
            // own.
            SDL_Rect target = region;
            SDL_BlitSurface(staging.get(), &region, surface, &target);
        }
    }
    if (needsRedraw) {
        SDL_UpdateWindowSurface(window.get());
    } else if (!changed->empty()) {
        SDL_UpdateWindowSurfaceRects(window.get(), changed->data(),
                                     static_cast<int>(changed->size()));
    }
    // Reached only once the picture is out: the early returns above leave a forced redraw pending
    // for the next frame.
    needsRedraw = false;
}

void WindowBackend::DrawAccelerated(DrawList list) {
    const GpuPresenter::Frame frame = gpuFrames->Begin();
    // A lost frame no longer holds the previous picture, so the drawer must forget it before
    // RenderChanges, or it would draw just the differences.
    if (frame.lost) {
        drawer->Invalidate();
    }
    const bool drew = !drawer->RenderChanges(frame.canvas, std::move(list)).empty();
    // End is told of a forced redraw as well as of new drawing, so the flag is cleared only
    // afterwards.
    gpuFrames->End(drew, needsRedraw);
    needsRedraw = false;
}

bool WindowBackend::Step(Scene& scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(scene, event);
    }
    if (quitRequested) {
        return false;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Taken before the scene advances and draws, so that Run counts their time as part of the
    // frame.
    lastFrame = now;
    scene.Advance(std::min(elapsed, MAX_FRAME_SECONDS));
    Draw(scene);
    // The game may have called RequestQuit while the scene advanced.
    return !quitRequested;
}

void WindowBackend::Run(Scene& scene) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (Step(scene)) {
        // Wait for the next frame's time, waking early for input; never spin.
        const double rate = paused ? BACKGROUND_FRAMES_PER_SECOND : options.framesPerSecond;
        // The floor of one frame a second keeps a zero or negative rate from dividing by zero or
        // waiting backwards.
        const double frameSeconds = 1.0 / std::max(rate, 1.0);
        for (;;) {
            const double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) / frequency;
            // At 60 frames a second with 10 ms spent, 6.67 ms remain and the wait is 6 ms. Less
            // than a whole millisecond rounds to 0 and ends the wait. It is worked out again after
            // each event, so input is handled at once without bringing the next frame forward.
            const int waitMs = static_cast<int>((frameSeconds - spent) * 1000);
            if (waitMs <= 0) {
                break;
            }
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, waitMs) != 0) {
                HandleEvent(scene, event);
                if (quitRequested) {
                    // Leaves only the wait; the next Step sees the flag and ends the outer loop.
                    break;
                }
            }
        }
    }
    // Sent from here alone: a caller that drives Step itself has to notify the scene.
    scene.NotifyQuit();
}

void WindowBackend::ShowError(const std::string& title, const std::string& text) const {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window.get()) !=
        0) {
        // Keeps the text in the log when no box can be shown.
        Log::Error(std::string("Window: cannot show the message \"") + text +
                   "\": " + SDL_GetError());
    }
}

} // namespace tavik
