/*
 * Serves HTTP over real loopback sockets and records what clients send. One thread accepts
 * connections and starts another for each, which runs Serve: read a head, read its body, ask the
 * responder, record the request, then act on the reply's behaviour. Requests, threads and the
 * connection count are shared under one mutex, and WaitForRequests sleeps until a request is
 * recorded. A pipe carries the stop signal: waits for input poll it beside their socket, so the
 * destructor can wake idle threads and join them.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavik::testing {
namespace {

bool SameText(const std::string& a, const std::string& b) {
    // The size check comes first because std::equal reads as many characters from `b` as `a` has.
    // The casts keep tolower defined for bytes above 127, which may be negative as char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    // For " 12 " the first kept index is 1 and the last is 2, so two characters are taken. Blank
    // text has no first index and gives an empty string.
    return first == std::string::npos ? std::string{} : text.substr(first, last - first + 1);
}

// Parses the request head (request line and headers, without the blank line).
LoopbackHttpServer::Request ParseHead(const std::string& head) {
    LoopbackHttpServer::Request request;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < head.size()) {
        std::size_t lineEnd = head.find("\r\n", lineStart);
        // The last header has no line break of its own, since the head was cut before the blank
        // line; it runs to the end of the text.
        if (lineEnd == std::string::npos) {
            lineEnd = head.size();
        }
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            // For "GET /api.php HTTP/1.1" the spaces are at 3 and 12, so the method is the first 3
            // characters and the target is the 12 - 3 - 1 = 8 characters from index 4.
            const auto space = line.find(' ');
            const auto secondSpace = line.find(' ', space + 1);
            request.method = line.substr(0, space);
            request.target = line.substr(space + 1, secondSpace - space - 1);
            first = false;
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
    }
    return request;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

std::string LoopbackHttpServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameText(key, name)) {
            return value;
        }
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Responder responderToUse)
    : responder(responderToUse ? std::move(responderToUse)
                               : [](const Request&) { return Reply{}; }) {
    if (pipe(stopPipe) != 0) {
        throw std::runtime_error("LoopbackHttpServer: pipe failed");
    }
    listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, and it is
    // converted from network byte order for Url.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listenSocket < 0 ||
        bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenSocket, 64) != 0 ||
        getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    // Started last, when the socket, the port and the stop pipe are ready. The socket already
    // listens, so a client may connect as soon as the constructor returns.
    acceptThread = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // One byte is enough to stop every thread: the pipe is polled but never read, so its read end
    // stays readable for each of them.
    const char byte = 0;
    [[maybe_unused]] const auto written = write(stopPipe[1], &byte, 1);
    // Joined before the others because AcceptLoop is what adds to `threads`; afterwards the list
    // can no longer grow and can be walked without the lock.
    acceptThread.join();
    for (auto& thread : threads) {
        thread.join();
    }
    close(listenSocket);
    close(stopPipe[0]);
    close(stopPipe[1]);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count,
                                         std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex);
    // Checks the count before sleeping, so requests that arrived earlier are included, and returns
    // false if it is still too low at the timeout.
    return arrived.wait_for(lock, timeout, [&] { return requests.size() >= count; });
}

std::size_t LoopbackHttpServer::Connections() const {
    std::lock_guard lock(mutex);
    return connections;
}

int LoopbackHttpServer::UnusedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Binds without listening, and with port 0, so the system chooses a free number; it is read
    // back before the socket is closed.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool LoopbackHttpServer::WaitReadable(int socket, int timeoutMs) const {
    // A timeout of -1 waits without limit, for input or for the stop byte.
    pollfd fds[2] = {{socket, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0) {
        return false;
    }
    // The stop signal wins even when data is waiting. A hang-up counts as readable, so the caller
    // goes on to recv, gets 0 and sees that the client has left.
    return (fds[1].revents & POLLIN) == 0 && (fds[0].revents & (POLLIN | POLLHUP)) != 0;
}

bool LoopbackHttpServer::StopRequested(int timeoutMs) const {
    pollfd fd{stopPipe[0], POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0;
}

bool LoopbackHttpServer::SendAll(int socket, const std::string& data) const {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take just part of the data, so the loop resumes where it stopped. Without
        // MSG_NOSIGNAL, writing to a client that has left would raise SIGPIPE and by default end
        // the whole test process.
        const auto n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void LoopbackHttpServer::AcceptLoop() {
    while (WaitReadable(listenSocket, -1)) {
        const int client = accept4(listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // A failed accept, as when a client leaves early, costs just that connection; the loop
            // goes back to waiting.
            continue;
        }
        std::lock_guard lock(mutex);
        ++connections;
        threads.emplace_back([this, client] {
            Serve(client);
            close(client);
        });
    }
}

void LoopbackHttpServer::Serve(int socket) {
    // Kept across requests on the same connection, because one recv may bring the end of one
    // request and the start of the next.
    std::string buffer;
    char chunk[16 * 1024];
    while (true) {
        std::size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!WaitReadable(socket, -1)) {
                return;
            }
            const auto n = recv(socket, chunk, sizeof chunk, 0);
            if (n <= 0) {
                return;
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        Request request = ParseHead(buffer.substr(0, headEnd));
        const std::string lengthText = request.Header("Content-Length");
        const std::size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
        // The 4 is the blank-line separator. With a 60-byte head and a Content-Length of 5, this
        // waits for 69 bytes, and the body is the 5 bytes from index 64.
        while (buffer.size() < headEnd + 4 + length) {
            if (!WaitReadable(socket, -1)) {
                return;
            }
            const auto n = recv(socket, chunk, sizeof chunk, 0);
            if (n <= 0) {
                return;
            }
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        request.body = buffer.substr(headEnd + 4, length);
        buffer.erase(0, headEnd + 4 + length);

        // Runs on the connection's thread and outside the lock, so the responder may call
        // Requests(), which does not yet hold this request. With several connections it can run on
        // several threads at once, so state it shares needs its own protection.
        const Reply reply = responder(request);
        {
            std::lock_guard lock(mutex);
            requests.push_back(std::move(request));
        }
        arrived.notify_all();

        const std::string status =
            "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        switch (reply.behaviour) {
        case Behaviour::Answer:
            // Content-Length tells the client where the body ends, so the connection can stay open
            // and the outer loop can read another request from it.
            if (!SendAll(socket, status + "Content-Type: text/plain\r\nContent-Length: " +
                                     std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body)) {
                return;
            }
            break;
        case Behaviour::NeverAnswer:
            // Holds the connection until the client gives up or the server is destroyed.
            while (WaitReadable(socket, -1) && recv(socket, chunk, sizeof chunk, 0) > 0) {
            }
            return;
        case Behaviour::EndlessBody: {
            // Sends no Content-Length, so the client has no end to expect until the connection
            // closes.
            if (!SendAll(socket,
                         status + "Content-Type: text/plain\r\nConnection: close\r\n\r\n")) {
                return;
            }
            const std::string piece(4096, 'x');
            // Paced by the stop pipe, so the server slows down without delaying its own end.
            while (SendAll(socket, piece) && !StopRequested(5)) {
            }
            return;
        }
        }
    }
}

} // namespace tavik::testing
