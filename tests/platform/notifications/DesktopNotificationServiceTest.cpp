/*
 * Runs a desktop notification service on a hand-moved clock and checks what reaches its presenter,
 * and when. The fixture's presenter turns a notification into one string in `presented`; Frame
 * moves the clock and then calls Update, which hands over what has fallen due. The tests schedule
 * with a delay in seconds, run frames, and compare the strings and the pending count. Two of them
 * swap the presenter, once for one that schedules again and once for none.
 */
#include "platform/notifications/DesktopNotificationService.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"

#include <limits>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

const NotificationColour ACCENT{60, 136, 189};

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    DesktopNotificationServiceTest() {
        service.SetPresenter([this](const DesktopNotificationService::Notification& n) {
            presented.push_back(std::to_string(n.id) + " " + n.title + " / " + n.body);
        });
    }

    // Moves the clock on and runs one frame.
    void Frame(std::chrono::seconds elapsed) {
        clock.Advance(elapsed);
        service.Update();
    }

    // Must stay declared before the service, which is constructed with it.
    ManualWallClock clock{UtcTime{std::chrono::seconds{1734451503}}};
    DesktopNotificationService service{clock};
    std::vector<std::string> presented;
};

TEST_F(DesktopNotificationServiceTest, PresentsOnceWhenDueAndNotBefore) {
    service.Schedule(100, 1440, "Toutes les vies rechargées",
                     "Vous pouvez à nouveau profiter de Tavik", ACCENT);
    // One second short of the 1440 scheduled. The next frame lands exactly on it, so a
    // notification is due at its moment and not just after it.
    Frame(1439s);
    EXPECT_TRUE(presented.empty());
    Frame(1s);
    EXPECT_EQ(presented, std::vector<std::string>{"100 Toutes les vies rechargées / Vous pouvez "
                                                  "à nouveau profiter de Tavik"});
    Frame(1s);
    Frame(10000s);
    EXPECT_EQ(presented.size(), 1u);
    EXPECT_EQ(service.PendingCount(), 0u);
}

TEST_F(DesktopNotificationServiceTest, SchedulingTheSameIdAgainReplacesIt) {
    service.Schedule(100, 60, "first", "a", ACCENT);
    service.Schedule(100, 120, "second", "b", ACCENT);
    EXPECT_EQ(service.PendingCount(), 1u);
    // The moment the first call asked for. Silence here shows that the second call replaced the
    // time as well as the words.
    Frame(60s);
    EXPECT_TRUE(presented.empty());
    Frame(60s);
    EXPECT_EQ(presented, std::vector<std::string>{"100 second / b"});
}

TEST_F(DesktopNotificationServiceTest, CancelledNotificationsNeverShow) {
    service.Schedule(100, 60, "lives", "full", ACCENT);
    service.Schedule(7, 60, "other", "kept", ACCENT);
    service.Cancel(100);
    service.Cancel(12345); // never scheduled
    Frame(3600s);
    EXPECT_EQ(presented, std::vector<std::string>{"7 other / kept"});
}

TEST_F(DesktopNotificationServiceTest, PresentsSeveralDueAtOnceEarliestFirst) {
    // Scheduled out of time order. At 400 s the delays -50, 100 and 300 are due and come out in
    // that order. The largest possible delay must not wrap round into the past when the due time
    // is worked out, so it stays as the one pending.
    service.Schedule(1, 300, "late", "", ACCENT);
    service.Schedule(2, 100, "early", "", ACCENT);
    service.Schedule(3, -50, "overdue", "", ACCENT);
    service.Schedule(4, std::numeric_limits<std::int64_t>::max(), "never", "", ACCENT);
    Frame(400s);
    EXPECT_EQ(presented, (std::vector<std::string>{"3 overdue / ", "2 early / ", "1 late / "}));
    EXPECT_EQ(service.PendingCount(), 1u);
}

TEST_F(DesktopNotificationServiceTest, APresenterMayScheduleAgain) {
    service.SetPresenter([this](const DesktopNotificationService::Notification& n) {
        presented.push_back(n.title);
        if (n.title == "first") {
            // Due at once, but added while Update is presenting: it waits for the next Update,
            // which needs no clock movement to show it.
            service.Schedule(n.id, 0, "again", "", ACCENT);
        }
    });
    service.Schedule(100, 10, "first", "", ACCENT);
    Frame(10s);
    EXPECT_EQ(presented, std::vector<std::string>{"first"});
    Frame(0s);
    EXPECT_EQ(presented, (std::vector<std::string>{"first", "again"}));
}

TEST_F(DesktopNotificationServiceTest, ShowsALogLineWithoutAPresenter) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    service.SetPresenter(nullptr);
    service.Schedule(100, 0, "Toutes les vies rechargées",
                     "Vous pouvez à nouveau profiter de Tavik", ACCENT);
    service.Update();
    const std::vector<LogCapture::Line> expected{
        {LogLevel::Info,
         "Notification: Toutes les vies rechargées - Vous pouvez à nouveau profiter de Tavik"}};
    EXPECT_EQ(log.Lines(), expected);
}

} // namespace
} // namespace tavik
