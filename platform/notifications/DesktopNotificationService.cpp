/*
 * Keeps notifications in a map by id, each stamped with an absolute due time, until Update takes
 * out those whose time has come and hands them to the presenter. Cancel drops a waiting one and
 * also tells the withdrawer, since the notification may have left the map already.
 */
#include "platform/notifications/DesktopNotificationService.h"

#include "platform/Log.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace tavik {
namespace {

void LogNotification(const DesktopNotificationService::Notification& notification) {
    Log::Info("Notification: " + notification.title + " - " + notification.body);
}

// Now plus the delay, held at the end of time rather than wrapping around.
UtcTime DueTime(UtcTime now, std::int64_t delaySeconds) {
    // A time before the epoch counts as 0 here, since the maximum minus a negative number would
    // itself overflow. With room for 10 more, a delay of 60 is cut to 10.
    const std::int64_t from = now.time_since_epoch().count();
    const std::int64_t room =
        std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(from, 0);
    const std::int64_t delay = std::clamp<std::int64_t>(delaySeconds, 0, room);
    return now + std::chrono::seconds(delay);
}

} // namespace

DesktopNotificationService::DesktopNotificationService(const WallClock& clock)
    : clock(clock), presenter(LogNotification) {}

void DesktopNotificationService::Schedule(int id, std::int64_t delaySeconds,
                                          const std::string& title, const std::string& body,
                                          NotificationColour colour) {
    scheduled[id] = {id, title, body, colour, DueTime(clock.NowUtc(), delaySeconds)};
}

void DesktopNotificationService::Cancel(int id) {
    scheduled.erase(id);
    if (withdraw) {
        withdraw(id);
    }
}

void DesktopNotificationService::Update() {
    const UtcTime now = clock.NowUtc();
    std::vector<Notification> due;
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        if (it->second.due <= now) {
            due.push_back(std::move(it->second));
            it = scheduled.erase(it);
        } else {
            ++it;
        }
    }
    // The map hands them over in id order, and the stable sort keeps that order among equal due
    // times.
    std::stable_sort(due.begin(), due.end(),
                     [](const Notification& a, const Notification& b) { return a.due < b.due; });
    // Taken out of the schedule first, so that the presenter may change it freely.
    for (const Notification& notification : due) {
        presenter(notification);
    }
}

void DesktopNotificationService::SetPresenter(Presenter newPresenter) {
    // Never left empty: Update calls the presenter unchecked, and calling an empty std::function
    // throws.
    presenter = newPresenter ? std::move(newPresenter) : Presenter(LogNotification);
}

} // namespace tavik
