/*
 * Checks APIManager against a fake HTTP service that records requests and hands over answers only
 * when told to, so nothing touches the network. The tests raise events through the static calls,
 * then read the recorded forms, the captured log, the analytics calls and the browser pages
 * opened. They cover the handling of answers, the two ways of sending nothing (an empty address
 * and no manager), the login count kept in the preference store, the local time stamp and the
 * round hash.
 */
#include "services/APIManager.h"

#include "platform/LogCapture.h"
#include "tests/services/ReportingPlayer.h"
#include "tests/support/TestServices.h"

#include <optional>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono;

// Gives the first value under the name. A missing field yields a marker and not an empty string,
// so that a failed comparison tells a field left out from a field sent empty.
std::string Field(const HttpFields& form, const std::string& name) {
    for (const auto& [key, value] : form) {
        if (key == name) {
            return value;
        }
    }
    return "<absent>";
}

class APIManagerTest : public ::testing::Test {
protected:
    testing::TestServices services;
    testing::ReportingPlayer player{services.store};
    APIManager manager{"https://jeu.example/api.php", "https://jeu.example/retours"};
};

// The response is listed as success, status, body and error text. The body must reach analytics,
// and the error text must end the logged line.
struct AnswerCase {
    const char* name;
    HttpResponse response;
    std::vector<std::string> errorLines;
};

class APIManagerAnswerTest : public APIManagerTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(APIManagerAnswerTest, ReportsEveryAnswerAndLogsFailures) {
    LogCapture log;
    APIManager::BonusEvent(2, "gift");
    // The assertion stops the test here if nothing was sent, since the next lines index the first
    // request.
    ASSERT_EQ(services.http.sent.size(), 1u);
    EXPECT_EQ(services.http.sent[0].request.url, "https://jeu.example/api.php");
    EXPECT_EQ(services.http.sent[0].request.method, HttpMethod::PostForm);

    // Finish only stores the answer; the report must appear at Poll and not before, which the two
    // checks around it establish.
    services.http.Finish(0, GetParam().response);
    EXPECT_TRUE(services.analytics.customs.empty()); // completions wait for the frame's poll
    services.http.Poll();

    ASSERT_EQ(services.analytics.customs.size(), 1u);
    EXPECT_EQ(services.analytics.customs[0].name, "ServerAnswer");
    EXPECT_EQ(services.analytics.customs[0].parameters,
              (AnalyticsService::Parameters{{"EventType", "bonus_obtain"},
                                            {"response", GetParam().response.body}}));
    EXPECT_EQ(log.Texts(LogLevel::Error), GetParam().errorLines);
}

// A network error has status 0 and an empty body, yet one ServerAnswer with an empty response is
// still expected. The log line joins the event name and the error text with no space after the
// colon.
INSTANTIATE_TEST_SUITE_P(
    Answers, APIManagerAnswerTest,
    ::testing::Values(
        AnswerCase{"Success", {true, 200, "{\"ok\":1}", ""}, {}},
        AnswerCase{"ServerError",
                   {false, 500, "panne", "HTTP status 500"},
                   {"Error during event \"bonus_obtain\":HTTP status 500"}},
        AnswerCase{"NetworkError",
                   {false, 0, "", "Could not resolve host: jeu.example"},
                   {"Error during event \"bonus_obtain\":Could not resolve host: jeu.example"}}),
    [](const auto& info) { return info.param.name; });

// Login alone would send two forms, and three more events follow, yet the line saying that
// reporting is off must appear a single time. The login count still starts at 1 without an
// address.
TEST(APIManagerOffTest, AnEmptyAddressSendsNothingAndSaysSoOnce) {
    testing::TestServices services;
    // The capture is made before the manager so that a line logged during its construction would
    // be caught as well.
    LogCapture log;
    testing::ReportingPlayer player(services.store, false);
    APIManager manager("");

    APIManager::LoginEvent();
    APIManager::StartRoundEvent(1, "mot", "MotQuizz");
    APIManager::LifeKeyEvent("key", "game", -1);
    APIManager::RoueEvent("bonus", 2);

    EXPECT_TRUE(services.http.sent.empty());
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Event reporting is off: no game server address is set",
                                        "Creating key NbLogin", "NbLogin Key value 1"}));
    // Analytics is not the game server: its flows go on.
    EXPECT_EQ(services.analytics.resources,
              (std::vector<std::string>{"Sink key 1 game game",
                                        "Source bonus 2 roue_chance roue_chance"}));
}

// With no manager built, each static call must return without sending, reporting a flow or
// creating the login key.
TEST(APIManagerAbsentTest, OperationsWithoutAManagerDoNothing) {
    testing::TestServices services;
    APIManager::LoginEvent();
    APIManager::SoldeEvent();
    APIManager::StartRoundEvent(1, "mot", "MotQuizz");
    APIManager::UseBonusEvent("Extra Time");
    APIManager::BonusEvent(1, "ads");
    APIManager::EndGameEvent(1, 50, "mot");
    APIManager::LifeKeyEvent("life", "game", 1);
    APIManager::SecretWordPropositionEvent(1, 1, "mot", 3);
    APIManager::RoueEvent("key", 1);
    EXPECT_TRUE(services.http.sent.empty());
    EXPECT_TRUE(services.analytics.resources.empty());
    EXPECT_FALSE(services.store.HasKey("NbLogin"));
}

// One start of the app: a fresh manager on the same preference store.
struct LoginRun {
    // The count moves only in a run where this is true; the first run creates the key at 1 either
    // way.
    bool hasEndedTuto;
    std::vector<std::string> lines;
    bool invitesFeedback;
};

// The four runs share one store: the key is created at 1, stays at 1 while the tutorial is
// unfinished, then goes to 2 with the invitation and to 3 without it.
TEST(APIManagerLoginTest, CountsLoginsOnceTheTutorialIsOverAndInvitesFeedbackAtTwo) {
    testing::TestServices services;
    const std::vector<LoginRun> runs = {
        {false, {"Creating key NbLogin", "NbLogin Key value 1"}, false},
        {false, {"NbLogin Key value 1"}, false},
        {true, {"Incrementing key NbLogin", "NbLogin Key value 2"}, true},
        {true, {"Incrementing key NbLogin", "NbLogin Key value 3"}, false},
    };
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE(run);
        // The player and the manager live for one pass of the loop, as for one start of the app,
        // while the store outside keeps the count. Pages and requests are cleared because the
        // services outlive the pass too.
        testing::ReportingPlayer player(services.store, runs[run].hasEndedTuto);
        APIManager manager("https://jeu.example/api.php", "https://jeu.example/retours");
        services.browser.pages.clear();
        services.http.sent.clear();
        LogCapture log;

        // The second call must add nothing: the log lines, the page and the two requests below are
        // those of a single login.
        APIManager::LoginEvent();
        APIManager::LoginEvent();

        EXPECT_EQ(log.Texts(LogLevel::Info), runs[run].lines);
        EXPECT_EQ(services.browser.pages.size(), runs[run].invitesFeedback ? 1u : 0u);
        ASSERT_EQ(services.http.sent.size(), 2u); // "log" and "ressource_solde", once
        EXPECT_EQ(Field(services.http.sent[0].request.form, "event"), "log");
        EXPECT_EQ(Field(services.http.sent[1].request.form, "event"), "ressource_solde");
    }
}

TEST(APIManagerLoginTest, TheFeedbackPageHasItsTitleButtonAndColours) {
    testing::TestServices services;
    // Starts at 1 so that this login brings the count to 2, the value that opens the page.
    services.store.SetInt("NbLogin", 1);
    testing::ReportingPlayer player(services.store);
    APIManager manager("https://jeu.example/api.php", "https://jeu.example/retours");

    APIManager::LoginEvent();

    ASSERT_EQ(services.browser.pages.size(), 1u);
    const BrowserPage& page = services.browser.pages[0];
    EXPECT_EQ(page.url, "https://jeu.example/retours");
    EXPECT_EQ(page.title, "Vos retours et suggestions");
    EXPECT_EQ(page.backButtonText, "Retour");
    EXPECT_EQ(page.barColour, "#42B7E3");
    EXPECT_EQ(page.textColour, "#FFFFFF");
    EXPECT_FALSE(page.showUrlAsTitle);
}

// The invitation depends on the step to 2, not on finding 2 in the store. Otherwise a player who
// replays the tutorial would see the page at each start.
TEST(APIManagerLoginTest, ACountHeldAtTwoByAReplayedTutorialDoesNotInviteAgain) {
    testing::TestServices services;
    services.store.SetInt("NbLogin", 2);
    testing::ReportingPlayer player(services.store, false);
    APIManager manager("https://jeu.example/api.php", "https://jeu.example/retours");

    APIManager::LoginEvent();

    EXPECT_EQ(services.store.GetInt("NbLogin"), 2);
    EXPECT_TRUE(services.browser.pages.empty());
}

struct DateCase {
    const char* name;
    std::int64_t utcSeconds;
    int offsetMinutes;
    std::string datecreated;
};

class APIManagerDateTest : public APIManagerTest, public ::testing::WithParamInterface<DateCase> {};

// The stamp is read straight from the base form, so no request is needed. The clock is set in UTC
// and the offset is added by the code under test.
TEST_P(APIManagerDateTest, StampsTheLocalTimeOnA24HourClock) {
    services.wallClock.Set(UtcTime{seconds{GetParam().utcSeconds}});
    services.wallClock.SetLocalOffset(minutes{GetParam().offsetMinutes});
    EXPECT_EQ(Field(APIManager::GetBaseForm("log"), "datecreated"), GetParam().datecreated);
}

// The offsets cross midnight both ways: 23:30 UTC plus 60 minutes gives 00:30 on the 18th, and
// 00:00 UTC on the 18th minus 300 minutes gives 19:00 on the 17th. The last case has an offset
// that is not a whole number of hours.
INSTANTIATE_TEST_SUITE_P(
    Dates, APIManagerDateTest,
    ::testing::Values(DateCase{"Utc", 1734451503, 0, "2024-12-17 16:05:03"},
                      DateCase{"ParisWinter", 1734451503, 60, "2024-12-17 17:05:03"},
                      DateCase{"IntoTheNextDay", 1734478200, 60, "2024-12-18 00:30:00"},
                      DateCase{"BackToThePreviousDay", 1734480000, -300, "2024-12-17 19:00:00"},
                      DateCase{"LeapDay", 1709164800, 0, "2024-02-29 00:00:00"},
                      DateCase{"HalfHourZone", 1734451503, 330, "2024-12-17 21:35:03"}),
    [](const auto& info) { return info.param.name; });

TEST_F(APIManagerTest, EachRoundGetsANewHashOfFifteenLetters) {
    APIManager::StartRoundEvent(1, "mot", "MotQuizz");
    // A copy, because the next StartRoundEvent replaces the manager's hash.
    const std::string first = manager.roundHash;
    APIManager::UseBonusEvent("Extra Time");
    APIManager::StartRoundEvent(1, "mot", "MotQuizz");

    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
              std::string::npos);
    EXPECT_NE(manager.roundHash, first);
    // Request 0 is the first start and request 1 the bonus, so the bonus must carry the hash of
    // the round running when it was used, even though a newer round has begun since.
    EXPECT_EQ(Field(services.http.sent[1].request.form, "origin"), first);
}

} // namespace
} // namespace tavik
