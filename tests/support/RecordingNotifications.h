/*
 * Replaces the notification service in tests, so that a test can check both what is still pending
 * and the order of the calls that led there.
 */
#pragma once

#include "platform/notifications/NotificationService.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavik::testing {

// Keeps the notifications currently scheduled and a log of every call.
class RecordingNotifications final : public NotificationService {
public:
    struct Scheduled {
        std::int64_t delaySeconds;
        std::string title;
        std::string body;
    };

    void Schedule(int id, std::int64_t delaySeconds, const std::string& title,
                  const std::string& body, NotificationColour) override {
        // Scheduling an id again replaces its entry, while the log keeps both lines.
        scheduled[id] = {delaySeconds, title, body};
        calls.push_back("schedule " + std::to_string(id) + " " + std::to_string(delaySeconds));
    }
    void Cancel(int id) override {
        // An id that isn't scheduled erases nothing but is still logged.
        scheduled.erase(id);
        calls.push_back("cancel " + std::to_string(id));
    }

    std::map<int, Scheduled> scheduled;
    std::vector<std::string> calls;
};

} // namespace tavik::testing
