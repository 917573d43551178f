#pragma once

#include "platform/WallClock.h"
#include "platform/notifications/NotificationService.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace tavik {

// Local notifications while the game runs: each waits for its time on the wall clock and is
// presented once, by Update, through the presenter the app sets. Notifications still waiting when
// the game closes are dropped.
class DesktopNotificationService final : public NotificationService {
public:
    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        NotificationColour colour;
        UtcTime due;
    };
    using Presenter = std::function<void(const Notification&)>;
    using Withdrawer = std::function<void(int id)>;

    // Presents through the information log line "Notification: <title> - <body>" until the app
    // sets a presenter.
    explicit DesktopNotificationService(const WallClock& clock);

    // A negative delay counts as none.
    void Schedule(int id, std::int64_t delaySeconds, const std::string& title,
                  const std::string& body, NotificationColour colour) override;
    void Cancel(int id) override;

    // Presents every notification that is due, earliest first, and forgets it. Called once per
    // frame. A presenter may schedule or cancel; what it schedules waits for a later Update.
    void Update();

    // An empty presenter brings back the log line.
    void SetPresenter(Presenter presenter);
    // Told of every cancel, so that a notification already presented can be taken down.
    void SetWithdrawer(Withdrawer withdrawer) { withdraw = std::move(withdrawer); }
    std::size_t PendingCount() const { return scheduled.size(); }

private:
    const WallClock& clock;
    std::map<int, Notification> scheduled;
    Presenter presenter;
    Withdrawer withdraw;
};

} // namespace tavik
