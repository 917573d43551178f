/*
 * Checks the main menu as a whole: where the map opens, how scrolling drives the progress bar and
 * the background, when the wheel button is on, the life countdown, the ways to the level screen
 * and back, and the start of the social kit. The tests build a LevelsWorld, whose record callback
 * can set unlocked levels, the last spin or the clock before the menu starts. Later changes to the
 * record, the lives or the clock need frames, a navigation or an explicit refresh before the menu
 * shows them.
 */
#include "home/LevelManager.h"
#include "home/LevelPackManager.h"
#include "levels/LevelRoundsManager.h"
#include "levels/RoundRing.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/analytics/SocialKit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "presentation/Sequencer.h"
#include "progression/DateText.h"
#include "shell/GradientBackground.h"
#include "shell/LevelGradientAnimationHandler.h"
#include "tests/levels/LevelsWorld.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::LevelsContent;
using testing::LevelsWorld;

UtcTime At(int day, int hour, int minute) {
    // 2024-12-<day> in UTC.
    return UtcTime{std::chrono::sys_days{std::chrono::year{2024} / 12 / day}} +
           std::chrono::hours{hour} + std::chrono::minutes{minute};
}

// The number of levels unlocked, counted from the first, and the bar value the map must open with.
// The bar falls from 1 to 0 as more levels are unlocked.
struct ProgressCase {
    int unlocked;
    float bar;
};

class ProgressBarTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressBarTest, TheMapOpensScrolledToTheShareOfUnlockedLevels) {
    const ProgressCase c = GetParam();
    LevelsWorld world(LevelsContent(100), [&c](ProgressionDatas& record) {
        for (int i = 0; i < c.unlocked; ++i) {
            record.sequencesDatas[static_cast<std::size_t>(i)].isLocked = false;
        }
    });
    const MainMenu& menu = *world.mainMenu;
    // With 10 levels unlocked the bar reads 0.91 and the list must sit near 1 - 0.91 = 0.09, a
    // little above the bottom.
    EXPECT_NEAR(menu.LevelsProgressBar->Value(), c.bar, 1e-5);
    // The bar reads 1 at the bottom of the map, where the first levels are; past every level
    // (the share reads 1.01) it stays at the top.
    // Give or take the nudge that keeps the entries at the edges whole (under one entry's step).
    EXPECT_NEAR(menu.levelsManager->LevelScrollList->NormalizedPosition(), 1 - c.bar, 0.01);
    EXPECT_TRUE(world.log.Contains("Progression percentage:" +
                                   std::to_string(world.Record().GetLevelUnlockedPercentage())));
}

INSTANTIATE_TEST_SUITE_P(UnlockedLevels, ProgressBarTest,
                         ::testing::Values(ProgressCase{1, 1}, ProgressCase{10, 0.91f},
                                           ProgressCase{50, 0.5f}, ProgressCase{60, 0.39f},
                                           ProgressCase{100, 0}));

TEST(MainMenuTest, AFreshMapShowsItsFirstEntryWholeAboveTheBottomButtons) {
    LevelsWorld world(LevelsContent(60));
    const MainMenu& menu = *world.mainMenu;
    const Rect view = menu.levelsManager->LevelScrollList->WorldBounds();
    const Rect first = menu.levelsManager->levelList.front()->WorldBounds();
    // The intersection equals the entry only when the entry lies wholly inside the view.
    EXPECT_EQ(Rect::Intersection(view, first), first);
    for (const Button* button : {menu.roueChanceButton, menu.InfoButton}) {
        // y grows upwards, so the entry's lower edge has to be above the upper edge of each
        // button.
        EXPECT_GT(first.MinY(), button->WorldBounds().MaxY());
    }
}

class OpeningEdgesTest : public ::testing::TestWithParam<int> {};

// Where the map opens, an entry near the top or bottom is wholly between the counters and the
// bottom buttons or wholly out of the view: none peeks half under a bar or the view's edge.
TEST_P(OpeningEdgesTest, NoEntryIsCutAtTheOpeningPosition) {
    const int unlocked = GetParam();
    LevelsWorld world(LevelsContent(100), [unlocked](ProgressionDatas& record) {
        for (int i = 0; i < unlocked; ++i) {
            record.sequencesDatas[static_cast<std::size_t>(i)].isLocked = false;
        }
    });
    const MainMenu& menu = *world.mainMenu;
    const ScrollView& list = *menu.levelsManager->LevelScrollList;
    // What the list shows: its clip region, in world units.
    const Rect bounds = list.WorldBounds();
    // World units per local unit. If a list 1000 high covers 2 world units, the scale is 0.002,
    // and a clip edge 100 above the list's own bottom lands 0.2 above bounds.MinY().
    const float scale = bounds.height / list.Height();
    const Rect clip = list.ClipRegion();
    const Rect view{bounds.x, bounds.MinY() + (clip.MinY() - list.LocalRect().MinY()) * scale,
                    bounds.width, clip.height * scale};
    // An entry has to clear both counters, so the lower of their bottom edges is the limit; for
    // the two buttons it is the higher of their top edges.
    const float countersBottom =
        std::min(menu.FindAs<Widget>("ResourceBar")->WorldBounds().MinY(),
                 menu.FindAs<Widget>("ResourceBar/LifeTimerPill")->WorldBounds().MinY());
    const float buttonsTop = std::max(menu.roueChanceButton->WorldBounds().MaxY(),
                                      menu.InfoButton->WorldBounds().MaxY());
    int shown = 0;
    for (const LevelManager* entry : menu.levelsManager->levelList) {
        // The ring and the lock have bounds of their own that may reach past the entry's, so the
        // box joins them. A lock that is not active is left out, as it cannot look cut.
        Rect box = Rect::Union(entry->WorldBounds(), entry->LevelSprite->WorldBounds());
        if (entry->LockSprite->ActiveInHierarchy()) {
            box = Rect::Union(box, entry->LockSprite->WorldBounds());
        }
        // An entry wholly above or below the view is allowed, even when it just touches the edge.
        if (box.MinY() >= view.MaxY() || box.MaxY() <= view.MinY()) {
            continue;
        }
        ++shown;
        EXPECT_LE(box.MaxY(), countersBottom) << entry->Name();
        EXPECT_GE(box.MinY(), buttonsTop) << entry->Name();
        EXPECT_GE(box.MinY(), view.MinY()) << entry->Name();
        EXPECT_LE(box.MaxY(), view.MaxY()) << entry->Name();
    }
    // Without this the test would also pass on an empty view, since the loop skips the entries
    // that lie outside.
    EXPECT_GE(shown, 3);
    // Nor is a dot of the path cut by the view's edge under the counters or over the buttons.
    for (const LevelPackManager* pack : menu.levelsManager->levelPacks) {
        for (const Widget* trail : pack->trails) {
            for (const Sprite* dot : trail->FindAllInChildren<Sprite>()) {
                const Rect box = dot->WorldBounds();
                // Inactive dots are not drawn and dots wholly outside cannot be cut, so neither is
                // checked.
                if (!dot->ActiveInHierarchy() || box.MinY() >= view.MaxY() ||
                    box.MaxY() <= view.MinY()) {
                    continue;
                }
                EXPECT_LE(box.MaxY(), view.MaxY()) << trail->Name() << "/" << dot->Name();
                EXPECT_GE(box.MinY(), view.MinY()) << trail->Name() << "/" << dot->Name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UnlockedLevels, OpeningEdgesTest, ::testing::Values(1, 5, 10, 37, 60, 99));

TEST(MainMenuTest, ScrollingTheMapMovesTheBarAndRecoloursTheBackground) {
    LevelsWorld world(LevelsContent(60));
    MainMenu& menu = *world.mainMenu;
    const Color before = menu.gradient->GradientSpriteBot->TopColor();
    // Setting the position is enough to move the bar and the gradient; no frame runs before the
    // checks.
    menu.levelsManager->LevelScrollList->SetNormalizedPosition(0.25f);
    EXPECT_NEAR(menu.LevelsProgressBar->Value(), 0.75f, 1e-4);
    EXPECT_NE(menu.gradient->GradientSpriteBot->TopColor(), before);
    // The gradient follows the bar's value, 0.75, and not the list's position, 0.25. The divisor
    // 61 counts the 60 levels and the tutorials entry.
    EXPECT_NEAR(menu.gradient->percentage,
                LevelGradientAnimationHandler::BandPosition(0.75f, 8.0f / 61), 1e-4);
}

// A missing lastSpin leaves the record's initial value alone. The calendar day in UTC decides, not
// the hours gone by: a spin at 23:59 on the 16th allows another one minute later, while one at
// 8:30 still blocks the wheel at 16:05.
struct WheelCase {
    const char* name;
    std::optional<UtcTime> lastSpin;
    UtcTime now;
    bool spinnable;
};

class WheelButtonTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelButtonTest, TheButtonIsOnOnlyWhenTheWheelMayBeSpunToday) {
    const WheelCase& c = GetParam();
    // The callback runs when the world's services are installed but the menu is not yet made, so
    // the clock can be reached through Services and set in time.
    LevelsWorld world(LevelsContent(2), [&c](ProgressionDatas& record) {
        // The main menu reads the date when it starts.
        dynamic_cast<ManualWallClock&>(Services::Get().Wall()).Set(c.now);
        if (c.lastSpin) {
            record.lastTimeRoueChance = datetext::FormatGeneralDateTime(*c.lastSpin);
        }
    });
    const MainMenu& menu = *world.mainMenu;
    EXPECT_EQ(menu.roueChanceButton->TouchZoneEnabled(), c.spinnable);
    // Both sides are booleans, so Disabled is required when the wheel may not be spun and ruled
    // out when it may.
    EXPECT_EQ(menu.roueChanceButton->State() == ButtonState::Disabled, !c.spinnable);
    EXPECT_FLOAT_EQ(menu.roueChanceLabel->Alpha(), c.spinnable ? 1.0f : 0.45f);
    EXPECT_EQ(menu.roueChanceLabel->Text(), "ROUE DE LA CHANCE");
}

INSTANTIATE_TEST_SUITE_P(
    Dates, WheelButtonTest,
    ::testing::Values(WheelCase{"NeverSpun", std::nullopt, At(17, 16, 5), true},
                      WheelCase{"SpunThisMorning", At(17, 8, 30), At(17, 16, 5), false},
                      WheelCase{"SpunAtMidnightMinusOne", At(17, 23, 59), At(17, 23, 59), false},
                      WheelCase{"SpunYesterdayLate", At(16, 23, 59), At(17, 0, 0), true},
                      WheelCase{"SpunLastWeek", At(10, 12, 0), At(17, 16, 5), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuTest, TheButtonComesBackOnByItselfWhenTheNextUtcDayBegins) {
    LevelsWorld world(LevelsContent(2), [](ProgressionDatas& record) {
        dynamic_cast<ManualWallClock&>(Services::Get().Wall()).Set(At(17, 23, 59));
        record.lastTimeRoueChance = datetext::FormatGeneralDateTime(At(17, 23, 58));
    });
    const MainMenu& menu = *world.mainMenu;
    ASSERT_FALSE(menu.roueChanceButton->TouchZoneEnabled());
    // One minute is enough because only the UTC date has to change, and the menu notices it in the
    // next frame without a refresh call.
    world.services.wallClock.Set(At(18, 0, 0));
    world.Frames(1);
    EXPECT_TRUE(menu.roueChanceButton->TouchZoneEnabled());
    EXPECT_FLOAT_EQ(menu.roueChanceLabel->Alpha(), 1);
    // Only the touch and the label come back; the button keeps the look it had.
    EXPECT_EQ(menu.roueChanceButton->State(), ButtonState::Disabled);
}

TEST(MainMenuTest, TheLifeCountdownEmptiesAtFullLives) {
    LevelsWorld world(LevelsContent(3));
    // Three lives and a countdown of 23:59 give a text; the gift of two brings the lives to five,
    // the full count, where the text must be empty. RefreshCounters is called after each change
    // because no frame runs here.
    world.player.RemainingLife(3);
    world.player.RemainingTimeBeforeEarningLife = std::chrono::seconds{23 * 60 + 59};
    world.mainMenu->RefreshCounters();
    EXPECT_NE(world.mainMenu->LifeTimer->Text(), "");
    world.player.AddLife(2, "gift");
    world.mainMenu->RefreshCounters();
    EXPECT_EQ(world.mainMenu->LifeTimer->Text(), "");
}

TEST(MainMenuTest, ALevelChosenBecomesCurrentAndItsScreenTitleFollows) {
    LevelsWorld world(LevelsContent(3), [](ProgressionDatas& record) {
        record.FindSequenceSaveDatas(1)->isLocked = false;
    });
    // Called directly, without a press on the map. sequences[1] has numSequence 1 and is titled
    // "Niveau 2", because titles count from one.
    world.mainMenu->GoToChoseLevelMenu(LevelsLoader::LD->sequences[1]);
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);
    EXPECT_EQ(LevelsLoader::CurrentSequence.numSequence, 1);
    EXPECT_EQ(world.levelScreen->NumLevelLabel->Text(), "Niveau 2");
    // The rings of the level screen must belong to the chosen level as well, not only its title.
    EXPECT_EQ(world.levelScreen->createLevelAnimation->quizzRings.front()->sequence.numSequence, 1);
}

TEST(MainMenuTest, NoLevelOpensWhileTheWheelSpins) {
    LevelsWorld world(LevelsContent(3));
    // The first level is open, so this flag alone keeps the calls below from leaving the main
    // menu.
    world.mainMenu->roueChancePlaying = true;
    world.mainMenu->GoToChoseLevelMenu(LevelsLoader::LD->sequences[0]);
    world.mainMenu->GoToInfoMenu();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::MAIN_MENU);
}

TEST(MainMenuTest, ComingBackWithUpdateRefreshesTheMapAndReplaysTheLevelScreensOpening) {
    LevelsWorld world(LevelsContent(3));
    world.OpenLevel(0);
    // These two preconditions give the final checks their meaning: both values must have flipped
    // by the end.
    ASSERT_TRUE(world.levelScreen->startAnimation->opened);
    ASSERT_FALSE(world.Entry(1).SmileSprite->ActiveSelf());
    // Written straight into the record while the level screen is open, so the map keeps its old
    // look until the menu refreshes it.
    world.Level(0).clueListUnlocked = {RoundState::DONE, RoundState::DONE, RoundState::LOCK};

    // Another screen than the level screen's back button leads home with "update".
    world.navigation.GoToNextMenu(menus::MAIN_MENU, Side::RIGHT,
                                  ParameterTable{{params::UPDATE, true}});
    world.Settle();
    EXPECT_TRUE(world.Entry(1).SmileSprite->ActiveSelf());
    // Reset to not opened, so that the level screen can play its opening again.
    EXPECT_FALSE(world.levelScreen->startAnimation->opened);
}

} // namespace
} // namespace tavik

namespace tavik {
namespace {

// Counts its calls and completes its start at once: started is set before onStarted runs, so a
// callback that asks IsInitialized gets true.
class RecordingSocialKit final : public SocialKit {
public:
    bool IsInitialized() const override { return started; }
    void Init(std::function<void()> onStarted) override {
        ++starts;
        started = true;
        onStarted();
    }
    void ActivateApp() override { ++activations; }

    bool started = false;
    int starts = 0;
    int activations = 0;
};

TEST(MainMenuTest, TheMainMenuStartsTheSocialKitOnceAndReportsTheActivation) {
    LevelsWorld world(LevelsContent(3));
    RecordingSocialKit kit;
    // The world supplies the other services; only the social kit is replaced in this copy.
    Services withKit = world.services.services;
    withKit.social = &kit;
    // Declared after the kit and before the menus, so both menus are built with these services and
    // are destroyed before the kit is.
    ScopedServices installed(withKit);
    {
        MainMenu first("FirstMainMenu");
        // The constructor alone starts the kit and reports the activation, so both counts can be
        // checked with no frame run.
        EXPECT_EQ(kit.starts, 1);
        EXPECT_EQ(kit.activations, 1);
    }
    // A kit already running is not started again.
    MainMenu second("SecondMainMenu");
    // IsInitialized already answered true when this menu was built, so the count stays at 1.
    EXPECT_EQ(kit.starts, 1);
}

} // namespace
} // namespace tavik
