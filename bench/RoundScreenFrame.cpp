// One frame of the round screen while a timed quiz round is played with 12 rings and the
// keyboard open: the rings turn around each other, collide and the cloud recentres, the gauge
// counts down and blinks, the boxes and the ring area sit shrunk above the keyboard. Prints the
// time per frame; the budget is 1 ms. With TAVIK_BENCH_SCREENSHOT=file.png it also saves a
// picture of the frame it measures. BM_RoundScreenFrameDrawn adds the drawing as the window does
// it in a 1113 x 1980 window (what changed is redrawn) and gives the median and the 99th
// percentile frame; the budget is 1.5 ms median.
#include "BuildSettings.h"
#include "content/LevelsLoader.h"
#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenu.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int TIMED_PATTERN = 1;
const char* const SYLLABS[] = {"PHO", "TO",   "SYN", "THÈ", "SE",  "CHLO",
                               "RO",  "PHYL", "LE",  "LU",  "MIÈ", "RE"};

// One level of one timed quiz round whose question has 12 rings.
LevelDesign TwelveRingContent() {
    LevelDesign content;
    Sequence level;
    level.quizzList = {TIMED_PATTERN};
    level.pointsList.quizzPoints = {150};
    level.penaltyList.penaltiesQuizz = {1};
    content.sequences = {level, level};
    content.sequences[1].numSequence = 1;

    QuizzCategory timed;
    timed.id = TIMED_PATTERN;
    timed.roundUseTimer = true;
    timed.roundTimerMaxValue = 600;
    timed.roundDifficulty = 1;
    timed.roundBonusesType = {0, 1};
    timed.rewardId = 1;
    timed.quizzAvailableRingBegin = 7;
    timed.quizzLetterNumber = true;
    timed.quizzRingHelp = 2;
    content.quizzCategories = {timed};
    content.penalties = {{1, 10, 10, 10}};
    RewardPattern rewards;
    rewards.id = 1;
    rewards.rewardStep = {
        {1, "2key", 0, 0, 90, 0}, {2, "1key", 0, 0, 60, 0}, {3, "1life", 0, 0, 30, 0}};
    content.rewards = {rewards};
    content.bonuses = {{0, "BonusRing"}, {1, "BonusTime"}};

    QuizzQuestion question;
    question.id = 1;
    question.roundAnswer = "PHOTOSYNTHÈSE";
    question.difficulty = 1;
    question.roundListIndices = {
        "Quel processus permet aux plantes de fabriquer leur nourriture grâce à la lumière ?",
        "Il a besoin de chlorophylle."};
    for (int i = 0; i < 12; ++i) {
        question.roundRings.push_back({i, SYLLABS[i]});
    }
    content.database.quizzQuestions = {question};
    return content;
}

// The round screen as the main scene holds it, with stand-ins for the screens it leads to.
class RoundScreenBench {
public:
    RoundScreenBench() : fonts(FindFontFile()), measurer(fonts) {
        Log::SetConsoleEnabled(false);
        services.store = &store;
        services.wallClock = &wallClock;
        services.gameClock = &clock;
        services.random = &random;
        installed = std::make_unique<ScopedServices>(services);
        PlayerManager::HasEndedTuto(true);
        LevelsLoader::SetStandardLD(TwelveRingContent());
        ProgressionDatas record;
        record.Init(*LevelsLoader::LD, "bench");
        LevelsLoader::ProgressionSave(record);
        LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[0];

        atlas = SvgSpriteAtlas::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/sprites");
        scene.SetTextMeasurer(&measurer);
        scene.SetSpriteAtlas(&atlas);
        auto& ui = scene.Root().AddChild<Panel>("UIRoot");
        ui.SetSize(1080, 1920);
        auto& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
        for (const char* name : {menus::MAIN_MENU, menus::MQ_END_MENU}) {
            AddScreen(navigation, ui.AddChild<Menu>(name));
        }
        round = &ui.AddChild<GameplayMenu>(menus::GAMEPLAY_MENU);
        AddScreen(navigation, *round);
        Frames(2);

        LevelsLoader::CurrentRoundPattern =
            CurrentRoundPattern(*LevelsLoader::LD->FindQuizzPattern(TIMED_PATTERN));
        LevelsLoader::CurrentRoundIndex = 0;
        navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
        Frames(90);
        round->ChangeKeyboardState();
        Frames(60);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }

    DrawList Draw() const { return scene.BuildDrawList(); }
    const SvgSpriteAtlas& Atlas() const { return atlas; }
    FontLibrary& Fonts() { return fonts; }

    bool SavePicture(const std::string& file) {
        OffscreenTarget target(1080, 1920);
        if (!target.Valid()) {
            return false;
        }
        DrawListRenderer renderer(atlas, fonts);
        renderer.Render(target.Canvas(), Draw());
        return target.SavePng(file);
    }

    // What the measure is of: the round is on, its timer running, its keyboard open.
    bool Playing() const {
        return round->IsPlaying() && round->isOpen && GameplayMenu::Rings.size() == 12;
    }

private:
    static void AddScreen(NavigationManager& navigation, Menu& screen) {
        NavigationManager::PrepareSlides(screen, *screen.Parent());
        navigation.RegisterMenu(screen.Name(), screen);
    }

    MemoryPreferenceStore store;
    ManualWallClock wallClock;
    GameClock clock;
    SeededRandom random{2024};
    Services services;
    std::unique_ptr<ScopedServices> installed;
    LevelsLoader loader;
    PlayerManager player;
    FontLibrary fonts;
    TtfTextMeasurer measurer;
    SvgSpriteAtlas atlas;
    Scene scene{clock};
    GameplayMenu* round = nullptr;
};

void BM_RoundScreenUpdate(benchmark::State& state) {
    RoundScreenBench screen;
    if (!screen.Playing()) {
        state.SkipWithError("the round did not start with its 12 rings and its keyboard open");
        return;
    }
    for (auto _ : state) {
        screen.Frames(1);
    }
    state.counters["rings"] = static_cast<double>(GameplayMenu::Rings.size());
    if (const char* file = std::getenv("TAVIK_BENCH_SCREENSHOT")) {
        screen.SavePicture(file);
    }
}
BENCHMARK(BM_RoundScreenUpdate)->Unit(benchmark::kMicrosecond);

void BM_RoundScreenUpdateAndDrawList(benchmark::State& state) {
    RoundScreenBench screen;
    for (auto _ : state) {
        screen.Frames(1);
        benchmark::DoNotOptimize(screen.Draw());
    }
}
BENCHMARK(BM_RoundScreenUpdateAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_RoundScreenFrameDrawn(benchmark::State& state) {
    RoundScreenBench screen;
    OffscreenTarget target(1113, 1980);
    DrawListRenderer renderer(screen.Atlas(), screen.Fonts());
    // Settle: every picture of the round made, the canvas holding the last frame.
    for (int i = 0; i < 120; ++i) {
        screen.Frames(1);
        renderer.RenderChanges(target.Canvas(), screen.Draw());
    }
    std::vector<double> frames;
    double redrawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.Frames(1);
        for (const SDL_Rect& region : renderer.RenderChanges(target.Canvas(), screen.Draw())) {
            redrawn += static_cast<double>(region.w) * region.h;
        }
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["redrawn_share"] =
            redrawn / static_cast<double>(frames.size()) / (1113.0 * 1980);
    }
}
BENCHMARK(BM_RoundScreenFrameDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
