#include "platform/LogCapture.h"
#include "platform/net/CurlHttpClient.h"
#include "services/APIManager.h"
#include "tests/services/ReportingPlayer.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestServices.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using testing::LoopbackHttpServer;
using Behaviour = LoopbackHttpServer::Behaviour;

struct FaultCase {
    const char* name;
    std::optional<LoopbackHttpServer::Reply> reply; // none: nothing listens
    std::string reason;                             // part of every error line
};

class APIManagerFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The game's frame loop against a failing server: one event per frame for a while, the client
// polled every frame, until every request has ended.
TEST_P(APIManagerFaultTest, LogsTheErrorLineWhileNoFrameWaitsAndNothingGrows) {
    const auto& param = GetParam();
    std::optional<LoopbackHttpServer> server;
    std::string url =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/api.php";
    if (param.reply) {
        server.emplace([reply = *param.reply](const auto&) { return reply; });
        url = server->Url();
    }
    CurlHttpClientOptions options;
    options.connectTimeout = 2000ms;
    options.totalTimeout = 500ms;
    options.maxInFlight = 8;
    CurlHttpClient client(options);
    testing::TestServices services;
    services.services.http = &client;
    testing::ReportingPlayer player(services.store);
    APIManager manager(url);
    LogCapture log;

    constexpr int EVENTS = 30;
    int sent = 0;
    steady_clock::duration longestFrame{};
    std::size_t mostInFlight = 0;
    const auto giveUp = steady_clock::now() + 20s;
    while ((sent < EVENTS || client.InFlight() > 0) && steady_clock::now() < giveUp) {
        const auto frameStart = steady_clock::now();
        if (sent < EVENTS) {
            APIManager::LifeKeyEvent("key", "game", -1);
            ++sent;
        }
        client.Poll();
        longestFrame = std::max(longestFrame, steady_clock::now() - frameStart);
        mostInFlight = std::max(mostInFlight, client.InFlight());
        client.WaitForCompletion(16ms); // stands for the wait until the next frame
    }

    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_LE(mostInFlight, options.maxInFlight);
    // A frame that waited on the network would last at least the 500 ms time-out.
    EXPECT_LT(longestFrame, 100ms);

    const auto errors = log.Texts(LogLevel::Error);
    const auto dropped = log.Texts(LogLevel::Warning);
    EXPECT_EQ(errors.size() + dropped.size(), static_cast<std::size_t>(EVENTS));
    EXPECT_FALSE(errors.empty());
    const std::string prefix = "Error during event \"key\":";
    for (const auto& line : errors) {
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        EXPECT_NE(line.find(param.reason, prefix.size()), std::string::npos) << line;
    }
    for (const auto& line : dropped) {
        EXPECT_EQ(line, "HTTP request dropped: 8 requests already in flight");
    }
    // Every request that was sent had its answer reported, each cut to the answer limit.
    ASSERT_EQ(services.analytics.customs.size(), errors.size());
    for (const auto& custom : services.analytics.customs) {
        EXPECT_EQ(custom.name, "ServerAnswer");
        EXPECT_LE(custom.parameters.at(1).second.size(), options.maxResponseBytes);
    }
    // Each event is also an analytics flow, whatever became of its request.
    EXPECT_EQ(services.analytics.resources.size(), static_cast<std::size_t>(EVENTS));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, APIManagerFaultTest,
    ::testing::Values(FaultCase{"RefusesConnections", std::nullopt, "127.0.0.1"},
                      FaultCase{"NeverAnswers",
                                LoopbackHttpServer::Reply{200, "", Behaviour::NeverAnswer},
                                "timed out"},
                      FaultCase{"Answers500", LoopbackHttpServer::Reply{500, "erreur interne"},
                                "HTTP status 500"},
                      FaultCase{"SlowAndVeryLarge",
                                LoopbackHttpServer::Reply{200, "", Behaviour::EndlessBody},
                                "answer larger than 65536 bytes"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavik
