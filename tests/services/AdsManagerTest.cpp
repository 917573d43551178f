/*
 * Drives rewarded videos from request to reward or refusal, with the manager, the alerts and the
 * clip in one scene advanced by hand. A test requests a video, steps frames so that the provider
 * and the scene move on, presses the clip's or the alert's button, then reads what the listeners
 * heard. The manager's events and its last request are static, so they outlive a fixture, and
 * listeners have to be removed at the end.
 */
#include "services/AdsManager.h"

#include "platform/LogCapture.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/MoodAnimation.h"
#include "shell/RewardedVideoClip.h"
#include "tests/support/TestServices.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A fixed step makes the length of a clip a fixed number of frames, whatever the speed of the
// machine.
constexpr double FRAME = 1.0 / 60;

// Gives the alerts a mood to call without playing anything.
class SilentMood final : public MoodAnimation {
public:
    void PlayVideo(VideoClipHandler::Theme) override {}
    void ResetVideo() override {}
};

// The manager over the desktop's own provider and clip, the alerts and fake services, with the
// clock stepped by hand. Every listener call is kept as "type table".
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        // Only the console is silenced; the capture still receives the lines that the failure test
        // reads.
        Log::SetConsoleEnabled(false);
        // Installed before the manager comes in, as the game's services are.
        services.services.videos = &videos;
        ui.SetSize(1080, 1920);
        alerts.SetAnchor(ui);
        alerts.mood = &mood;
        ads = &ui.AddChild<AdsManager>("AdsManager");
        ads->SetAnchor(ui);
        clip = &ui.AddChild<RewardedVideoClip>("Clip");
        clip->SetAnchor(ui);
        videos.SetPlayer(clip);
        AdsManager::Init();
        // The entry keeps a null table apart from one without an index: the first reads "none",
        // the second -1. Type 2 with index 2 is kept as "2 2".
        AdsManager::OnAdWatched.Add(this, [this](int type, const OptionalParameters& hash) {
            std::string table = "none";
            if (hash) {
                table = std::to_string(GetParameter<int>(hash, params::INDEX).value_or(-1));
            }
            heard.push_back(std::to_string(type) + " " + table);
        });
        AdsManager::OnTimerReleased.Add(this, [this] { ++timerReleases; });
        Frames(1);
    }
    ~AdsManagerTest() override {
        // Both listeners capture this fixture. Left in the static events, they would be called on
        // a destroyed object by a later test.
        AdsManager::OnAdWatched.Remove(this);
        AdsManager::OnTimerReleased.Remove(this);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // As the game's service pump does, before the scene's updates.
            videos.Update();
            scene.Advance(FRAME);
        }
    }
    // Adding a half before the cut to int rounds to the nearest frame, so a quotient just under 60
    // still gives 60 frames for one second.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    std::string ShinyText() const { return alerts.AlertContentShinyLabel->Text(); }
    bool ShinyShown() const { return alerts.rootShiny->ActiveInHierarchy(); }

    testing::TestServices services;
    LocalRewardedVideo videos;
    SilentMood mood;
    LogCapture log;
    GameClock clock;
    Scene scene{clock};
    // The scene needs the clock, this widget needs the scene's root and the alerts need this
    // widget, so the declarations must stay in this order.
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");
    AdsManager* ads = nullptr;
    RewardedVideoClip* clip = nullptr;
    std::vector<std::string> heard;
    int timerReleases = 0;
};

TEST_F(AdsManagerTest, AVideoWatchedToItsEndCallsEveryListenerWithTheRequestAndUncovers) {
    AdsManager::RequestVideo(AdsManager::LIFE, ParameterTable{{params::INDEX, 3}});
    Frames(2);
    EXPECT_TRUE(ads->Covering());
    ASSERT_TRUE(clip->Playing());
    Wait(LocalRewardedVideo::CLIP_SECONDS - 1);
    clip->CloseButton().Press();
    // Closed one second early: nothing is granted.
    Wait(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads->Cover().ActiveSelf());
    EXPECT_FALSE(ShinyShown());

    // The second request runs the full clip and passes no table, so the one entry expected is KEY,
    // which is 0, followed by "none". It also shows that an abandoned video does not block the
    // next one.
    AdsManager::RequestVideo(AdsManager::KEY, std::nullopt);
    Frames(2);
    Wait(LocalRewardedVideo::CLIP_SECONDS);
    EXPECT_EQ(clip->CountdownLabel().Text(), "Ads/Clip/Done");
    clip->CloseButton().Press();
    Frames(2);
    // A null table reaches the listeners as null.
    EXPECT_EQ(heard, std::vector<std::string>{"0 none"});
    Wait(1);
    EXPECT_FALSE(ads->Cover().ActiveSelf());
}

// One video is watched for two requests. Each listener hears a single call with the later request,
// BONUS (2) and index 2; the LIFE request is never reported.
TEST_F(AdsManagerTest, TwoRequestsBeforeTheFirstEndsGiveTheSecondRequestsTypeAndTable) {
    // The clip serves only as a second key, distinct from the fixture's own, so that both
    // listeners stay registered. It is removed by that key below.
    AdsManager::OnAdWatched.Add(clip, [this](int type, const OptionalParameters& hash) {
        heard.push_back("second listener " + std::to_string(type) + " " +
                        std::to_string(GetParameter<int>(hash, params::INDEX).value_or(-1)));
    });
    AdsManager::RequestVideo(AdsManager::LIFE, ParameterTable{{params::INDEX, 1}});
    AdsManager::RequestVideo(AdsManager::BONUS, ParameterTable{{params::INDEX, 2}});
    Frames(2);
    Wait(LocalRewardedVideo::CLIP_SECONDS);
    clip->CloseButton().Press();
    Frames(2);
    AdsManager::OnAdWatched.Remove(clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"2 2", "second listener 2 2"}));
}

TEST_F(AdsManagerTest, EachWayAVideoCannotBeShownClosesTheShortageAlertAndTellsWhy) {
    struct Case {
        std::string mode;
        std::string text;
        std::string logged;
    };
    // The text after the colon is kept as it stands, including its leading space. The failing mode
    // therefore logs two spaces, one from the log's own prefix and one from the description, while
    // the broken mode has none to add.
    const std::vector<Case> cases{
        {"unavailable", "Alert/Ads/NoVideo", ""},
        {"failing: hors ligne", "Alert/Ads/LoadError hors ligne", "OnRequestError:  hors ligne"},
        {"broken:plantage", "Alert/Ads/LoadErrorplantage", "Error during ads:plantage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The cases share one fixture, so the log and the counter start afresh each time.
        log.Clear();
        timerReleases = 0;
        videos.SetMode(*LocalRewardedVideo::ParseMode(c.mode));
        // The shortage alert is open before the request, so that there is one to close when the
        // video cannot be shown.
        alerts.ShortageAlert("Manque", ShortageType::Bonus, VideoClipHandler::Theme::TRISTE,
                             std::nullopt, std::nullopt);
        Wait(0.5);
        AdsManager::RequestVideo(AdsManager::BONUS, std::nullopt);
        Wait(1);
        EXPECT_FALSE(alerts.rootShortage->ActiveInHierarchy());
        EXPECT_FALSE(ads->Cover().ActiveSelf());
        EXPECT_FALSE(clip->Playing());
        ASSERT_TRUE(ShinyShown());
        // Without the game's texts the alert reads as its terms, followed by the description.
        EXPECT_EQ(ShinyText(), c.text);
        // The first error line is compared, or an empty text if there is none: having no video
        // available is not expected to be logged as an error.
        const auto errors = log.Texts(LogLevel::Error);
        EXPECT_EQ(errors.empty() ? "" : errors.front(), c.logged);

        // "COMPRIS" lets the round's clock run again and closes the alert.
        alerts.SingleAnswerShinyMode.Buttons[0].button->Press();
        Wait(1);
        EXPECT_EQ(timerReleases, 1);
        EXPECT_FALSE(ShinyShown());
        EXPECT_TRUE(heard.empty());
    }
}

// A plain TEST, because the fixture would install a provider. The type and the table must be
// stored even when no service can show a video.
TEST(AdsManagerWithoutService, ARequestIsAnsweredAsNoVideoAndRemembered) {
    testing::TestServices services;
    AdsManager::RequestVideo(AdsManager::KEY, ParameterTable{{params::INDEX, 5}});
    EXPECT_EQ(AdsManager::lastType, AdsManager::KEY);
    EXPECT_EQ(GetParameter<int>(AdsManager::lastHash, params::INDEX), 5);
}

} // namespace
} // namespace tavik
