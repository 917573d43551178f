#pragma once

#include "tools/devserver/DevServerOptions.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tavik::devserver {

// A stand-in for the game server during development. It listens on 127.0.0.1 only, accepts
// URL-encoded forms posted to "/api.php", appends each as one JSON object (fields in the order
// received) to the output file and answers 200 "OK". Anything else gets a 4xx answer. Requests
// are bounded in size, connections in number and idle time, so a stuck client cannot stall it.
class DevServer {
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Opens the output file and starts listening. False with the reason in `error`.
    bool Start(std::string& error);
    // The port listened on (the one picked when the options asked for 0).
    int Port() const { return port; }
    // Serves until Stop. Single-threaded: every connection is multiplexed here.
    void Run();
    // Makes Run return. Safe from another thread and from a signal handler.
    void Stop();
    // Forms appended to the output file so far.
    std::size_t FormsWritten() const { return formsWritten.load(); }

private:
    struct Connection;

    void Accept();
    // False when the connection must close.
    bool Receive(Connection& connection);
    bool HandleRequests(Connection& connection);
    bool Respond(Connection& connection, int status, const std::string& body, bool keepAlive);
    int StoreForm(const std::string& body, std::string& event);
    void CloseAll();

    DevServerOptions options;
    int listenSocket = -1;
    int outFd = -1;
    int wakePipe[2] = {-1, -1};
    int port = 0;
    std::atomic<std::size_t> formsWritten = 0;
    std::vector<std::unique_ptr<Connection>> connections;
};

} // namespace tavik::devserver
