#pragma once

#include "platform/notifications/DesktopNotificationService.h"

#include <map>
#include <string>

namespace tavik {

// Shows notifications on the desktop through the freedesktop notification service of the
// session bus, and takes them down again. A desktop without such a service (no session bus, no
// notification server) costs one warning line, the first time; the game goes on without them.
class FreedesktopNotifier {
public:
    explicit FreedesktopNotifier(std::string applicationName = "Tavik");
    ~FreedesktopNotifier();
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;

    // Shows it, replacing the one shown before under the same id. False when it could not be
    // shown.
    bool Show(const DesktopNotificationService::Notification& notification);
    // Takes down the notification shown under that id, if any.
    void Withdraw(int id);

    // Makes this notifier the service's presenter and withdrawer.
    void PresentFor(DesktopNotificationService& service);

private:
    void ReportUnavailable(const std::string& reason);

    std::string applicationName;
    bool ready = false;
    bool reported = false;
    // The notifications on screen, by the game's id (libnotify's objects, kept opaque here).
    std::map<int, void*> shown;
};

} // namespace tavik
