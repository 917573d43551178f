#pragma once

#include <cstdint>
#include <string>

namespace tavik {

// The game's local notifications, over the platform's notification service.
class NotificationManager {
public:
    static inline NotificationManager* instance = nullptr;

    NotificationManager();
    ~NotificationManager();
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Shows a notification with that id after delay seconds, in the game's accent colour.
    // The system may shift it a little.
    void ScheduleNotification(int id, std::int64_t delay, const std::string& title,
                              const std::string& body);
    void CancelNotification(int id);
};

} // namespace tavik
