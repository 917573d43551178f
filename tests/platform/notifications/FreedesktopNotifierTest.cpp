#include "platform/notifications/FreedesktopNotifier.h"

#include "platform/LogCapture.h"
#include "platform/ManualWallClock.h"
#include "tests/support/FakeNotificationServer.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

constexpr const char* TITLE = "Toutes les vies rechargées";
constexpr const char* BODY = "Vous pouvez à nouveau profiter de Tavik";

// The desktop's notification service over the session bus, as the game schedules it.
class FreedesktopNotifierTest : public ::testing::Test {
protected:
    FreedesktopNotifierTest() { notifier.PresentFor(service); }

    void Frame(std::chrono::seconds elapsed) {
        clock.Advance(elapsed);
        service.Update();
    }

    LogCapture log;
    ManualWallClock clock{UtcTime{std::chrono::seconds{1734451503}}};
    DesktopNotificationService service{clock};
    FreedesktopNotifier notifier;
};

// Run by the test "notifications.private_bus", inside a session bus of its own.
TEST_F(FreedesktopNotifierTest, ShowsTheFullLivesNotificationOnTheDesktopWhenDueAndTakesItDown) {
    if (std::getenv("TAVIK_PRIVATE_SESSION_BUS") == nullptr) {
        GTEST_SKIP() << "needs a private session bus (ctest -R notifications.private_bus)";
    }
    testing::FakeNotificationServer server;
    ASSERT_TRUE(server.Running());

    service.Schedule(100, 1440, TITLE, BODY, {60, 136, 189});
    Frame(1439s);
    EXPECT_TRUE(server.ShownSoFar().empty());
    Frame(1s);
    const auto shown = server.ShownSoFar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, TITLE);
    EXPECT_EQ(shown[0].body, BODY);
    EXPECT_EQ(shown[0].appName, "Tavik");

    // A life added afterwards cancels it: the notification on screen goes too.
    service.Cancel(100);
    EXPECT_EQ(server.ClosedSoFar(), std::vector<unsigned>{7});
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(FreedesktopNotifierTest, WithoutANotificationServiceItWarnsOnceAndTheGameGoesOn) {
    // A bus address where nothing listens stands for a desktop without a session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavik-no-bus", 1);
    service.Schedule(100, 10, TITLE, BODY, {60, 136, 189});
    service.Schedule(101, 20, TITLE, BODY, {60, 136, 189});
    Frame(10s);
    Frame(10s);
    EXPECT_EQ(service.PendingCount(), 0u);
    const auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Notifications: no desktop notification service ("))
        << warnings[0];
    service.Cancel(100);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

} // namespace
} // namespace tavik
