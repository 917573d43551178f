#pragma once

#include "platform/net/HttpRequest.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavik::testing {

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of the real client. Each
// connection gets its own thread; the reply to each request is chosen by a responder, which can
// also make the server misbehave.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        HttpFields headers;
        std::string body;

        // The first header of that name, compared without case; empty when absent.
        std::string Header(const std::string& name) const;
    };

    enum class Behaviour {
        Answer,      // status and body, then waits for the next request on the connection
        NeverAnswer, // reads the request and keeps the connection open, silent, until destroyed
        EndlessBody, // status line, then body bytes in small paced chunks until the client leaves
    };

    struct Reply {
        int status = 200;
        std::string body = "OK";
        Behaviour behaviour = Behaviour::Answer;
    };

    using Responder = std::function<Reply(const Request&)>;

    // Listens at once. The default responder answers 200 "OK".
    explicit LoopbackHttpServer(Responder responder = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path = "/api.php") const;

    std::vector<Request> Requests() const;
    // Blocks until that many requests have arrived or the timeout passes.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Connections accepted so far (a reused connection counts once).
    std::size_t Connections() const;

    // A loopback port on which nothing listens: connecting to it is refused.
    static int UnusedPort();

private:
    void AcceptLoop();
    void Serve(int socket);
    bool WaitReadable(int socket, int timeoutMs) const;
    bool StopRequested(int timeoutMs) const;
    bool SendAll(int socket, const std::string& data) const;

    Responder responder;
    int listenSocket = -1;
    int port = 0;
    int stopPipe[2] = {-1, -1};

    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<Request> requests;
    std::size_t connections = 0;
    std::vector<std::thread> threads;
    std::thread acceptThread;
};

} // namespace tavik::testing
