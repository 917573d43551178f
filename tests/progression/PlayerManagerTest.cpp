/*
 * Checks how lives, keys and bonuses are kept in the preference store, and how lives come back
 * over time. Start credits the intervals of 1440 s that passed since the saved date, Update counts
 * the next interval down, and both stop giving lives at five. A notification is set for the moment
 * the lives will be full and cancelled once they are. The fake store and clocks in TestServices
 * stand for the device, so a test writes the past state first and then calls Start.
 */
#include "progression/PlayerManager.h"

#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "progression/DateText.h"
#include "progression/NotificationManager.h"
#include "progression/PreferenceKeys.h"
#include "services/ModelReporting.h"
#include "services/TranslationManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using std::chrono::seconds;

// Members are built in order, so the fake services exist before the managers that may use them and
// are destroyed after them. The tutorial flag is set in the constructor body, with the store
// already in place; while the tutorial lasts, lives do not change.
class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() { PlayerManager::HasEndedTuto(true); }

    // The app was last closed `ago` seconds before now with that many lives.
    void ClosedWith(int lives, seconds ago) {
        services.store.SetInt(prefs::REMAINING_LIFE, lives);
        services.store.SetString(prefs::LAST_SAVED_DATE,
                                 datetext::FormatFullDateTime(services.wallClock.NowUtc() - ago));
    }

    // Moves both clocks on, one frame per second, as the main loop would.
    void Play(seconds duration) {
        for (seconds s{0}; s < duration; ++s) {
            services.wallClock.Advance(seconds{1});
            services.gameClock.Advance(1.0);
            player.Update();
        }
    }

    testing::TestServices services;
    NotificationManager notificationManager;
    PlayerManager player;
    LogCapture log;
};

TEST_F(PlayerManagerTest, FiftyMinutesClosedWithTwoLivesGivesFour) {
    // 3000 s hold two whole intervals of 1440 s, so 2 lives become 4. The 120 s left over are not
    // carried on: the countdown starts at the full 1440.
    ClosedWith(2, seconds{3000});
    player.Start();
    EXPECT_EQ(player.RemainingLife(), 4);
    EXPECT_EQ(player.RemainingTimeBeforeEarningLife, seconds{1440});
    // The delay is 1440 s for each life short of five, set anew after each one won: 2880 at three
    // lives, 1440 at four. Id 100 is reused.
    EXPECT_EQ(services.notifications.calls,
              (std::vector<std::string>{"schedule 100 2880", "schedule 100 1440"}));
    EXPECT_EQ(services.notifications.scheduled[100].title, "Toutes les vies rechargées");
    EXPECT_EQ(services.notifications.scheduled[100].body,
              "Vous pouvez à nouveau profiter de Tavik");

    Play(seconds{1439});
    EXPECT_EQ(player.RemainingLife(), 4);
    EXPECT_EQ(player.RemainingTimeBeforeEarningLife, seconds{1});
    Play(seconds{1});
    EXPECT_EQ(player.RemainingLife(), 5);
    EXPECT_EQ(services.notifications.calls.back(), "cancel 100");
}

TEST_F(PlayerManagerTest, AWeekClosedRefillsToFiveAndCancelsTheNotification) {
    // A week is 604800 s or 420 intervals, yet crediting stops at five lives, where the
    // notification is cancelled instead of set for 0 s.
    ClosedWith(0, seconds{7 * 24 * 3600});
    player.Start();
    EXPECT_EQ(player.RemainingLife(), 5);
    EXPECT_EQ(services.notifications.calls,
              (std::vector<std::string>{"schedule 100 5760", "schedule 100 4320",
                                        "schedule 100 2880", "schedule 100 1440", "cancel 100"}));
    const auto lines = log.Texts(LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Win Life"), 5);
    EXPECT_TRUE(log.Contains("Time Remaining before displaying notification:5760"));
}

TEST_F(PlayerManagerTest, LosingLivesAboveFive) {
    ClosedWith(7, seconds{0});
    player.LooseLife();
    EXPECT_EQ(player.RemainingLife(), 6);
    EXPECT_EQ(services.notifications.calls, (std::vector<std::string>{"schedule 100 -1440"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lost a life"));
    player.LooseLife();
    EXPECT_EQ(player.RemainingLife(), 5);
    // Dropping to exactly five lives makes no call, as the count of calls stays at one; the next
    // loss leaves one life to regain, hence 1440.
    EXPECT_EQ(services.notifications.calls.size(), 1u);
    player.LooseLife();
    EXPECT_EQ(player.RemainingLife(), 4);
    EXPECT_EQ(services.notifications.calls.back(), "schedule 100 1440");
}

TEST_F(PlayerManagerTest, NoLifeLostBelowZero) {
    ClosedWith(0, seconds{0});
    player.LooseLife();
    EXPECT_EQ(player.RemainingLife(), 0);
    EXPECT_TRUE(services.notifications.calls.empty());
}

TEST_F(PlayerManagerTest, DuringTheTutorialLivesStayPut) {
    PlayerManager::HasEndedTuto(false);
    // 5000 s hold three intervals, which would fill the lives if the tutorial were over.
    ClosedWith(3, seconds{5000});
    player.LooseLife();
    player.WinLife();
    player.Start();
    EXPECT_EQ(player.RemainingLife(), 3);
    EXPECT_TRUE(services.notifications.calls.empty());
}

TEST_F(PlayerManagerTest, AddedLivesHaveNoLimitAndCancelTheNotification) {
    ClosedWith(4, seconds{0});
    player.AddLife(3, "ads");
    EXPECT_EQ(player.RemainingLife(), 7);
    EXPECT_EQ(services.notifications.calls, (std::vector<std::string>{"cancel 100"}));
    player.WinLife(); // regeneration stops at 5
    EXPECT_EQ(player.RemainingLife(), 7);
}

TEST_F(PlayerManagerTest, AboveFiveTheCountdownStops) {
    ClosedWith(6, seconds{0});
    player.Start();
    Play(seconds{3000});
    EXPECT_EQ(player.RemainingLife(), 6);
    EXPECT_EQ(player.RemainingTimeBeforeEarningLife, seconds{0});
}

TEST_F(PlayerManagerTest, AtFiveTheCountdownRunsOnWithoutEffect) {
    ClosedWith(5, seconds{0});
    player.Start();
    Play(seconds{1500});
    EXPECT_EQ(player.RemainingLife(), 5);
    // 1440 - 1500 = -60: the countdown passes below zero and no life is given.
    EXPECT_EQ(player.RemainingTimeBeforeEarningLife, seconds{-60});
}

TEST_F(PlayerManagerTest, KeysAreSpentOnlyWhenOwned) {
    EXPECT_EQ(player.RemainingKey(), 0);
    // A refused spend returns false and leaves the count alone, so it does not go negative.
    EXPECT_FALSE(player.TryConsumeKey(1, "game"));
    EXPECT_EQ(player.RemainingKey(), 0);
    player.AddKey(3, "roue_chance");
    EXPECT_EQ(player.RemainingKey(), 3);
    EXPECT_TRUE(player.TryConsumeKey(1, "game"));
    EXPECT_EQ(services.store.GetInt(prefs::REMAINING_KEY), 2);
}

// Counts at the end of the range stay there instead of wrapping round (the sanitizer build
// stops on a signed overflow).
TEST_F(PlayerManagerTest, LivesAndKeysSaturate) {
    services.store.SetInt(prefs::REMAINING_LIFE, 2147483647);
    services.store.SetInt(prefs::REMAINING_KEY, 2147483640);
    player.AddLife(3, "ads");
    // 2147483640 + 100 would pass the largest int by 93, so the count stops at 2147483647.
    player.AddKey(100, "game");
    EXPECT_EQ(player.RemainingLife(), 2147483647);
    EXPECT_EQ(player.RemainingKey(), 2147483647);
}

// A negative count, which play never writes, would lock the player out: it is read as 0.
TEST_F(PlayerManagerTest, NegativeStoredCountsAreReadAsZero) {
    services.store.SetInt(prefs::REMAINING_LIFE, -3);
    // The lowest int is written as a difference because 2147483648 does not fit an int, so it
    // cannot simply be negated.
    services.store.SetInt(prefs::REMAINING_KEY, -2147483647 - 1);
    EXPECT_EQ(player.RemainingLife(), 0);
    EXPECT_EQ(player.RemainingKey(), 0);
    // Reading also repairs the store, so the life added below counts up from 0 to 1 and not from
    // -3.
    EXPECT_EQ(services.store.GetInt(prefs::REMAINING_LIFE), 0);
    EXPECT_EQ(services.store.GetInt(prefs::REMAINING_KEY), 0);
    EXPECT_TRUE(
        log.Contains("The stored RemainingLife holds -3, a negative count; it is read as 0"));
    player.AddLife(1, "ads");
    EXPECT_EQ(player.RemainingLife(), 1);
}

TEST_F(PlayerManagerTest, FirstReadsCreateTheirKeys) {
    EXPECT_EQ(player.RemainingLife(), 5);
    EXPECT_EQ(services.store.GetInt(prefs::REMAINING_LIFE), 5);
    EXPECT_EQ(player.RemainingKey(), 0);
    EXPECT_TRUE(services.store.HasKey(prefs::REMAINING_KEY));
    // The first read gives 0 and the next 30, so the order of these two checks matters.
    EXPECT_EQ(player.RemainingBonus(), 0);
    EXPECT_EQ(player.RemainingBonus(), 30);
    services.store.DeleteKey(prefs::HAS_ENDED_TUTO);
    EXPECT_FALSE(PlayerManager::HasEndedTuto());
    // The fallback of -1 shows that 0 was really stored by the read above.
    EXPECT_EQ(services.store.GetInt(prefs::HAS_ENDED_TUTO, -1), 0);
}

TEST_F(PlayerManagerTest, ChangesAnnounceTheirDisplayParameters) {
    ModelReporting reporting;
    std::vector<std::string> announced;
    // The callback holds a reference to the local announced and is registered on a static event,
    // so it must be removed before the test ends.
    TranslationManager::OnTranslationParamUpdated.Add(
        this, [&announced](const std::string& name) { announced.push_back(name); });
    player.RemainingLife(3);
    player.AddKey(1, "game");
    EXPECT_EQ(announced, (std::vector<std::string>{"NB LIFES", "NB KEYS"}));
    EXPECT_EQ(services.store.GetString(prefs::LAST_SAVED_DATE),
              "Tuesday, 17 December 2024 16:05:03");
    TranslationManager::OnTranslationParamUpdated.Remove(this);
}

struct BadLastSavedCase {
    std::string name;
    std::string stored;
};

class BadLastSavedDate : public PlayerManagerTest,
                         public ::testing::WithParamInterface<BadLastSavedCase> {};

// Neither an unreadable time nor one moved into the future may stop regeneration for good.
TEST_P(BadLastSavedDate, RestartsTheIntervalAtNow) {
    services.store.SetInt(prefs::REMAINING_LIFE, 2);
    services.store.SetString(prefs::LAST_SAVED_DATE, GetParam().stored);
    player.Start();
    EXPECT_EQ(player.RemainingLife(), 2);
    EXPECT_EQ(player.RemainingTimeBeforeEarningLife, seconds{1440});
    EXPECT_EQ(services.store.GetString(prefs::LAST_SAVED_DATE),
              "Tuesday, 17 December 2024 16:05:03");
    // Fails only when neither an error nor a warning was logged.
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty() && log.Texts(LogLevel::Warning).empty());
    Play(seconds{1440});
    EXPECT_EQ(player.RemainingLife(), 3);
}

// The future date is well formed and has the right weekday, so it parses and is turned down for
// lying after the clock. The names given here become part of the test names.
INSTANTIATE_TEST_SUITE_P(Cases, BadLastSavedDate,
                         ::testing::Values(BadLastSavedCase{"Unreadable", "17/12/2024 16:05"},
                                           BadLastSavedCase{"Empty", ""},
                                           BadLastSavedCase{"InTheFuture",
                                                            "Thursday, 17 December 2026 16:05:03"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerManagerTest, QuittingSavesTheProgressionAtOnce) {
    LevelsLoader loader;
    LevelsLoader::SetStandardLD(testing::MakeContent(2));
    ProgressionDatas record;
    record.Init(*LevelsLoader::LD, "someone");
    LevelsLoader::ProgressionSave(record);

    // A pause of false means the app comes back to the front, which saves nothing.
    player.OnApplicationPause(false);
    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
    player.OnApplicationPause(true);
    EXPECT_EQ(services.store.GetString(prefs::PLAYER_PROGRESSION_SAVE),
              nlohmann::ordered_json(record).dump());
    // Removed so that the last check sees what quitting writes, not what the pause left.
    services.store.DeleteKey(prefs::PLAYER_PROGRESSION_SAVE);
    player.OnApplicationQuit();
    EXPECT_TRUE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
}

} // namespace
} // namespace tavik
