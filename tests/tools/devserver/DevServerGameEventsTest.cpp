// The game's own secret-word events, sent by its event reporting through the real HTTP client,
// as the local stand-in receives and stores them.
#include "platform/net/CurlHttpClient.h"
#include "services/APIManager.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestServices.h"
#include "tools/devserver/DevServer.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include <gtest/gtest.h>

namespace tavik::devserver {
namespace {

using namespace std::chrono_literals;

// Covers the whole path from the event call to the stored line, over a real loopback connection.
TEST(DevServerGameEventsTest, SecretWordProposalsReachTheStandInWithTheirFields) {
    testing::TempDirectory temp;
    DevServerOptions options;
    // Port 0 lets the system pick a free port, which server.Port() supplies below for the URL.
    options.port = 0;
    options.outFile = (temp.Path() / "events.jsonl").string();
    DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // The server runs on its own thread while this one drives the client.
    std::thread thread([&server] { server.Run(); });

    testing::TestServices services;
    CurlHttpClient client;
    services.services.http = &client;
    // Not used by name again: the events below are static calls, so it has to be constructed
    // before them.
    APIManager api("http://127.0.0.1:" + std::to_string(server.Port()) + "/api.php", "");
    APIManager::SecretWordPropositionEvent(1, 0, "casserole", 7);
    APIManager::SecretWordPropositionEvent(1, 1, "cuisine", 7);
    // Waits at most about 100 times 100 ms, so a lost reply cannot hang the test.
    for (int i = 0; i < 100 && client.InFlight() > 0; ++i) {
        client.WaitForCompletion(100ms);
        client.Poll();
    }
    // Stopping and joining before the file is opened ensures that the server thread has finished
    // writing.
    server.Stop();
    thread.join();

    std::ifstream in(options.outFile);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["event"], "mot_secret");
        EXPECT_TRUE(events[i].contains("datecreated"));
        // "value" is a string that itself holds JSON, hence the second parse.
        const auto value = nlohmann::json::parse(events[i]["value"].get<std::string>());
        EXPECT_EQ(value["niveau"], 1);
        // The events were sent with 0 and then 1 as second argument, so the index doubles as the
        // expected value.
        EXPECT_EQ(value["win"], static_cast<int>(i));
        EXPECT_EQ(value["id"], 7);
        // The proposal as typed, not upper-cased.
        EXPECT_EQ(value["proposition"], i == 0 ? "casserole" : "cuisine");
    }
}

} // namespace
} // namespace tavik::devserver
