/*
 * Checks the static helpers of GameInfo against the services that TestServices puts in place. The
 * guarded call runs a callback and turns one chosen kind of exception into false, with the same
 * report sent to the log and to analytics. The remaining tests cover the screen diagonal, the
 * sound setting and the bonus lookups. TestServices is built before any GameInfo, so the store and
 * device values are there when they are read.
 */
#include "services/GameInfo.h"

#include "platform/LogCapture.h"
#include "progression/IndexOutOfRangeError.h"
#include "progression/MissingObjectError.h"
#include "progression/PlayerManager.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class GuardedCall : public ::testing::Test {
protected:
    testing::TestServices services;
    LogCapture log;
};

TEST_F(GuardedCall, ACompletedCallbackReportsNothing) {
    bool ran = false;
    EXPECT_TRUE(GameInfo::CallBackFunction<MissingObjectError>("Menu.Step", {{"a", "1"}},
                                                               [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(services.analytics.errors.empty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(GuardedCall, AnAbsentCallbackIsFalse) {
    // The last {} is an empty callback. The result is false with nothing reported, so false alone
    // does not tell a caller that an exception was caught.
    EXPECT_FALSE(GameInfo::CallBackFunction<MissingObjectError>("Menu.Step", {}, {}));
    EXPECT_TRUE(services.analytics.errors.empty());
}

TEST_F(GuardedCall, AFailureOfAnotherKindPassesOnUnreported) {
    // The template argument selects what is caught. A failure outside that kind leaves the call as
    // an exception, and neither the log nor analytics hears of it.
    EXPECT_THROW(GameInfo::CallBackFunction<MissingObjectError>(
                     "Menu.Step", {}, [] { throw IndexOutOfRangeError(3, 2); }),
                 IndexOutOfRangeError);
    EXPECT_THROW(GameInfo::CallBackFunction<IndexOutOfRangeError>(
                     "Menu.Step", {}, [] { throw std::logic_error("bug"); }),
                 std::logic_error);
    EXPECT_TRUE(services.analytics.errors.empty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(GuardedCall, ACaughtFailureIsLoggedAndReportedWithItsSuspects) {
    // The report quotes this flag, so it is set to make the line read True. The tests below leave
    // it alone and expect False.
    PlayerManager::HasEndedTuto(true);
    // A suspect without a value is printed as null, and one with a value as its text. Entries are
    // separated by a comma, a space and a line break, and the last ends with a full stop.
    const Suspects suspects = {{"KeyboardPanel", std::nullopt}, {"CurrentRoundIndex", "7"}};
    EXPECT_FALSE(GameInfo::CallBackFunction<MissingObjectError>(
        "GameplayMenu.QuitGame", suspects, [] { RequireObject<int>(nullptr, "KeyboardPanel"); }));

    const std::string report = "GameplayMenu.QuitGame: MissingObjectError renvoyé "
                               "(MissingObjectError: KeyboardPanel is missing).\n"
                               "HasEndedTuto : True\n"
                               "Suspect(s) : KeyboardPanel : null, \n"
                               "CurrentRoundIndex : 7.\n";
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{report}));
    ASSERT_EQ(services.analytics.errors.size(), 1u);
    EXPECT_EQ(services.analytics.errors[0].severity, ErrorSeverity::Info);
    EXPECT_EQ(services.analytics.errors[0].message, report);
}

TEST_F(GuardedCall, WithoutSuspectsTheReportEndsAfterTheFlag) {
    EXPECT_FALSE(
        GameInfo::CallBackFunction<IndexOutOfRangeError>("FTUEManager.NextStepIndex", {}, [] {
            std::vector<int> steps(2);
            // Index 2 is the first one past a list of 2, whose valid indices are 0 and 1.
            ElementAt(steps, 2);
        }));
    EXPECT_EQ(services.analytics.errors.at(0).message,
              "FTUEManager.NextStepIndex: IndexOutOfRangeError renvoyé (IndexOutOfRangeError: "
              "index 2 is outside a list of 2).\nHasEndedTuto : False\n");
}

TEST_F(GuardedCall, ABaseKindCatchesTheFailuresDerivedFromIt) {
    // The report names the type that was thrown, std::out_of_range, and not the std::exception
    // asked for in the template argument.
    EXPECT_FALSE(GameInfo::CallBackFunction<std::exception>(
        "Any", {}, [] { throw std::out_of_range("far"); }));
    EXPECT_EQ(services.analytics.errors.at(0).message,
              "Any: std::out_of_range renvoyé (std::out_of_range: far).\nHasEndedTuto : False\n");
}

// The expected inches are the pixel diagonal divided by the dpi. For 1080 by 1920 the diagonal is
// about 2203 pixels, so 480 dpi gives 4.589 and 240 dpi gives 9.178. A dpi of 0 must give 0 inches
// and no tablet.
struct ScreenCase {
    float dpi;
    double inches;
    bool tablet;
};

class DeviceSize : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DeviceSize, TabletsMeasureMoreThanSixAndAHalfInches) {
    testing::TestServices services;
    services.device.dpi = GetParam().dpi;
    EXPECT_NEAR(GameInfo::DeviceDiagonalSizeInInches(), GetParam().inches, 0.005);
    EXPECT_EQ(GameInfo::IsTablet(), GetParam().tablet);
}

INSTANTIATE_TEST_SUITE_P(Screens1080x1920, DeviceSize,
                         ::testing::Values(ScreenCase{480, 4.589, false},
                                           ScreenCase{240, 9.178, true}, ScreenCase{0, 0, false}),
                         [](const auto& info) {
                             // The cast drops the decimals, because a test name may not contain
                             // the point that to_string writes for a float.
                             return "Dpi" + std::to_string(static_cast<int>(info.param.dpi));
                         });

TEST(GameInfo, TheSoundSettingIsStoredInverted) {
    testing::TestServices services;
    // A stored 1 means the sound is off and 0 means it is on, so the expected values below are the
    // reverse of the argument.
    services.store.SetInt("SoundState", 1);
    GameInfo info;
    EXPECT_EQ(GameInfo::instance, &info);
    EXPECT_FALSE(GameInfo::IsSoundEnable());
    GameInfo::IsSoundEnable(true);
    EXPECT_TRUE(GameInfo::IsSoundEnable());
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(services.store.GetInt("SoundState", -1), 0);
    GameInfo::IsSoundEnable(false);
    EXPECT_EQ(services.store.GetInt("SoundState", -1), 1);
}

TEST(GameInfo, SoundIsOnWithoutASetting) {
    testing::TestServices services;
    GameInfo info;
    EXPECT_TRUE(GameInfo::IsSoundEnable());
    // While the first object is alive, a second one does not take over the instance.
    GameInfo second;
    EXPECT_EQ(GameInfo::instance, &info);
}

TEST(GameInfo, BonusPicturesAndNamesByContentName) {
    testing::TestServices services;
    GameInfo info;
    // Each entry holds the content name used for the lookup, then the sprite name, then the name
    // shown to the player. An unknown content name gives an empty string from both lookups.
    info.bonusName = {{"BonusRing", "bonus_ring", "Anneau"}, {"BonusTime", "bonus_time", "Temps"}};
    EXPECT_EQ(GameInfo::GetBonusSpriteName("BonusTime"), "bonus_time");
    EXPECT_EQ(GameInfo::GetBonusGameName("BonusRing"), "Anneau");
    EXPECT_EQ(GameInfo::GetBonusSpriteName("BonusNone"), "");
    EXPECT_EQ(GameInfo::GetBonusGameName("BonusNone"), "");
}

} // namespace
} // namespace tavik
