/*
 * A small single-threaded HTTP server on the loopback address that appends each posted form to a
 * file as one line of JSON. Start must succeed before Run, which polls a wake pipe, the listening
 * socket and the open connections until Stop writes to the pipe. Readable connections go through
 * Receive, which fills their buffer, and HandleRequests, which cuts whole requests out of it,
 * stores forms through StoreForm and answers through Respond. A false result from these steps
 * travels back to Run, which closes the connection.
 */
#include "tools/devserver/DevServer.h"

#include "platform/Log.h"
#include "platform/net/FormEncoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavik::devserver {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* ENDPOINT = "/api.php";

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strips spaces and tabs only; text made of nothing else gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string_view::npos ? std::string{}
                                           : std::string(text.substr(first, last - first + 1));
}

struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case

    // Gives the first header of that name, which must be passed in lower case. The pointer is
    // valid as long as this head is.
    const std::string* Find(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key == name) {
                return &value;
            }
        }
        return nullptr;
    }
};

// Takes the head without its closing blank line and copies all parts, so the result does not
// depend on the buffer. Any malformed line rejects the whole head.
std::optional<RequestHead> ParseHead(std::string_view head) {
    RequestHead parsed;
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) {
        return std::nullopt;
    }
    parsed.method = requestLine.substr(0, firstSpace);
    parsed.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Takes everything after the second space, so a request line with a third space fails the
    // version test.
    parsed.version = requestLine.substr(secondSpace + 1);
    if (parsed.version != "HTTP/1.1" && parsed.version != "HTTP/1.0") {
        return std::nullopt;
    }
    // Each pass starts after the previous line break. On the last line find gives npos, substr
    // stops at the end of the head, and the loop ends; a head without headers skips it.
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line = head.substr(start, lineEnd - start);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            return std::nullopt;
        }
        parsed.headers.emplace_back(Lower(std::string(line.substr(0, colon))),
                                    Trim(line.substr(colon + 1)));
    }
    return parsed;
}

} // namespace

// Has no destructor that closes the socket: whoever drops a connection from the list must close it
// first, as Run and CloseAll do.
struct DevServer::Connection {
    int socket = -1;
    std::string buffer;
    Clock::time_point lastActivity;
    bool open = true;
};

DevServer::DevServer(DevServerOptions options) : options(std::move(options)) {}

DevServer::~DevServer() {
    CloseAll();
    // Negative values are skipped, such as the listening socket when its creation failed.
    for (int fd : {listenSocket, outFd, wakePipe[0], wakePipe[1]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

bool DevServer::Start(std::string& error) {
    // The option acts as a guard only; the address bound below is always INADDR_LOOPBACK.
    if (options.bindAddress != DevServerOptions::LOOPBACK) {
        error = "refusing to listen on " + options.bindAddress + ": only " +
                DevServerOptions::LOOPBACK + " is served";
        return false;
    }
    // Non-blocking, so that Stop cannot hang on a full pipe.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    outFd = open(options.outFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (outFd < 0) {
        error = "cannot open " + options.outFile + ": " + std::strerror(errno);
        return false;
    }
    listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets a restarted server bind its port while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(listenSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(options.port));
    socklen_t length = sizeof address;
    if (listenSocket < 0 ||
        bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenSocket, 64) != 0 ||
        getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(options.port) + ": " +
                std::strerror(errno);
        return false;
    }
    // Read back from the socket because port 0 asks the system to choose a free one.
    port = ntohs(address.sin_port);
    return true;
}

// Can be called from another thread while Run is polling. The result may be ignored: if the pipe
// is full, it is already readable and wakes Run.
void DevServer::Stop() {
    const char byte = 0;
    [[maybe_unused]] const auto written = write(wakePipe[1], &byte, 1);
}

void DevServer::Run() {
    std::vector<pollfd> fds;
    while (true) {
        // Rebuilt each round: the wake pipe at 0, the listening socket at 1, and connection i at i
        // + 2.
        fds.assign({{wakePipe[0], POLLIN, 0}, {listenSocket, POLLIN, 0}});
        for (const auto& connection : connections) {
            fds.push_back({connection->socket, POLLIN, 0});
        }
        // The 500 ms limit lets idle connections expire without any traffic. After EINTR the
        // revents are still the zeros set above, so the round only checks for idle ones.
        if (poll(fds.data(), fds.size(), 500) < 0 && errno != EINTR) {
            Log::Error(std::string("[devserver] poll failed: ") + std::strerror(errno));
            break;
        }
        // The byte is never read, so a Stop that comes before Run still ends it.
        if (fds[0].revents != 0) {
            break;
        }
        const std::size_t polled = fds.size() - 2;
        const auto now = Clock::now();
        for (std::size_t i = 0; i < polled; ++i) {
            Connection& connection = *connections[i];
            if (fds[i + 2].revents != 0) {
                connection.lastActivity = now;
                connection.open = Receive(connection);
            } else if (now - connection.lastActivity > options.idleTimeout) {
                connection.open = false;
            }
        }
        // Removal waits until the loop is over, because the loop relies on connections matching
        // their places in fds. The predicate runs once per element, so each socket is closed once.
        std::erase_if(connections, [](const auto& connection) {
            if (!connection->open) {
                close(connection->socket);
            }
            return !connection->open;
        });
        if (fds[1].revents != 0) {
            Accept();
        }
    }
    CloseAll();
}

// Runs at the end of Run and again in the destructor; clearing the list keeps the second call from
// closing the same descriptors.
void DevServer::CloseAll() {
    for (const auto& connection : connections) {
        close(connection->socket);
    }
    connections.clear();
}

// Takes all waiting clients, until the non-blocking accept4 fails.
void DevServer::Accept() {
    while (true) {
        const int client = accept4(listenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            return;
        }
        if (connections.size() >= options.maxConnections) {
            // Accepted and then closed, not left waiting: a pending client would keep the
            // listening socket readable and make poll return at once each round.
            close(client);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->socket = client;
        connection->lastActivity = Clock::now();
        connections.push_back(std::move(connection));
    }
}

// Reads what the socket holds now, then handles it. False tells Run to close the connection.
bool DevServer::Receive(Connection& connection) {
    char chunk[16 * 1024];
    while (true) {
        const auto n = recv(connection.socket, chunk, sizeof chunk, 0);
        if (n > 0) {
            connection.buffer.append(chunk, static_cast<std::size_t>(n));
            // Never hold more than one bounded request per connection.
            if (connection.buffer.size() > options.maxHeadBytes + options.maxBodyBytes + 4) {
                // The 4 is the blank line after the head. Above this sum HandleRequests can always
                // answer or refuse a request, so the buffer cannot grow round after round; poll
                // reports the unread bytes again.
                break;
            }
            continue;
        }
        if (n == 0) {
            return false;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return false;
        }
        // The socket is drained for now, so what has arrived can be examined.
        break;
    }
    return HandleRequests(connection);
}

// Loops because one read may bring several requests. True means that more bytes are needed, false
// that the connection must close.
bool DevServer::HandleRequests(Connection& connection) {
    while (true) {
        std::string& buffer = connection.buffer;
        const std::size_t headEnd = buffer.find("\r\n\r\n");
        if (headEnd == std::string::npos) {
            // Refuses an endless head before its blank line ever arrives.
            if (buffer.size() > options.maxHeadBytes) {
                Respond(connection, 431, "request head too large\n", false);
                return false;
            }
            return true;
        }
        if (headEnd > options.maxHeadBytes) {
            Respond(connection, 431, "request head too large\n", false);
            return false;
        }
        const auto head = ParseHead(std::string_view(buffer).substr(0, headEnd));
        if (!head) {
            Respond(connection, 400, "malformed request\n", false);
            return false;
        }
        if (head->Find("transfer-encoding") != nullptr) {
            Respond(connection, 501, "only Content-Length bodies are read\n", false);
            return false;
        }
        const std::string* lengthText = head->Find("content-length");
        std::size_t length = 0;
        if (lengthText != nullptr) {
            const char* end = lengthText->data() + lengthText->size();
            const auto [rest, status] = std::from_chars(lengthText->data(), end, length);
            // from_chars takes digits only here: an empty value, "-1" or a number too large gives
            // an error, and "12x" leaves rest before the end.
            if (status != std::errc{} || rest != end) {
                Respond(connection, 400, "bad Content-Length\n", false);
                return false;
            }
        }
        // Judged by the announced length, before waiting for the body. The limit also bounds the
        // sum below.
        if (length > options.maxBodyBytes) {
            Respond(connection, 413,
                    "body larger than " + std::to_string(options.maxBodyBytes) + " bytes\n", false);
            return false;
        }
        // A head of 60 bytes with a Content-Length of 5 ends at 60 + 4 + 5 = 69; until 69 bytes
        // are there, the request stays in the buffer and its head is parsed again next time.
        const std::size_t requestEnd = headEnd + 4 + length;
        if (buffer.size() < requestEnd) {
            return true;
        }
        const std::string body = buffer.substr(headEnd + 4, length);
        // Removing the request, body included, before answering lets the connection go on after a
        // 404 or 405. The head holds its own copies, so it stays usable.
        buffer.erase(0, requestEnd);

        const std::string* connectionHeader = head->Find("connection");
        // HTTP/1.0 connections close after each answer.
        const bool keepAlive = head->version == "HTTP/1.1" &&
                               !(connectionHeader && Lower(*connectionHeader) == "close");
        // Drops the query: "/api.php?v=1" becomes "/api.php". Without a "?" find gives npos and
        // the whole target is kept.
        const std::string path = head->target.substr(0, head->target.find('?'));
        std::string event;
        int status = 200;
        if (path != ENDPOINT) {
            status = 404;
        } else if (head->method != "POST") {
            status = 405;
        } else if (lengthText == nullptr) {
            status = 411;
        } else {
            status = StoreForm(body, event);
        }
        Log::Info("[devserver] " + std::to_string(status) + " " + head->method + " " + path +
                  (event.empty() ? "" : " event=" + event));
        const std::string answer = status == 200 ? "OK" : std::string(Reason(status)) + "\n";
        if (!Respond(connection, status, answer, keepAlive) || !keepAlive) {
            return false;
        }
    }
}

// Returns the HTTP status and hands back the form's "event" value for the log line.
int DevServer::StoreForm(const std::string& body, std::string& event) {
    const auto form = DecodeForm(body);
    if (!form) {
        return 400;
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const auto& [name, value] : *form) {
        // The ordered object keeps the fields in form order; a name sent twice keeps its first
        // place and its last value.
        line[name] = value;
        if (name == "event") {
            event = value;
        }
    }
    // Without indentation, and with line breaks in values escaped, the dump is a single line. The
    // replace handler substitutes invalid UTF-8, where the default would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    // One write per line: O_APPEND keeps lines whole even with several writers.
    if (write(outFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        Log::Error("[devserver] cannot append to " + options.outFile + ": " + std::strerror(errno));
        return 500;
    }
    ++formsWritten;
    return 200;
}

bool DevServer::Respond(Connection& connection, int status, const std::string& body,
                        bool keepAlive) {
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    // HTTP requires a 405 answer to name the allowed methods.
    if (status == 405) {
        response += "Allow: POST\r\n";
    }
    response += "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                std::to_string(body.size()) +
                "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n" + body;
    // Answers are small; a client that does not read them loses its connection.
    const auto sent = send(connection.socket, response.data(), response.size(), MSG_NOSIGNAL);
    // A full send buffer gives a short count or -1, and both count as failure. MSG_NOSIGNAL turns
    // a write to a closed peer into an error instead of a SIGPIPE that would end the process.
    return sent == static_cast<ssize_t>(response.size());
}

} // namespace tavik::devserver
