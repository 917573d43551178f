#pragma once

#include <functional>
#include <string>

namespace tavik {

// How a shown video ended: the status of the show and the service's message about it.
struct RewardedVideoResult {
    // The message of a video watched to its end.
    static constexpr const char* CLOSE_FINISHED = "CLOSE_FINISHED";
    // The message of a video closed before its end.
    static constexpr const char* CLOSE_ABORTED = "CLOSE_ABORTED";

    bool ok = false;
    std::string message;

    bool WatchedToTheEnd() const { return ok && message == CLOSE_FINISHED; }
};

// What a rewarded-video service tells its user, always on the main thread and never from inside
// the call that caused it.
struct RewardedVideoCallbacks {
    // A video is ready to be started.
    std::function<void()> available;
    std::function<void()> notAvailable;
    std::function<void(const std::string& description)> requestFailed;
    // The service itself broke, outside any request's answer.
    std::function<void(const std::string& message)> nativeError;
    std::function<void()> started;
    std::function<void(const RewardedVideoResult& result)> finished;
};

// A rewarded-video advertising service: started once with the application's identity, then asked
// for one video at a time. Every answer comes back through the callbacks set.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // The token is a secret: implementations never log it.
    virtual void Start(const std::string& applicationId, const std::string& userId,
                       const std::string& securityToken) = 0;
    virtual bool Started() const = 0;
    // Asks for one video; answered by available, notAvailable, requestFailed or nativeError.
    virtual void Request() = 0;
    // Shows the video announced by available; answered by started, then finished.
    virtual void ShowAvailable() = 0;
    // Empty callbacks stop every answer (the user is gone or disabled).
    virtual void SetCallbacks(RewardedVideoCallbacks callbacks) = 0;
};

} // namespace tavik
