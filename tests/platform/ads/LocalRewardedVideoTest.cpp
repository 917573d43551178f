/*
 * Drives LocalRewardedVideo by hand, with a fake clip player and callbacks that write each answer
 * into a list. Request and the end of a clip do not answer on the spot: the answers are read after
 * the next Update, which stands for a frame. The usual order is Start, Request, Update,
 * ShowAvailable, the end of the clip, then Update again. The tests also cover the modes that make
 * a request fail, calls made without a start or a player, and callbacks swapped while an answer is
 * being delivered.
 */
#include "platform/ads/LocalRewardedVideo.h"

#include "platform/ads/VideoClipPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A clip the test ends by hand.
class HandClip final : public VideoClipPlayer {
public:
    // Keeps the callback instead of calling it, so the clip counts as playing until the test calls
    // End.
    void Play(double seconds, std::function<void(bool)> done) override {
        lastSeconds = seconds;
        finish = std::move(done);
    }
    bool Playing() const override { return static_cast<bool>(finish); }
    // The callback is moved out and the member cleared before the call. Playing() is thus already
    // false inside the callback, and a new Play started from it would not be wiped afterwards. A
    // Play must have come first: calling an empty std::function throws.
    void End(bool watched) {
        auto done = std::move(finish);
        finish = nullptr;
        done(watched);
    }
    double lastSeconds = 0;
    std::function<void(bool)> finish;
};

// Every answer of the service, as "name argument".
class LocalRewardedVideoTest : public ::testing::Test {
protected:
    LocalRewardedVideoTest() {
        RewardedVideoCallbacks callbacks;
        callbacks.available = [this] { answers.push_back("available"); };
        callbacks.notAvailable = [this] { answers.push_back("not available"); };
        // The text is appended without a separator, so a blank at the start of the service's
        // message stays visible in the comparison.
        callbacks.requestFailed = [this](const std::string& d) { answers.push_back("failed" + d); };
        callbacks.nativeError = [this](const std::string& m) { answers.push_back("error" + m); };
        callbacks.started = [this] { answers.push_back("started"); };
        callbacks.finished = [this](const RewardedVideoResult& r) {
            answers.push_back(std::string("finished ") + (r.ok ? "ok " : "ko ") + r.message);
        };
        videos.SetCallbacks(std::move(callbacks));
        videos.SetPlayer(&clip);
    }

    // Declared before the service, and so destroyed after it, because the service is given a
    // pointer to this clip.
    HandClip clip;
    LocalRewardedVideo videos;
    std::vector<std::string> answers;
};

TEST_F(LocalRewardedVideoTest, AnswersOnTheNextFrameAndPlaysTheClipToItsEndOrUntilClosed) {
    videos.Start("app", "1734451503Tavikk", "secret");
    videos.Request();
    // Request alone must not call back; the answer waits for Update.
    EXPECT_TRUE(answers.empty());
    videos.Update();
    EXPECT_EQ(answers, std::vector<std::string>{"available"});

    videos.ShowAvailable();
    EXPECT_DOUBLE_EQ(clip.lastSeconds, LocalRewardedVideo::CLIP_SECONDS);
    // Shown once only: the offer is spent.
    videos.ShowAvailable();
    clip.End(true);
    videos.Update();
    // A single "started" shows that the second ShowAvailable did not play the clip again.
    EXPECT_EQ(answers, (std::vector<std::string>{"available", "started",
                                                 "finished ok "
                                                 "CLOSE_FINISHED"}));

    answers.clear();
    videos.Request();
    videos.Update();
    videos.ShowAvailable();
    // Asked again while it plays: the same clip answers both.
    videos.Request();
    videos.Update();
    videos.ShowAvailable();
    clip.End(false);
    videos.Update();
    // Two offers, but one start and one finish. A clip closed early still reports ok, and the
    // message alone tells it from a full viewing.
    EXPECT_EQ(answers, (std::vector<std::string>{"available", "started", "available",
                                                 "finished ok CLOSE_ABORTED"}));
    // Both halves are needed to count as watched: ok with the finished message. Each of these two
    // results lacks one of them.
    EXPECT_FALSE((RewardedVideoResult{true, "CLOSE_ABORTED"}.WatchedToTheEnd()));
    EXPECT_FALSE((RewardedVideoResult{false, "CLOSE_FINISHED"}.WatchedToTheEnd()));
}

TEST_F(LocalRewardedVideoTest, EachModeGivesItsAnswer) {
    struct Case {
        std::string mode;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"ready", "available"},
        {"unavailable", "not available"},
        {"failing", std::string("failed") + LocalRewardedVideo::DEFAULT_FAILURE},
        {"failing: réseau coupé", "failed réseau coupé"},
        {"broken", std::string("error") + LocalRewardedVideo::DEFAULT_BREAKDOWN},
        {"broken:SDK 42", "errorSDK 42"},
    };
    // One start serves every mode; SetMode then changes how the next request is answered.
    videos.Start("app", "user", "token");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        answers.clear();
        // Text after the colon replaces the default message and is kept as written. "failing:
        // réseau coupé" therefore answers with its leading blank, while "broken:SDK 42" has none.
        const auto mode = LocalRewardedVideo::ParseMode(c.mode);
        ASSERT_TRUE(mode.has_value());
        videos.SetMode(*mode);
        videos.Request();
        videos.Update();
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    }
    // Mode names are matched with their case and in full, and "ready" and "unavailable" accept no
    // text after a colon.
    for (const char* wrong : {"", "Ready", "unavailable:why", "fail", "ready:now"}) {
        EXPECT_FALSE(LocalRewardedVideo::ParseMode(wrong).has_value()) << wrong;
    }
}

TEST_F(LocalRewardedVideoTest, ARequestBeforeTheStartOrAVideoWithNowhereToPlayBreaksTheService) {
    // A request before Start is answered with an error, again through Update. The service is not
    // stuck afterwards: the later Start and Request bring "available".
    videos.Request();
    videos.Update();
    EXPECT_EQ(answers,
              std::vector<std::string>{std::string("error") + LocalRewardedVideo::NOT_STARTED});
    answers.clear();
    videos.Start("app", "user", "token");
    // Having no player does not prevent the offer. The error comes when the video is to be shown.
    videos.SetPlayer(nullptr);
    videos.Request();
    videos.Update();
    videos.ShowAvailable();
    videos.Update();
    EXPECT_EQ(answers, (std::vector<std::string>{"available", std::string("error") +
                                                                  LocalRewardedVideo::NO_PLAYER}));
}

TEST_F(LocalRewardedVideoTest, CallbacksSetByAnAnswerTakeOverSafelyAndEmptyOnesSilenceIt) {
    videos.Start("app", "user", "token");
    int later = 0;
    RewardedVideoCallbacks replacing;
    // This callback replaces the set it belongs to while it is still running, so the service has
    // to keep it alive until it returns.
    replacing.available = [&] {
        RewardedVideoCallbacks next;
        next.available = [&] { ++later; };
        videos.SetCallbacks(std::move(next));
    };
    videos.SetCallbacks(std::move(replacing));
    // Two requests, two answers in one Update. The first goes to the replacing callback, the
    // second already to the new one, which raises later to 1.
    videos.Request();
    videos.Request();
    videos.Update();
    EXPECT_EQ(later, 1);
    // Empty callbacks must be skipped, since calling an empty std::function throws. The count
    // stays at 1.
    videos.SetCallbacks({});
    videos.Request();
    videos.Update();
    EXPECT_EQ(later, 1);
}

} // namespace
} // namespace tavik
