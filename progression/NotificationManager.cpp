/*
 * Forwards scheduling and cancelling to the platform's notification service, and does nothing when
 * there is none. The service is looked up on each call, not kept.
 */
#include "progression/NotificationManager.h"

#include "platform/Services.h"
#include "platform/notifications/NotificationService.h"

namespace tavik {
namespace {

constexpr NotificationColour ACCENT{60, 136, 189};

// Installed is asked first, so that Get is not reached before the services exist.
NotificationService* Service() {
    return Services::Installed() ? Services::Get().notifications : nullptr;
}

} // namespace

NotificationManager::NotificationManager() {
    instance = this;
}

NotificationManager::~NotificationManager() {
    // Destroying an older manager must not clear the pointer to a newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

void NotificationManager::ScheduleNotification(int id, std::int64_t delay, const std::string& title,
                                               const std::string& body) {
    if (auto* service = Service()) {
        service->Schedule(id, delay, title, body, ACCENT);
    }
}

void NotificationManager::CancelNotification(int id) {
    if (auto* service = Service()) {
        service->Cancel(id);
    }
}

} // namespace tavik
