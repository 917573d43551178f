/*
 * Plays the part of a rewarded-video service by turning each request into the answer its mode
 * calls for. Answers are closures in one queue, which Update runs against the callbacks set at
 * that moment. The expected order is Start, Request, then ShowAvailable, which does nothing
 * without an offer left by a Ready request. The end of the clip goes through the same queue, so it
 * too reaches the user from Update.
 */
#include "platform/ads/LocalRewardedVideo.h"

#include "platform/Log.h"
#include "platform/ads/VideoClipPlayer.h"

namespace tavik {

std::optional<LocalRewardedVideo::Mode> LocalRewardedVideo::ParseMode(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, find gives npos and the whole text is the name. With one, even an empty
    // message counts as given: "failing:" yields an empty description, "failing" the default.
    const std::string_view name = text.substr(0, colon);
    // A flag beside a plain view rather than an optional view: GCC 12 at -O3 takes the optional's
    // payload for uninitialised (-Wmaybe-uninitialized).
    const bool hasMessage = colon != std::string_view::npos;
    const std::string_view message = hasMessage ? text.substr(colon + 1) : std::string_view();
    auto messageOr = [&](std::string_view fallback) {
        return std::string(hasMessage ? message : fallback);
    };
    // With a message, as in "ready:x", the text matches no case and ends at nullopt.
    if (name == "ready" && !hasMessage) {
        return Mode{Availability::Ready, {}};
    }
    if (name == "unavailable" && !hasMessage) {
        return Mode{Availability::Unavailable, {}};
    }
    if (name == "failing") {
        return Mode{Availability::Failing, messageOr(DEFAULT_FAILURE)};
    }
    if (name == "broken") {
        return Mode{Availability::Broken, messageOr(DEFAULT_BREAKDOWN)};
    }
    return std::nullopt;
}

void LocalRewardedVideo::Start(const std::string& applicationId, const std::string& userId,
                               const std::string& /*securityToken*/) {
    started = true;
    Log::Info("[Ads] Local rewarded videos started for application \"" + applicationId +
              "\", user " + userId);
}

void LocalRewardedVideo::Request() {
    if (!started) {
        Queue([](const RewardedVideoCallbacks& to) {
            if (to.nativeError) {
                to.nativeError(NOT_STARTED);
            }
        });
        return;
    }
    switch (mode.availability) {
    case Availability::Ready:
        offerReady = true;
        Queue([](const RewardedVideoCallbacks& to) {
            if (to.available) {
                to.available();
            }
        });
        break;
    case Availability::Unavailable:
        Queue([](const RewardedVideoCallbacks& to) {
            if (to.notAvailable) {
                to.notAvailable();
            }
        });
        break;
    case Availability::Failing:
        // The message is copied now, so a later SetMode does not alter an answer already queued.
        Queue([description = mode.message](const RewardedVideoCallbacks& to) {
            if (to.requestFailed) {
                to.requestFailed(description);
            }
        });
        break;
    case Availability::Broken:
        Queue([message = mode.message](const RewardedVideoCallbacks& to) {
            if (to.nativeError) {
                to.nativeError(message);
            }
        });
        break;
    }
}

void LocalRewardedVideo::ShowAvailable() {
    if (!offerReady) {
        return;
    }
    // The first attempt spends the offer, even when there is no player to show it; another show
    // needs a new Request.
    offerReady = false;
    if (player == nullptr) {
        Queue([](const RewardedVideoCallbacks& to) {
            if (to.nativeError) {
                to.nativeError(NO_PLAYER);
            }
        });
        return;
    }
    if (player->Playing()) {
        // The clip on screen answers this request too, when it ends.
        return;
    }
    // Queued before Play so that started comes ahead of finished even if the player calls done at
    // once.
    Queue([](const RewardedVideoCallbacks& to) {
        if (to.started) {
            to.started();
        }
    });
    // The callback holds this, so the service must still exist when the clip ends.
    player->Play(clipSeconds, [this](bool watchedToTheEnd) {
        // The status is true for both endings; only the message tells a full view from an early
        // close.
        const RewardedVideoResult result{true, watchedToTheEnd
                                                   ? RewardedVideoResult::CLOSE_FINISHED
                                                   : RewardedVideoResult::CLOSE_ABORTED};
        Queue([result](const RewardedVideoCallbacks& to) {
            if (to.finished) {
                to.finished(result);
            }
        });
    });
}

// Answers already queued will go to the new callbacks; an empty callback swallows its answer.
void LocalRewardedVideo::SetCallbacks(RewardedVideoCallbacks newCallbacks) {
    callbacks = std::move(newCallbacks);
}

void LocalRewardedVideo::Update() {
    // Answers queued by the answers themselves wait for the next frame.
    auto due = std::move(answers);
    // A moved-from vector has no promised contents, so it is emptied before the answers can queue
    // more.
    answers.clear();
    for (const auto& answer : due) {
        // A copy: an answer may set other callbacks while its own runs.
        const RewardedVideoCallbacks current = callbacks;
        answer(current);
    }
}

void LocalRewardedVideo::Queue(std::function<void(const RewardedVideoCallbacks&)> answer) {
    answers.push_back(std::move(answer));
}

} // namespace tavik
