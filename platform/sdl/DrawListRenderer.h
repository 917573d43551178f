#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/DrawCommand.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/sdl/SpriteRasterCache.h"
#include "platform/sdl/TextRasterCache.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tavik {

// Draws the engine's draw list on a canvas (the window's, the GPU's or an offscreen picture): the
// logical space letterboxed into the canvas, commands in list order, each clipped to its clip
// rectangle and to the logical space. Sprites and text are rasterised at the size they land on
// screen, so they stay sharp at any window size; the rasters are kept between frames. While a scale
// tween runs on a sprite or its parents, the sprite is drawn scaled from one picture made at the
// largest size the tween gives it.
class DrawListRenderer {
public:
    // The atlas and the fonts must outlive the renderer.
    DrawListRenderer(const SvgSpriteAtlas& atlas, FontLibrary& fonts);
    DrawListRenderer(SvgSpriteAtlas&& atlas, FontLibrary& fonts) = delete;

    // Fills the bars with barColor and the logical space with background, then draws the list.
    // Rects that fill the letterbox carry on into the bars where they reach the logical edge.
    void Render(Canvas& canvas, const DrawList& list, Color background = Color::Black(),
                Color barColor = Color::Black());

    // The same picture, drawn by redrawing only the parts of the canvas where the list differs
    // from the one of the previous call (the canvas must still hold that picture). Falls back to
    // Render on the first call, after a size or colour change, or when most of it changed; a
    // canvas that does not keep its picture is drawn whole whenever anything changed.
    // Returns the pixel rectangles redrawn (empty when nothing changed).
    const std::vector<SDL_Rect>& RenderChanges(Canvas& canvas, DrawList list,
                                               Color background = Color::Black(),
                                               Color barColor = Color::Black());

    // Sprite pictures are made by this many worker threads from now on: a sprite whose picture
    // is not ready is drawn from the nearest size made (or not at all the first time) and redrawn
    // once its picture lands, instead of stalling the frame.
    void RasteriseInBackground(int threads) { sprites.StartWorkers(threads); }

    // Asks for the pictures the list's sprites and text runs need on a canvas of this size, ahead
    // of the first frame that draws them: sprites on the workers (or at once without them), text
    // runs a slice of each following frame.
    void Warm(const DrawList& list, int canvasWidth, int canvasHeight);

    // Forgets the previous picture: the next RenderChanges draws everything (the canvas lost
    // its content).
    void Invalidate() { hasPrevious = false; }

    // Whether drawing the same list again would still change or prepare something: pictures
    // asked of the workers, sprites drawn from a tween's picture that now stand still, texts to
    // warm. A window skips the frames whose list is unchanged only while this is false.
    bool WantsAnotherFrame() const {
        return sprites.Pending() > 0 || !heldNow.empty() || !textsToWarm.empty();
    }

    // The letterbox of the last Render.
    const Letterbox& Box() const { return box; }
    SpriteRasterCache& Sprites() { return sprites; }
    TextRasterCache& Texts() { return texts; }

private:
    // Lands the sprite pictures made meanwhile; counts the frame.
    void BeginFrame();
    void WarmTexts();
    void RenderAll(Canvas& canvas, const DrawList& list, Color background, Color barColor);
    // Redraws one region of the canvas: bars and background, then every command that reaches it
    // (all when reach is null; else reach[i] is where command i can draw).
    void DrawCommands(Canvas& canvas, const DrawList& list, const SDL_Rect& region,
                      Color background, Color barColor, const std::vector<SDL_Rect>* reach);
    // The last command from which on opaque fills cover the whole region, if any.
    std::optional<std::size_t> FirstCoveringCommand(const DrawList& list, const SDL_Rect& region,
                                                    const SDL_Rect& inside) const;
    // Whether the command runs on into the bars.
    static bool FillsBars(const DrawCommand& command);
    // A logical rectangle with the edges that reach the logical border moved out to the canvas's.
    Rect IntoBars(const Rect& logical) const;
    // Where a command can put pixels, clip included; empty when nowhere.
    SDL_Rect Bounds(const DrawCommand& command);
    void MarkDirty(const SDL_Rect& area);
    void CollectDirtyRegions();
    void DrawSprite(Canvas& canvas, const DrawCommand& command);
    // The scale to rasterise the command's sprite at: its scale on screen, or the largest one
    // its running scale tweens give it.
    double RasterScaleOf(const DrawCommand& command, double onScreen);
    // Marks the sprites to draw again though unchanged: their picture landed, or they were
    // drawn from a tween's picture and now stand still.
    void MarkSpritesToSharpen(const DrawList& list);
    void DrawText(Canvas& canvas, const DrawCommand& command);
    void SetClip(Canvas& canvas, const DrawCommand& command, const SDL_Rect& region);
    // The canvas in logical units.
    Rect CanvasArea() const;
    SDL_FRect PixelArea(const Rect& logical) const;

    // What a sprite was drawn at on the previous frames, to tell a tween from a still sprite.
    struct MotionKey {
        const Node* node = nullptr;
        std::string sprite;
        Rect source;
        bool operator==(const MotionKey&) const = default;
    };
    struct MotionKeyHash {
        std::size_t operator()(const MotionKey& key) const;
    };
    struct Motion {
        double lastScale = 0;
        double rasterScale = 0;
        std::uint64_t seen = 0;
        bool known = false;
    };

    SpriteRasterCache sprites;
    std::unordered_map<MotionKey, Motion, MotionKeyHash> motion;
    std::uint64_t frame = 0;
    // The sprites whose pictures landed for this frame: drawn from a stand-in before.
    std::set<std::string> landed;
    std::vector<std::tuple<std::string, int, FontFace>> textsToWarm;
    // Nodes whose sprites were drawn from a tween's picture on the previous frame and this one.
    std::unordered_set<const Node*> heldBefore;
    std::unordered_set<const Node*> heldNow;
    TextRasterCache texts;
    Letterbox box;
    SDL_Rect logicalArea{};
    SDL_Rect canvasArea{};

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
