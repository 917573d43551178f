/*
 * Runs the development server on a loopback port and checks it from outside, over real sockets.
 * Well-formed forms go through CurlHttpClient, while malformed, stalled or surplus requests are
 * written by hand on a RawConnection. The fixture starts the server on the test's thread, runs its
 * loop on a second one, and stops and joins that one at teardown. Results are judged by the bytes
 * answered and by the lines of the output file. That file is read while the server still runs, so
 * a test waits for an answer before it counts lines.
 */
#include "tools/devserver/DevServer.h"

#include "platform/net/CurlHttpClient.h"
#include "tests/support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavik::devserver {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An open TCP connection to the server, for requests the game's client would never send.
class RawConnection {
public:
    // The result of connect is kept in a flag because a gtest ASSERT cannot be used in a
    // constructor; tests check the flag themselves.
    explicit RawConnection(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // A read that gets nothing for 5 seconds fails, so ReadToEnd returns instead of hanging
        // the whole run when a connection stays open.
        timeval timeout{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(fd); }

    void Write(const std::string& data) {
        // Without MSG_NOSIGNAL, writing to a connection the server has already closed would raise
        // SIGPIPE and kill the test process; this way it is a failed assertion.
        ASSERT_EQ(send(fd, data.data(), data.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(data.size()));
    }
    // Everything the server sends until it closes the connection.
    std::string ReadToEnd() {
        std::string all;
        char chunk[4096];
        ssize_t n;
        // Zero means the server closed, a negative value an error or the timeout. Both end the
        // loop, and what came before is kept.
        while ((n = recv(fd, chunk, sizeof chunk, 0)) > 0) {
            all.append(chunk, static_cast<std::size_t>(n));
        }
        return all;
    }

    bool connected = false;

private:
    int fd;
};

class DevServerTest : public ::testing::Test {
protected:
    // Stop comes before join, which waits until Run returns. The thread is not joinable when
    // StartServer was not called or failed, and destroying one that still is would terminate the
    // process.
    ~DevServerTest() override {
        if (thread.joinable()) {
            server->Stop();
            thread.join();
        }
    }

    void StartServer(DevServerOptions options = {}) {
        // Port 0 lets the system pick a free port, so parallel runs do not collide; Port() gives
        // the one chosen. Port and output file are replaced whatever the test passed.
        options.port = 0;
        options.outFile = (directory / "events.jsonl").string();
        server.emplace(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        thread = std::thread([this] { server->Run(); });
    }

    // A file that does not exist reads as no lines, so "stores nothing" holds whether or not the
    // server created it.
    std::vector<std::string> Lines() const {
        std::ifstream in(directory / "events.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Turns the client's callback into a plain return value by polling on the test's thread. It
    // gives up after 100 turns of up to 100 ms, about 10 seconds, and then returns a default
    // response.
    HttpResponse Post(CurlHttpClient& client, HttpFields form) {
        HttpResponse result;
        bool done = false;
        client.Send({HttpMethod::PostForm, Url(), {}, std::move(form)},
                    [&](const HttpResponse& r) { result = r, done = true; });
        for (int i = 0; i < 100 && !done; ++i) {
            client.WaitForCompletion(100ms);
            client.Poll();
        }
        return result;
    }

    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(server->Port()) + "/api.php";
    }

    // Declared before the reference taken from it. Destruction runs the other way, so the folder
    // outlives the server that writes in it.
    testing::TempDirectory temp;
    const fs::path& directory = temp.Path();
    std::optional<DevServer> server;
    std::thread thread;
};

TEST_F(DevServerTest, AppendsEachFormAsAJsonLineInTheOrderReceived) {
    StartServer();
    CurlHttpClient client;

    // The value holds characters with a meaning in a form (&, +, =), an accent, quotes and a
    // backslash, so both the form decoding and the JSON escaping are exercised.
    const auto first = Post(client, {{"user", "1734451503AbCdEf"},
                                     {"datecreated", "2024-12-17 17:05:03"},
                                     {"event", "mot_secret"},
                                     {"value", "{\"proposition\":\"Été & + = fin\\n\"}"}});
    const auto second = Post(client, {{"datecreated", "2024-12-17 17:05:04"},
                                      {"event", "roue_chance"},
                                      {"gain", "key"},
                                      {"value", "3"}});

    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.body, "OK");
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  R"({"user":"1734451503AbCdEf","datecreated":"2024-12-17 17:05:03",)"
                  R"("event":"mot_secret","value":"{\"proposition\":\"Été & + = fin\\n\"}"})",
                  R"({"datecreated":"2024-12-17 17:05:04","event":"roue_chance",)"
                  R"("gain":"key","value":"3"})"}));
}

struct BadRequestCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string request;
    std::string statusLine;
};

class DevServerBadRequestTest : public DevServerTest,
                                public ::testing::WithParamInterface<BadRequestCase> {};

TEST_P(DevServerBadRequestTest, AnswersWithAnErrorAndStoresNothing) {
    DevServerOptions options;
    // One byte under the 1001 that BodyOverTheLimit announces. That case sends no body, so the
    // refusal must come from the header alone.
    options.maxBodyBytes = 1000;
    StartServer(options);
    RawConnection connection(server->Port());
    ASSERT_TRUE(connection.connected);

    connection.Write(GetParam().request);
    const std::string answer = connection.ReadToEnd();

    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), GetParam().statusLine);
    EXPECT_TRUE(Lines().empty());
}

// HTTP/1.1 keeps connections open by default; asking for a close lets ReadToEnd finish with the
// answer.
const std::string CLOSE = "Host: 127.0.0.1\r\nConnection: close\r\n";

// HeadOverTheLimit never ends its head, so the server must answer before a blank line arrives.
// BrokenEscape sends the full 4 bytes it announces, so it fails on decoding %G and not on waiting
// for more.
INSTANTIATE_TEST_SUITE_P(
    Requests, DevServerBadRequestTest,
    ::testing::Values(
        BadRequestCase{"GetOnTheEndpoint", "GET /api.php HTTP/1.1\r\n" + CLOSE + "\r\n",
                       "HTTP/1.1 405 Method Not Allowed"},
        BadRequestCase{"OtherPath",
                       "POST /autre.php HTTP/1.1\r\n" + CLOSE + "Content-Length: 3\r\n\r\na=1",
                       "HTTP/1.1 404 Not Found"},
        BadRequestCase{"NoLength", "POST /api.php HTTP/1.1\r\n" + CLOSE + "\r\n",
                       "HTTP/1.1 411 Length Required"},
        BadRequestCase{"BodyOverTheLimit",
                       "POST /api.php HTTP/1.1\r\n" + CLOSE + "Content-Length: 1001\r\n\r\n",
                       "HTTP/1.1 413 Content Too Large"},
        BadRequestCase{"HeadOverTheLimit",
                       "POST /api.php HTTP/1.1\r\nX-Filler: " + std::string(9000, 'x'),
                       "HTTP/1.1 431 Request Header Fields Too Large"},
        BadRequestCase{"BrokenEscape",
                       "POST /api.php HTTP/1.1\r\n" + CLOSE + "Content-Length: 4\r\n\r\na=%G",
                       "HTTP/1.1 400 Bad Request"},
        BadRequestCase{"NotHttp", "BONJOUR\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        BadRequestCase{"BadLength",
                       "POST /api.php HTTP/1.1\r\n" + CLOSE + "Content-Length: -4\r\n\r\n",
                       "HTTP/1.1 400 Bad Request"},
        BadRequestCase{"Chunked",
                       "POST /api.php HTTP/1.1\r\n" + CLOSE +
                           "Transfer-Encoding: chunked\r\n\r\n3\r\na=1\r\n0\r\n\r\n",
                       "HTTP/1.1 501 Not Implemented"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DevServerTest, AClientStuckHalfwayDoesNotHoldUpOthers) {
    StartServer();
    RawConnection stuck(server->Port());
    ASSERT_TRUE(stuck.connected);
    // Stops inside a header name, so this request can be neither answered nor refused as complete.
    stuck.Write("POST /api.php HTTP/1.1\r\nContent-Len");
    CurlHttpClient client;

    EXPECT_TRUE(Post(client, {{"event", "log"}}).succeeded);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DevServerTest, ClosesConnectionsPastItsLimit) {
    DevServerOptions options;
    options.maxConnections = 2;
    StartServer(options);
    RawConnection first(server->Port());
    RawConnection second(server->Port());
    first.Write("GET /x HTTP/1.1\r\n\r\n"); // both are served: the server holds them
    second.Write("GET /x HTTP/1.1\r\n\r\n");

    RawConnection third(server->Port());
    third.Write("GET /x HTTP/1.1\r\n" + CLOSE + "\r\n");

    // The third connection is closed without a byte, not even an error status, while the first two
    // stay open until the test ends.
    EXPECT_EQ(third.ReadToEnd(), "");
}

TEST(DevServerStartTest, RefusesAnAddressOtherThanLoopback) {
    DevServerOptions options;
    options.bindAddress = "0.0.0.0";
    // A path that can be opened, so the address is the one reason left to refuse.
    options.outFile = "/dev/null";
    DevServer server(options);
    std::string error;
    EXPECT_FALSE(server.Start(error));
    EXPECT_EQ(error, "refusing to listen on 0.0.0.0: only 127.0.0.1 is served");
}

} // namespace
} // namespace tavik::devserver
