// One frame of a busy screen: 300 widgets (sliced panels, sprites, buttons, labels), 20 running
// tweens and 3 particle emitters; the scene's update, its draw list and the drawing into an
// offscreen 1080 x 1920 picture, as the window draws (what changed since the last frame is
// redrawn). BM_BusyScreenFullRedraw draws the whole picture every frame, for comparison.
#include "platform/GameClock.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/TtfTextMeasurer.h"

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

// The total includes the background and every nested label, not just the cards.
constexpr int WIDGETS = 300;
constexpr int TWEENS = 20;
constexpr int EMITTERS = 3;

// Members are built in declaration order, and later ones take earlier ones: the measurer needs the
// fonts, the scene the clock, the renderer the atlas and fonts. Reordering them would pass objects
// that are not yet built. Destruction runs the other way, so the scene goes before the measurer
// and atlas it was given.
struct BusyScreen {
    GameClock clock;
    SvgSpriteAtlas atlas =
        SvgSpriteAtlas::Load(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets" / "sprites");
    FontLibrary fonts{FindFontFile()};
    TtfTextMeasurer measurer{fonts};
    Scene scene{clock};
    OffscreenTarget target{1080, 1920};
    DrawListRenderer renderer{atlas, fonts};
    // In creation order, which decides the widgets that receive tweens.
    std::vector<Widget*> widgets;

    BusyScreen() {
        scene.SetTextMeasurer(&measurer);
        scene.SetSpriteAtlas(&atlas);
        Sprite& background = scene.Root().AddChild<Sprite>("Background");
        background.SetSize(1080, 1920);
        background.SetColor(Color::FromBytes(232, 240, 247));
        // The background takes index 0, which the tween loop below steps over.
        widgets.push_back(&background);
        const char* icons[] = {"ring", "heart", "key", "star", "BonusRing", "map_node"};
        // Twenty cards of fourteen: a sliced card, a title, an icon, a button with its label,
        // and nine keyboard keys with their letters.
        for (int card = 0; widgets.size() < WIDGETS; ++card) {
            // Four columns, filled row by row: card 5 is in column 1, row 1, at x -135, y 420. A
            // 250 by 360 panel leaves gaps of 15 across and 20 down.
            const float x = -400 + (card % 4) * 265.0f;
            const float y = 800 - (card / 4) * 380.0f;
            Sprite& panel = scene.Root().AddChild<Sprite>("Card" + std::to_string(card));
            panel.SetSpriteName("card");
            panel.SetType(SpriteType::Sliced);
            panel.SetSize(250, 360);
            panel.SetLocalPosition({x, y});
            widgets.push_back(&panel);
            Label& title = panel.AddChild<Label>("Title");
            title.SetText("Niveau " + std::to_string(card + 1));
            title.SetFontSize(34);
            title.SetSize(230, 50);
            title.SetLocalPosition({0, 140});
            title.SetColor(Color::FromBytes(36, 97, 140));
            widgets.push_back(&title);
            Sprite& icon = panel.AddChild<Sprite>("Icon");
            icon.SetSpriteName(icons[card % 6]);
            icon.SetSize(90, 90);
            icon.SetLocalPosition({0, 60});
            widgets.push_back(&icon);
            Button& play = panel.AddChild<Button>("Play");
            play.SetSpriteName("button_rounded");
            play.SetType(SpriteType::Sliced);
            play.SetSize(200, 70);
            play.SetLocalPosition({0, -20});
            play.SetNormalColor(Color::FromBytes(60, 136, 189));
            widgets.push_back(&play);
            Label& text = play.AddChild<Label>("Text");
            text.SetText("Jouer");
            text.SetFontSize(30);
            widgets.push_back(&text);
            // Each key adds two widgets, so the test leaves room for both and the total cannot
            // pass WIDGETS. A full card adds 23: five here above and eighteen for its keys. With
            // the background, thirteen cards make exactly 300.
            for (int key = 0; key < 9 && widgets.size() + 1 < WIDGETS; ++key) {
                Sprite& cap = panel.AddChild<Sprite>("Key" + std::to_string(key));
                cap.SetSpriteName("keyboard_key");
                cap.SetType(SpriteType::Sliced);
                cap.SetSize(70, 40);
                // Three keys to a row: key 5 is in column 2, row 1, at x 80, y -125 within its
                // panel.
                cap.SetLocalPosition({-80 + (key % 3) * 80.0f, -80 - (key / 3) * 45.0f});
                widgets.push_back(&cap);
                Label& letter = cap.AddChild<Label>("Letter");
                // The remainder keeps the result between A and Z; card 12 with key 8 gives 20, the
                // letter U.
                letter.SetText(std::string(1, static_cast<char>('A' + (card + key) % 26)));
                letter.SetFontSize(26);
                letter.SetColor(Color::FromBytes(20, 40, 60));
                widgets.push_back(&letter);
            }
        }
        for (int i = 0; i < TWEENS; ++i) {
            // The remainder is taken before the 1 is added, so index 0 is never chosen. With 300
            // widgets the picks are 1, 15, 29 and so on up to 267, all different, so no widget
            // gets two tweens.
            Widget& widget = *widgets[1 + i * 14 % (widgets.size() - 1)];
            // A base pointer lets the four kinds, five tweens of each, share the style and start
            // calls after the switch.
            Tween* tween = nullptr;
            switch (i % 4) {
            case 0:
                tween = &widget.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1.1f, 1.1f}, 0.8);
                break;
            case 1:
                tween = &widget.AddComponent<AlphaTween>(1.0f, 0.4f, 1.2);
                break;
            case 2:
                tween = &widget.AddComponent<RotationTween>(-8.0f, 8.0f, 1.0);
                break;
            default:
                // Both ends are taken from the widget's current place, so it moves by 20 from
                // where the layout put it.
                tween = &widget.AddComponent<PositionTween>(
                    widget.LocalPosition(), widget.LocalPosition() + Vec2{0, 20}, 0.9);
                break;
            }
            tween->SetStyle(TweenStyle::PingPong);
            tween->PlayForward();
        }
        for (int i = 0; i < EMITTERS; ++i) {
            EmitterDesc desc;
            desc.rate = 40;
            desc.lifetime = FloatRange::Between(0.8f, 1.5f);
            desc.startSize = FloatRange::Between(12, 24);
            desc.startSpeed = FloatRange::Between(80, 200);
            desc.spread = 120;
            desc.emissionBox = {200, 20};
            desc.startColor = {Color::FromBytes(255, 227, 138), Color::FromBytes(140, 195, 232)};
            desc.sprite = "star";
            auto& emitter = scene.Root().AddChild<ParticleEmitter>("Fx" + std::to_string(i), desc);
            emitter.SetLocalPosition({-300 + i * 300.0f, -600});
            emitter.Play();
        }
        // Settle: layouts, rasters and particles reach their steady state.
        for (int i = 0; i < 120; ++i) {
            // 120 frames of 1/60 s make two simulated seconds, longer than the longest particle
            // lifetime of 1.5 s and the longest tween of 1.2 s.
            Frame();
        }
    }

    void Frame() {
        // A fixed step rather than measured time, so a slow machine simulates the same motion per
        // frame as a fast one. The draw list is built after the advance and so shows the new
        // state.
        scene.Advance(1.0 / 60);
        const auto& regions =
            renderer.RenderChanges(target.Canvas(), scene.BuildDrawList(), Color::White());
        regionCount += static_cast<double>(regions.size());
        for (const SDL_Rect& region : regions) {
            // The width is converted first, so the product is computed in double rather than int.
            redrawnPixels += static_cast<double>(region.w) * region.h;
        }
        ++frames;
    }

    // Running totals over every Frame call, including the settling frames of the constructor.
    double regionCount = 0;
    double redrawnPixels = 0;
    double frames = 0;
};

void BM_BusyScreenFrame(benchmark::State& state) {
    BusyScreen screen;
    // Drops what the 120 settling frames added, so the averages below cover only the measured
    // frames.
    screen.regionCount = screen.redrawnPixels = screen.frames = 0;
    for (auto _ : state) {
        screen.Frame();
    }
    state.counters["regions"] = screen.regionCount / screen.frames;
    // Average redrawn area per frame over the picture's 2,073,600 pixels: 518,400 a frame gives
    // 0.25. A pixel lying in two regions counts twice.
    state.counters["redrawn_share"] = screen.redrawnPixels / screen.frames / (1080.0 * 1920);
    state.counters["widgets"] = static_cast<double>(screen.widgets.size());
    // One more list is built after timing has ended, only to count its entries.
    state.counters["drawn"] = static_cast<double>(screen.scene.BuildDrawList().size());
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMillisecond);

// Takes the same step and builds the same kind of list as Frame, but calls Render instead of
// RenderChanges and keeps no tallies. Building and settling the screen stay outside the timed loop
// here too, so the two timings can be compared.
void BM_BusyScreenFullRedraw(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.scene.Advance(1.0 / 60);
        screen.renderer.Render(screen.target.Canvas(), screen.scene.BuildDrawList(),
                               Color::White());
    }
}
BENCHMARK(BM_BusyScreenFullRedraw)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
