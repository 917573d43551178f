// One frame of a busy screen: a scene of several panels holding labels, sliced sprites and
// buttons, a share of them with running tweens, stepped and drawn as the game loop does. The
// frame budget at 60 frames per second is 16.7 ms.
#include "platform/GameClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemorySpriteAtlas.h"

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

struct BusyScene {
    GameClock clock;
    MemorySpriteAtlas atlas;
    Scene scene{clock};

    explicit BusyScene(int widgetsPerPanel) {
        atlas.Add("button", {{100, 60}, {20, 20, 20, 20}, {}});
        scene.SetSpriteAtlas(&atlas);
        for (int p = 0; p < 10; ++p) {
            auto& panel = scene.Root().AddChild<Panel>("Panel" + std::to_string(p));
            panel.SetSize(1080, 1920);
            panel.SetDepth(p);
            panel.SetClipping(p % 2 == 0);
            for (int i = 0; i < widgetsPerPanel; ++i) {
                const Vec2 at{static_cast<float>(i % 9) * 110 - 500,
                              static_cast<float>(i / 9) * 90 - 900};
                auto& button = panel.AddChild<Button>("Button" + std::to_string(i));
                button.SetSpriteName("button");
                button.SetType(SpriteType::Sliced);
                button.SetSize(100, 80);
                button.SetLocalPosition(at);
                button.SetDepth(i % 7);
                auto& label = button.AddChild<Label>("Label");
                label.SetSize(90, 60);
                label.SetText("MOT " + std::to_string(i) + "[sup]e[/sup]");
                label.SetDepth(10);
                if (i % 4 == 0) {
                    auto& pulse =
                        button.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1.2f, 1.2f}, 0.8);
                    pulse.SetStyle(TweenStyle::PingPong);
                    pulse.PlayForward();
                }
            }
        }
    }
};

void BM_AdvanceAndDraw(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    std::size_t commands = 0;
    for (auto _ : state) {
        busy.scene.Advance(1.0 / 60);
        const DrawList list = busy.scene.BuildDrawList();
        commands = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_AdvanceAndDraw)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// A frame whose only change is a depth (the drawing order is sorted again), against one whose only
// change is a colour (one widget draws again).
void BM_OrderChangeFrame(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    auto* widget = busy.scene.Root().FindAs<Widget>("Panel3/Button3");
    int depth = 0;
    for (auto _ : state) {
        widget->SetDepth(++depth % 7);
        busy.scene.Advance(1.0 / 60);
        benchmark::DoNotOptimize(busy.scene.CurrentDrawList().data());
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
}
BENCHMARK(BM_OrderChangeFrame)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ColourChangeFrame(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    auto* widget = busy.scene.Root().FindAs<Widget>("Panel3/Button3");
    float shade = 0;
    for (auto _ : state) {
        shade = shade > 0.9f ? 0 : shade + 0.01f;
        widget->SetColor(Color{shade, shade, shade, 1});
        busy.scene.Advance(1.0 / 60);
        benchmark::DoNotOptimize(busy.scene.CurrentDrawList().data());
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
}
BENCHMARK(BM_ColourChangeFrame)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// A button and its label hidden or shown again (they leave or join the order), and a label added
// to a button or destroyed (the tree changes too).
void BM_ShowHideFrame(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    auto* widget = busy.scene.Root().FindAs<Widget>("Panel3/Button3");
    for (auto _ : state) {
        widget->SetActive(!widget->ActiveSelf());
        busy.scene.Advance(1.0 / 60);
        benchmark::DoNotOptimize(busy.scene.CurrentDrawList().data());
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
}
BENCHMARK(BM_ShowHideFrame)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_AddRemoveFrame(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    auto* widget = busy.scene.Root().FindAs<Widget>("Panel3/Button3");
    Label* added = nullptr;
    for (auto _ : state) {
        if (added == nullptr) {
            added = &widget->AddChild<Label>("Added");
            added->SetSize(90, 20);
            added->SetText("+1");
        } else {
            added->Destroy();
            added = nullptr;
        }
        busy.scene.Advance(1.0 / 60);
        benchmark::DoNotOptimize(busy.scene.CurrentDrawList().data());
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
}
BENCHMARK(BM_AddRemoveFrame)->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TapHitTest(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(busy.scene.ButtonAt({540, 960}));
    }
    state.counters["widgets"] = static_cast<double>(state.range(0) * 10 * 2);
}
// 100 and 2000 widgets.
BENCHMARK(BM_TapHitTest)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavik
