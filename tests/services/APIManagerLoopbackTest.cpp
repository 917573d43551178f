/*
 * Raises reporting events through APIManager's static calls, lets the real HTTP client post them
 * to a loopback server, and compares the decoded forms with the ones expected. The fixture
 * connects the server, the client, the fake services and a manager built on the server's address.
 * Received waits until the forms have arrived, then polls the client so that the answers reach
 * analytics too, which the event test checks afterwards. Both sides are sorted as lists of forms,
 * while the order of fields inside a form still counts.
 */
#include "platform/net/CurlHttpClient.h"
#include "platform/net/FormEncoding.h"
#include "services/APIManager.h"
#include "tests/services/FakeRoundUsage.h"
#include "tests/services/ReportingPlayer.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestServices.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;

// Builds an expected form in the order the manager must post it: user, datecreated, event, then
// the event's own fields. HttpFields compares element by element, so a field in another position
// fails the test. The stamp is 16:05:03 UTC moved by the fixture's one-hour offset. Without a user
// the field is left out altogether, not sent empty.
HttpFields Form(const std::string& event, const HttpFields& fields, bool withUser = true) {
    HttpFields form;
    if (withUser) {
        form.emplace_back("user", "1734451503AbCdEf");
    }
    form.emplace_back("datecreated", "2024-12-17 17:05:03");
    form.emplace_back("event", event);
    form.insert(form.end(), fields.begin(), fields.end());
    return form;
}

// The real client posting to a real server on 127.0.0.1; the wall clock is one hour ahead of
// UTC, as in Paris in December.
class APIManagerLoopbackTest : public ::testing::Test {
protected:
    // The services must point at the real client before an event is raised, or the request would
    // go to the recording fake. The device model holds accents, quotes and an ampersand, so the
    // login form passes only if JSON escaping and form encoding both keep it whole.
    APIManagerLoopbackTest() : manager(server.Url()) {
        services.services.http = &client;
        services.wallClock.SetLocalOffset(std::chrono::hours{1});
        services.device.model = "Téléphone \"Pro\" & co";
    }

    // Every form received, decoded, sorted: requests run in parallel and may arrive in any order.
    std::vector<HttpFields> Received(std::size_t expected) {
        // A request that has arrived is not yet an answer reported. The loop below therefore goes
        // on until nothing is in flight, for at most 100 rounds of 100 ms, about ten seconds, so
        // that a stuck request ends in a failed expectation and not in a hang.
        EXPECT_TRUE(server.WaitForRequests(expected, 5000ms));
        for (int i = 0; i < 100 && client.InFlight() > 0; ++i) {
            client.WaitForCompletion(100ms);
            client.Poll();
        }
        std::vector<HttpFields> forms;
        for (const auto& request : server.Requests()) {
            EXPECT_EQ(request.target, "/api.php");
            auto form = DecodeForm(request.body);
            EXPECT_TRUE(form.has_value()) << request.body;
            // A body that cannot be decoded has already failed the expectation above; the empty
            // form stands in its place so that the optional is not read without a value.
            forms.push_back(form.value_or(HttpFields{}));
        }
        std::sort(forms.begin(), forms.end());
        return forms;
    }

    // Declaration order matters: the manager is built from the server's address, so the server
    // comes first. Members are destroyed in reverse, so the client is gone before the server it
    // talks to, and the services before the client they point at.
    LoopbackHttpServer server;
    CurlHttpClient client;
    testing::TestServices services;
    testing::ReportingPlayer player{services.store};
    testing::FakeRoundUsage roundUsage;
    APIManager manager;
};

// The parameters are created before a fixture exists, so raise captures nothing and reaches the
// manager through static calls. The number of forms is also the number of requests the test waits
// for.
struct EventCase {
    const char* name;
    std::function<void()> raise;
    // "#" in a value stands for the round hash.
    std::vector<HttpFields> forms;
    std::vector<std::string> resources;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class APIManagerEventTest : public APIManagerLoopbackTest,
                            public ::testing::WithParamInterface<EventCase> {};

TEST_P(APIManagerEventTest, PostsTheFieldsInOrder) {
    manager.SetRoundUsage(&roundUsage);
    roundUsage.bonusUsed = 2;
    roundUsage.helpUsed = 1;

    GetParam().raise();
    auto received = Received(GetParam().forms.size());

    auto expected = GetParam().forms;
    // The hash is known only once the round has started, so it is filled in after the event was
    // raised. One replacement per value is enough, as no case has two marks in a value. In
    // UseBonus the mark in the start_game JSON and the one in the bonus origin become the same
    // hash.
    for (auto& form : expected) {
        for (auto& [name, value] : form) {
            if (const auto at = value.find('#'); at != std::string::npos) {
                value.replace(at, 1, manager.roundHash);
            }
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(received, expected);
    EXPECT_EQ(services.analytics.resources, GetParam().resources);
    // Every answer is reported, with the server's body.
    ASSERT_EQ(services.analytics.customs.size(), expected.size());
    for (const auto& custom : services.analytics.customs) {
        EXPECT_EQ(custom.name, "ServerAnswer");
        ASSERT_EQ(custom.parameters.size(), 2u);
        // Only the parameter's name is checked here, because answers may come back in another
        // order than the events.
        EXPECT_EQ(custom.parameters[0].first, "EventType");
        EXPECT_EQ(custom.parameters[1], (std::pair<std::string, std::string>{"response", "OK"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, APIManagerEventTest,
    ::testing::Values(
        EventCase{"Login",
                  [] { APIManager::LoginEvent(); },
                  {Form("log", {{"value", R"({"os":"Linux Test","device_name":"Téléphone \"Pro\")"
                                          R"( & co","udid":"test-device-id","origin":100018})"}}),
                   Form("ressource_solde", {{"value", R"({"key":2,"life":5,"bonus":20})"}})},
                  {}},
        EventCase{"StartRound",
                  [] { APIManager::StartRoundEvent(3, "ÉCOLE MATERNELLE", "MotQuizz"); },
                  {Form("start_game", {{"value", R"({"niveau":3,"word":"ÉCOLE MATERNELLE",)"
                                                 R"("type":"MotQuizz","hash":"#"})"}})},
                  {}},
        EventCase{"UseBonus",
                  [] {
                      // The round comes first because the bonus form carries that round's hash as
                      // its origin.
                      APIManager::StartRoundEvent(1, "A", "MotIndice");
                      APIManager::UseBonusEvent("Extra Time");
                  },
                  {Form("start_game",
                        {{"value", R"({"niveau":1,"word":"A","type":"MotIndice","hash":"#"})"}}),
                   Form("bonus_use", {{"value", "Extra Time"}, {"origin", "#"}})},
                  {"Sink bonus 1 game game"}},
        EventCase{"BonusObtain",
                  [] { APIManager::BonusEvent(1, "ads"); },
                  {Form("bonus_obtain", {{"value", "1"}, {"origin", "ads"}})},
                  {"Source bonus 1 ads ads"}},
        EventCase{"EndGame",
                  [] {
                      APIManager::StartRoundEvent(2, "été", "MotQuizz");
                      // The proposition mixes characters that mean something to form encoding (&,
                      // +, =) with a real line break. The raw string expected below holds a
                      // backslash and an n, so the break must arrive as a JSON escape, while the
                      // accents arrive unescaped.
                      APIManager::EndGameEvent(1, 80, "l'été & + = fin\nsuite");
                  },
                  {Form("start_game",
                        {{"value", R"({"niveau":2,"word":"été","type":"MotQuizz","hash":"#"})"}}),
                   Form("end_game", {{"value", R"({"win":1,"hash":"#","nb_use_bonus":2,)"
                                               R"("nb_use_help":1,"points_pourcent":80,)"
                                               R"("proposition":"l'été & + = fin\nsuite"})"}})},
                  {}},
        EventCase{"KeySpent",
                  [] { APIManager::LifeKeyEvent("key", "game", -1); },
                  {Form("key", {{"value", "-1"}, {"origin", "game"}})},
                  {"Sink key 1 game game"}},
        EventCase{"LivesAdded",
                  [] { APIManager::LifeKeyEvent("life", "ads", 2); },
                  {Form("life", {{"value", "2"}, {"origin", "ads"}})},
                  {"Source life 2 ads ads"}},
        EventCase{"SecretWord",
                  [] { APIManager::SecretWordPropositionEvent(4, 0, "Château fort", 12); },
                  {Form("mot_secret", {{"value", R"({"niveau":4,"win":0,)"
                                                 R"("proposition":"Château fort","id":12})"}})},
                  {}},
        EventCase{"Wheel",
                  [] { APIManager::RoueEvent("key", 3); },
                  {Form("roue_chance", {{"gain", "key"}, {"value", "3"}})},
                  {"Source key 3 roue_chance roue_chance"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(APIManagerLoopbackTest, EventsBeforeAnyProgressionCarryNoUser) {
    LevelsLoader withoutRecord; // a fresh loader holds no progression record yet

    // No round has started and no usage source was set, so the end_game form is expected with an
    // empty hash and zero for both counts.
    APIManager::SoldeEvent();
    APIManager::EndGameEvent(0, 0, "");

    auto expected = std::vector<HttpFields>{
        Form("ressource_solde", {{"value", R"({"key":2,"life":5,"bonus":20})"}}, false),
        Form("end_game",
             {{"value", R"({"win":0,"hash":"","nb_use_bonus":0,"nb_use_help":0,)"
                        R"("points_pourcent":0,"proposition":""})"}},
             false)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Received(2), expected);
}

} // namespace
} // namespace tavik
