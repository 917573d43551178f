/*
 * Runs the HTTP client against a small server on the loopback address, so real connections,
 * time-outs and reuse are tested without an outside network. Send starts a request,
 * WaitForCompletion waits until one has finished, and Poll then runs its callback on the calling
 * thread. SendAndWait wraps that cycle for tests that need one answer. The remaining tests cover
 * failures, the bound on requests in flight, and destruction while a request is still hanging.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/LogCapture.h"
#include "platform/net/FormEncoding.h"
#include "tests/support/LoopbackHttpServer.h"

#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::LoopbackHttpServer;
using namespace std::chrono_literals;

CurlHttpClientOptions ShortTimeouts() {
    CurlHttpClientOptions options;
    options.connectTimeout = 2000ms;
    // Kept short because the cases with a silent server end only when this time-out expires.
    options.totalTimeout = 400ms;
    return options;
}

// Polls like the frame loop until a completion has run; fails after a bound.
std::optional<HttpResponse> SendAndWait(CurlHttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    // A refused request never gets a callback, so waiting for one would only use up the whole
    // loop.
    if (!client.Send(std::move(request), [&](const HttpResponse& r) { result = r; })) {
        return std::nullopt;
    }
    // The bound is 100 rounds of up to 100 ms, about 10 seconds. That is far above the 400 ms
    // total time-out, so an empty result points to a lost completion rather than a slow one.
    for (int i = 0; i < 100 && !result; ++i) {
        client.WaitForCompletion(100ms);
        client.Poll();
    }
    return result;
}

// The third member holds the headers, left empty here, and the fourth holds the form.
HttpRequest Post(const std::string& url, HttpFields form) {
    return HttpRequest{HttpMethod::PostForm, url, {}, std::move(form)};
}

TEST(CurlHttpClientTest, PostsTheFormInOrderAndDeliversTheAnswer) {
    LoopbackHttpServer server([](const auto&) {
        return LoopbackHttpServer::Reply{200, "réponse & co"};
    });
    CurlHttpClient client(ShortTimeouts());
    // The last value contains an accent, &, +, = and a line break, which would split or change the
    // form if they were sent unescaped.
    const HttpFields form = {{"user", "1734451503AbCdEf"},
                             {"datecreated", "2024-12-17 17:05:03"},
                             {"event", "mot_secret"},
                             {"value", "é & + = \n fin"}};

    const auto response = SendAndWait(client, Post(server.Url(), form));

    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->succeeded);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "réponse & co");
    EXPECT_EQ(response->error, "");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api.php");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The body is decoded before comparing, as the exact escapes are pinned in the form encoding
    // tests.
    EXPECT_EQ(DecodeForm(requests[0].body), form);
}

TEST(CurlHttpClientTest, GetsWithTheGivenHeaderAndNoBody) {
    LoopbackHttpServer server;
    CurlHttpClient client(ShortTimeouts());

    const auto response = SendAndWait(
        client,
        HttpRequest{HttpMethod::Get, server.Url("/mesure"), {{"Content-type", "TEXT/PLAIN"}}, {}});

    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->succeeded);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/mesure");
    EXPECT_EQ(requests[0].Header("Content-type"), "TEXT/PLAIN");
    EXPECT_EQ(requests[0].body, "");
}

TEST(CurlHttpClientTest, RunsCompletionsOnlyInsidePollOnTheCallingThread) {
    LoopbackHttpServer server;
    CurlHttpClient client(ShortTimeouts());
    std::optional<std::thread::id> ranOn;
    ASSERT_TRUE(client.Send(Post(server.Url(), {{"event", "log"}}),
                            [&](const HttpResponse&) { ranOn = std::this_thread::get_id(); }));

    // Once this returns true the answer has arrived, yet the callback has not run and the request
    // still counts as in flight. Both change only in Poll, so a caller that stops polling keeps
    // its slots occupied.
    ASSERT_TRUE(client.WaitForCompletion(5000ms));
    EXPECT_FALSE(ranOn.has_value());
    EXPECT_EQ(client.InFlight(), 1u);

    client.Poll();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(CurlHttpClientTest, ReusesTheConnectionForLaterRequests) {
    LoopbackHttpServer server;
    CurlHttpClient client(ShortTimeouts());
    // Each request completes before the next one starts, so the connection is idle and can be
    // taken again. Parallel requests could need several connections.
    for (int i = 0; i < 3; ++i) {
        const auto response = SendAndWait(client, Post(server.Url(), {{"n", std::to_string(i)}}));
        ASSERT_TRUE(response && response->succeeded);
    }
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Connections(), 1u);
}

// One kind of failure and what the response must show: a status of 0 when no HTTP status was
// received, a fragment of the error text, and the number of body bytes kept.
struct FaultCase {
    const char* name;
    std::optional<LoopbackHttpServer::Reply> reply; // none: nothing listens
    long status;
    std::string errorPart;
    std::size_t bodyBytes;
};

class CurlHttpClientFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CurlHttpClientFaultTest, FailsWithAReasonWithinItsBounds) {
    const auto& param = GetParam();
    // Optional because the Refused row runs without a server. Declared before the client, it is
    // destroyed after it, as locals are destroyed in reverse order.
    std::optional<LoopbackHttpServer> server;
    std::string url = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
    if (param.reply) {
        server.emplace([reply = *param.reply](const auto&) { return reply; });
        url = server->Url();
    }
    CurlHttpClient client(ShortTimeouts());

    const auto response = SendAndWait(client, Post(url, {{"event", "log"}}));

    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->succeeded);
    EXPECT_EQ(response->status, param.status);
    EXPECT_NE(response->error.find(param.errorPart), std::string::npos) << response->error;
    EXPECT_EQ(response->body.size(), param.bodyBytes);
    EXPECT_EQ(client.InFlight(), 0u);
}

using Behaviour = LoopbackHttpServer::Behaviour;

// A failure keeps what had arrived by then. The 500 answer still carries the 5 bytes of panne. The
// endless body is cut at 65536 bytes and keeps its status 200, although the request counts as
// failed.
INSTANTIATE_TEST_SUITE_P(
    Faults, CurlHttpClientFaultTest,
    ::testing::Values(FaultCase{"Refused", std::nullopt, 0, "127.0.0.1", 0},
                      FaultCase{"NeverAnswers",
                                LoopbackHttpServer::Reply{200, "", Behaviour::NeverAnswer}, 0,
                                "timed out", 0},
                      FaultCase{"ServerError", LoopbackHttpServer::Reply{500, "panne"}, 500,
                                "HTTP status 500", 5},
                      FaultCase{"EndlessBody",
                                LoopbackHttpServer::Reply{200, "", Behaviour::EndlessBody}, 200,
                                "answer larger than 65536 bytes", 65536}),
    [](const auto& info) { return info.param.name; });

TEST(CurlHttpClientTest, RefusesRequestsPastTheBoundUntilSlotsFree) {
    LoopbackHttpServer server([](const auto&) {
        return LoopbackHttpServer::Reply{200, "", Behaviour::NeverAnswer};
    });
    auto options = ShortTimeouts();
    options.maxInFlight = 3;
    CurlHttpClient client(options);
    LogCapture log;
    int completed = 0;

    int accepted = 0;
    for (int i = 0; i < 5; ++i) {
        // Send returns a bool, which adds 1 when the request is accepted and 0 when it is refused.
        accepted += client.Send(Post(server.Url(), {{"n", std::to_string(i)}}),
                                [&](const HttpResponse&) { ++completed; });
    }
    EXPECT_EQ(accepted, 3);
    EXPECT_EQ(client.InFlight(), 3u);
    // The fourth and fifth requests are refused, with one warning for each.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>(2, "HTTP request dropped: 3 requests already in flight"));

    // The server never answers, so the slots are freed by the time-outs, and a request that timed
    // out must still run its callback.
    for (int i = 0; i < 100 && completed < 3; ++i) {
        client.WaitForCompletion(100ms);
        client.Poll();
    }
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_TRUE(client.Send(Post(server.Url(), {}), {}));
}

TEST(CurlHttpClientTest, DestroyingAbandonsHangingRequestsWithoutRunningThem) {
    LoopbackHttpServer server([](const auto&) {
        return LoopbackHttpServer::Reply{200, "", Behaviour::NeverAnswer};
    });
    bool ran = false;
    {
        CurlHttpClientOptions options; // the long default time-outs
        CurlHttpClient client(options);
        ASSERT_TRUE(client.Send(Post(server.Url(), {}), [&](const HttpResponse&) { ran = true; }));
        // Waits until the server holds the request, so the client is destroyed during a live
        // transfer and not before it has begun.
        ASSERT_TRUE(server.WaitForRequests(1, 5000ms));
    }
    // The flag is declared outside the block so it can be read after the client is gone. An
    // abandoned callback must not run, since what it captured may no longer exist.
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace tavik
