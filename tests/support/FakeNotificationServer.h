#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _GMainLoop GMainLoop;
typedef struct _GMainContext GMainContext;
typedef struct _GDBusConnection GDBusConnection;

namespace tavik::testing {

// A notification server of our own on the session bus, in a thread of its own: it owns the
// freedesktop notification name and remembers what it is asked to show and to close.
class FakeNotificationServer {
public:
    struct Shown {
        std::string appName;
        unsigned replacesId = 0;
        std::string summary;
        std::string body;
    };

    // Connects to the session bus of the environment; Running() says whether it took the name.
    FakeNotificationServer();
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    bool Running() const { return running; }
    std::vector<Shown> ShownSoFar() const;
    std::vector<unsigned> ClosedSoFar() const;

    // Called on the server's thread.
    void RecordShown(Shown shown);
    void RecordClosed(unsigned id);

private:
    void Serve();

    mutable std::mutex lock;
    std::condition_variable started;
    bool startDone = false;
    bool running = false;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* connection = nullptr;
    std::vector<Shown> shown;
    std::vector<unsigned> closed;
    // Last, and started once every other member is set up: the thread reads them.
    std::thread thread;
};

} // namespace tavik::testing
