/*
 * Puts notifications on the desktop through libnotify. Show starts the library on first use and
 * keeps one NotifyNotification per id, so showing an id again updates the same object; Withdraw
 * closes it and lets it go. PresentFor hooks both into a DesktopNotificationService.
 */
#include "platform/notifications/FreedesktopNotifier.h"

#include "platform/Log.h"

#include <cstdio>

#include <libnotify/notify.h>

namespace tavik {

namespace {

NotifyNotification* AsNotification(void* object) {
    return static_cast<NotifyNotification*>(object);
}

std::string HexColour(NotificationColour colour) {
    // '#', six digits and the closing zero fill the 8 bytes exactly; 255, 128, 0 gives #FF8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(std::string name) : applicationName(std::move(name)) {}

FreedesktopNotifier::~FreedesktopNotifier() {
    // The map owns one reference to each object, given back here before libnotify is shut down.
    for (const auto& [id, object] : shown) {
        g_object_unref(object);
    }
    if (ready) {
        notify_uninit();
    }
}

bool FreedesktopNotifier::Show(const DesktopNotificationService::Notification& notification) {
    if (!ready) {
        // A failed start leaves ready false, so a later Show tries again; only the warning is
        // limited to once.
        ready = notify_init(applicationName.c_str());
        if (!ready) {
            ReportUnavailable("libnotify could not start");
            return false;
        }
    }
    NotifyNotification* shownNow = nullptr;
    if (const auto found = shown.find(notification.id); found != shown.end()) {
        shownNow = AsNotification(found->second);
        notify_notification_update(shownNow, notification.title.c_str(), notification.body.c_str(),
                                   nullptr);
    } else {
        shownNow =
            notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
        // Stored before it is shown, so that Withdraw or the destructor releases it even when the
        // show call below fails.
        shown[notification.id] = shownNow;
    }
    notify_notification_set_app_name(shownNow, applicationName.c_str());
    notify_notification_set_category(shownNow, "im.received");
    notify_notification_set_urgency(shownNow, NOTIFY_URGENCY_NORMAL);
    // The accent colour, for the desktops that honour it; the others show it their own way.
    notify_notification_set_hint_string(shownNow, "x-tavik-colour",
                                        HexColour(notification.colour).c_str());
    // On failure libnotify hands over a GError that this method must free, once its message has
    // gone into the report.
    GError* error = nullptr;
    if (!notify_notification_show(shownNow, &error)) {
        ReportUnavailable(error != nullptr ? error->message : "unknown failure");
        if (error != nullptr) {
            g_error_free(error);
        }
        return false;
    }
    return true;
}

void FreedesktopNotifier::Withdraw(int id) {
    const auto found = shown.find(id);
    if (found == shown.end()) {
        return;
    }
    // Gone already or never shown: nothing to report.
    notify_notification_close(AsNotification(found->second), nullptr);
    g_object_unref(found->second);
    shown.erase(found);
}

void FreedesktopNotifier::PresentFor(DesktopNotificationService& service) {
    // Both lambdas hold this pointer, so the notifier must outlive the service's use of them.
    service.SetPresenter([this](const DesktopNotificationService::Notification& notification) {
        Show(notification);
    });
    service.SetWithdrawer([this](int id) { Withdraw(id); });
}

void FreedesktopNotifier::ReportUnavailable(const std::string& reason) {
    if (!reported) {
        reported = true;
        Log::Warning("Notifications: no desktop notification service (" + reason +
                     "), notifications are not shown");
    }
}

} // namespace tavik
