// One frame of the round screen while a quiz round is played with 12 rings, the keyboard open
// and the timer running: the rings turn around each other, collide and the cloud recentres, the
// letter boxes sit shrunk above the keyboard and the gauge and its label change every frame.
// Prints the time per frame; the budget is 1 ms. With TAVIK_BENCH_SCREENSHOT=file.png it also
// saves a picture of the frame it measures.
#include "BuildSettings.h"
#include "content/LevelsLoader.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/Text.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayRingManager.h"
#include "round/LetterBoxesManager.h"
#include "round/RingSetup.h"
#include "round/RingTemplate.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr float KEYBOARD_SHRINK = 0.62f;
const char* const KEY_ROWS[] = {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN", "ÉÈÊÀÇ"};

// The round screen as far as a frame's cost goes: what it draws and what moves on it.
class RoundScreenStandIn {
public:
    RoundScreenStandIn() : fonts(FindFontFile()), measurer(fonts) {
        Log::SetConsoleEnabled(false);
        services.store = &store;
        services.wallClock = &wallClock;
        services.gameClock = &clock;
        services.random = &random;
        installed = std::make_unique<ScopedServices>(services);
        PlayerManager::HasEndedTuto(true);
        atlas = SvgSpriteAtlas::Load(std::string(settings::ASSETS_DIR) + "/sprites");
        scene.SetTextMeasurer(&measurer);
        scene.SetSpriteAtlas(&atlas);

        Widget& screen = scene.Root().AddChild<Widget>("GameplayMenu");
        screen.SetSize(1080, 1920);
        auto& background = screen.AddChild<Sprite>("Background");
        background.SetSize(1080, 1920);
        background.SetColor(Color::FromBytes(214, 233, 246));
        background.SetDepth(-10);

        BuildGauge(screen);
        auto& questionLabel = screen.AddChild<Label>("Question");
        questionLabel.SetSize(980, 200);
        questionLabel.SetLocalPosition({0, 700});
        questionLabel.SetFontSize(56);
        questionLabel.SetColor(Color::FromBytes(24, 52, 82));
        questionLabel.SetText("Quel processus permet aux plantes de fabriquer leur nourriture "
                              "grâce à la lumière ?");

        BuildRings(screen);
        auto& boxes = screen.AddChild<LetterBoxesManager>("LetterBoxes");
        boxes.SetLocalPosition({0, -40});
        boxes.CreateLettersCases(question.roundAnswer);
        BuildKeyboard(screen);

        // The keyboard opens: the rings and the boxes shrink to make room.
        boxes.ShrinkBoxes(KEYBOARD_SHRINK);
        ringArea->AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{KEYBOARD_SHRINK, KEYBOARD_SHRINK}, 0.3)
            .PlayForward();
        for (int i = 0; i < 120; ++i) {
            Frame();
        }
    }

    void Frame() {
        timeLeft -= FRAME;
        gauge->SetValue(static_cast<float>(timeLeft / 90.0));
        timeLabel->SetText(std::to_string(static_cast<int>(timeLeft)) + " s");
        scene.Advance(FRAME);
    }

    DrawList Draw() const { return scene.BuildDrawList(); }

    bool SavePicture(const std::string& file) {
        OffscreenTarget target(1080, 1920);
        if (!target.Valid()) {
            return false;
        }
        DrawListRenderer renderer(atlas, fonts);
        renderer.Render(target.Canvas(), Draw());
        return target.SavePng(file);
    }

    std::size_t RingCount() const { return rings.size(); }

private:
    void BuildGauge(Widget& screen) {
        gauge = &screen.AddChild<ProgressBar>("Gauge");
        gauge->SetSize(800, 60);
        gauge->SetLocalPosition({0, 880});
        timeLabel = &screen.AddChild<Label>("Time");
        timeLabel->SetSize(200, 60);
        timeLabel->SetLocalPosition({0, 810});
        timeLabel->SetFontSize(44);
        timeLabel->SetColor(Color::FromBytes(24, 52, 82));
    }

    void BuildRings(Widget& screen) {
        ringArea = &screen.AddChild<Widget>("RingArea");
        ringArea->SetLocalPosition({0, 280});
        auto& area = ringArea->AddChild<Widget>("RingBackgroundWidget");
        area.SetSize(1000, 760);
        auto& parentRings = ringArea->AddChild<Widget>("ParentRings");
        question.roundAnswer = "PHOTOSYNTHÈSE";
        const char* syllabs[] = {"PHO", "TO",   "SYN", "THÈ", "SE",  "CHLO",
                                 "RO",  "PHYL", "LE",  "LU",  "MIÈ", "RE"};
        for (int i = 0; i < 12; ++i) {
            question.roundRings.push_back({i, syllabs[i]});
        }
        LevelsLoader::CurrentQuizzQuestion(question);
        quizz.quizzAvailableRingBegin = 7;
        quizz.quizzLetterNumber = true;
        LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(quizz);
        RingSetupContext context{parentRings, area, ringTemplate, rings, 2.4f};
        RingSetup::LoadRings(context);
    }

    void BuildKeyboard(Widget& screen) {
        auto& panel = screen.AddChild<Panel>("KeyboardPanel");
        panel.SetSize(1080, 600);
        panel.SetLocalPosition({0, -660});
        auto& back = panel.AddChild<Sprite>("Back");
        back.SetSize(1080, 600);
        back.SetColor(Color::FromBytes(38, 70, 102));
        float y = 220;
        for (const char* row : KEY_ROWS) {
            const std::vector<std::string> letters = text::Characters(row);
            float x = -static_cast<float>(letters.size() - 1) * 104 / 2;
            for (const std::string& letter : letters) {
                auto& key = panel.AddChild<Button>(letter);
                key.SetSpriteName("keyboard_key");
                key.SetType(SpriteType::Sliced);
                key.SetSize(96, 124);
                key.SetLocalPosition({x, y});
                key.SetDepth(1);
                auto& label = key.AddChild<Label>("Label");
                label.SetSize(80, 100);
                label.SetFontSize(56);
                label.SetColor(Color::FromBytes(24, 52, 82));
                label.SetDepth(2);
                label.SetText(letter);
                x += 104;
            }
            y -= 140;
        }
    }

    MemoryPreferenceStore store;
    ManualWallClock wallClock;
    GameClock clock;
    SeededRandom random{2024};
    Services services;
    std::unique_ptr<ScopedServices> installed;
    LevelsLoader loader;
    FontLibrary fonts;
    TtfTextMeasurer measurer;
    SvgSpriteAtlas atlas;
    Scene scene{clock};
    QuizzCategory quizz;
    QuizzQuestion question;
    RingTemplate ringTemplate;
    std::vector<GamePlayRingManager*> rings;
    Widget* ringArea = nullptr;
    ProgressBar* gauge = nullptr;
    Label* timeLabel = nullptr;
    double timeLeft = 90;
};

void BM_RoundScreenUpdate(benchmark::State& state) {
    RoundScreenStandIn screen;
    for (auto _ : state) {
        screen.Frame();
    }
    state.counters["rings"] = static_cast<double>(screen.RingCount());
    if (const char* file = std::getenv("TAVIK_BENCH_SCREENSHOT")) {
        screen.SavePicture(file);
    }
}
BENCHMARK(BM_RoundScreenUpdate)->Unit(benchmark::kMicrosecond);

void BM_RoundScreenUpdateAndDrawList(benchmark::State& state) {
    RoundScreenStandIn screen;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.Draw());
    }
}
BENCHMARK(BM_RoundScreenUpdateAndDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavik
