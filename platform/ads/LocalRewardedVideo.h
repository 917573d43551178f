#pragma once

#include "platform/ads/RewardedVideoService.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class VideoClipPlayer;

// The desktop's rewarded videos: a short clip shown by the game itself, which the player watches
// to its end or closes early. It can be set to have no video to give, to fail its requests or to
// break, so that every answer of a real service can be met. Answers are queued and delivered by
// Update, on the next frame, as a real service's would be.
class LocalRewardedVideo final : public RewardedVideoService {
public:
    enum class Availability { Ready, Unavailable, Failing, Broken };
    struct Mode {
        Availability availability = Availability::Ready;
        // The failure's description (Failing) or the service's message (Broken).
        std::string message;
        bool operator==(const Mode&) const = default;
    };

    static constexpr double CLIP_SECONDS = 10;
    static constexpr const char* DEFAULT_FAILURE = " le serveur de vidéos ne répond pas.";
    static constexpr const char* DEFAULT_BREAKDOWN = " le lecteur de vidéos s'est arrêté.";
    static constexpr const char* NOT_STARTED = " le service de vidéos n'est pas démarré.";
    static constexpr const char* NO_PLAYER = " aucun écran ne peut montrer la vidéo.";

    // "ready", "unavailable", "failing" or "broken", the last two optionally followed by ":" and
    // the message to give; nothing for any other text.
    static std::optional<Mode> ParseMode(std::string_view text);
    static const char* ModeNames() {
        return "ready, unavailable, failing[:MESSAGE], broken[:MESSAGE]";
    }

    void SetMode(Mode newMode) { mode = std::move(newMode); }
    const Mode& CurrentMode() const { return mode; }
    // The clip is shown there; without one a shown video breaks the service. A video shown
    // while the clip plays is that clip.
    void SetPlayer(VideoClipPlayer* newPlayer) { player = newPlayer; }
    double ClipSeconds() const { return clipSeconds; }
    void SetClipSeconds(double seconds) { clipSeconds = seconds; }

    void Start(const std::string& applicationId, const std::string& userId,
               const std::string& securityToken) override;
    bool Started() const override { return started; }
    void Request() override;
    void ShowAvailable() override;
    void SetCallbacks(RewardedVideoCallbacks newCallbacks) override;

    // Delivers the answers queued before this call, in order. Called once per frame.
    void Update();

private:
    void Queue(std::function<void(const RewardedVideoCallbacks&)> answer);

    Mode mode;
    VideoClipPlayer* player = nullptr;
    double clipSeconds = CLIP_SECONDS;
    bool started = false;
    bool offerReady = false;
    RewardedVideoCallbacks callbacks;
    std::vector<std::function<void(const RewardedVideoCallbacks&)>> answers;
};

} // namespace tavik
