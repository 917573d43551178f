/*
 * Checks how TranslationManager turns game state into the texts of the display parameters. A test
 * sets fields on the fake sources and asks for a parameter by name. The answer is a text, or
 * nullopt when the manager has nothing to give. The last tests cover the manager's registration
 * with the Localization kit, its static instance and the static event that announces a changed
 * parameter.
 */
#include "services/TranslationManager.h"

#include "services/StringInfos.h"
#include "tests/services/FakeTranslationSources.h"
#include "tests/support/TestServices.h"

#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

class TranslationManagerTest : public ::testing::Test {
protected:
    testing::TestServices services;
    testing::FakeTranslationSources sources;
    Localization kit;
    // The manager is built on the kit and the sources, so it is declared after them and destroyed
    // before them.
    TranslationManager manager{kit, sources};

    std::optional<std::string> Value(const std::string& name) {
        return manager.GetParameterValue(name);
    }
};

struct RemainingTimeCase {
    // The name becomes part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::chrono::seconds remaining;
    const char* expected;
};

class RemainingTimeTest : public TranslationManagerTest,
                          public ::testing::WithParamInterface<RemainingTimeCase> {};

TEST_P(RemainingTimeTest, ShowsWholeTotalHoursMinutesAndSeconds) {
    sources.timeBeforeLife = GetParam().remaining;
    EXPECT_EQ(Value("REMAINING TIME"), GetParam().expected);
}

// The hours are a running total and do not wrap at a day, so 25h 1min 1s gives "25:01:01". Two
// digits are a minimum, and 100 hours takes three. 1439s is 23 times 60 plus 59, hence "00:23:59".
// A time already past is held at zero, so no minus sign reaches the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemainingTimeTest,
    ::testing::Values(RemainingTimeCase{"OneHourFiveMinutesNineSeconds", 1h + 5min + 9s,
                                        "01:05:09"},
                      RemainingTimeCase{"Zero", 0s, "00:00:00"},
                      RemainingTimeCase{"JustUnderOneLife", 1439s, "00:23:59"},
                      RemainingTimeCase{"UnderAMinute", 59s, "00:00:59"},
                      RemainingTimeCase{"OneDay", 24h, "24:00:00"},
                      RemainingTimeCase{"MoreThanADay", 25h + 1min + 1s, "25:01:01"},
                      RemainingTimeCase{"HundredHours", 100h + 59min, "100:59:00"},
                      RemainingTimeCase{"AlreadyPast", -65s, "00:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslationManagerTest, RemainingTimeHasNoValueWithoutPlayerResources) {
    // An unknown time is absent, which differs from a known time of zero, shown as "00:00:00".
    EXPECT_EQ(Value("REMAINING TIME"), std::nullopt);
}

TEST_F(TranslationManagerTest, NumLevelIsEmptyWithoutALevelAndCountsFromOne) {
    EXPECT_EQ(Value("NUM LEVEL"), "");
    // The sequence number counts from zero and the shown level from one, so 0 becomes "1" and 11
    // becomes "12".
    sources.numSequence = 0;
    EXPECT_EQ(Value("NUM LEVEL"), "1");
    sources.numSequence = 11;
    EXPECT_EQ(Value("NUM LEVEL"), "12");
}

TEST_F(TranslationManagerTest, CountsAnswerOnlyWhenTheStateBehindThemExists) {
    const char* names[] = {"NB LIFES", "NB KEYS", "NB BONUS", "BonusRing", "ANSWER", "XP POINTS"};
    for (const char* name : names) {
        EXPECT_EQ(Value(name), std::nullopt) << name;
    }

    sources.lives = 3;
    // Zero keys is a real value and shows "0"; only an unset field is absent.
    sources.keys = 0;
    sources.bonusesTotal = 20;
    // BonusSyllab is left out on purpose. It is a known bonus name missing from the map, so it
    // must show "0".
    sources.bonusesOwned = std::map<std::string, int>{{"BonusRing", 2},
                                                      {"BonusTime", 1},
                                                      {"RefillGauge", 4},
                                                      {"BonusLetter", 7},
                                                      {"BonusClue", 12}};
    sources.answer = "ÉCUREUIL";
    // XP POINTS comes from this callback on the manager and not from the sources. Until it is set
    // the parameter has no value, as the loop above checks.
    manager.xpLeftPoints = [] { return 4; };
    const std::pair<const char*, const char*> expected[] = {
        {"NB LIFES", "3"},    {"NB KEYS", "0"},       {"NB BONUS", "20"},   {"BonusRing", "2"},
        {"BonusTime", "1"},   {"RefillGauge", "4"},   {"BonusLetter", "7"}, {"BonusClue", "12"},
        {"BonusSyllab", "0"}, {"ANSWER", "ÉCUREUIL"}, {"XP POINTS", "4"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(Value(name), value) << name;
    }
}

TEST_F(TranslationManagerTest, OtherNamesAreLeftToOtherProviders) {
    sources.lives = 3;
    // Names match exactly, so case, a trailing space or a bare prefix makes a different name. With
    // lives set, a looser match on "nb lifes" would show up as "3".
    for (const char* name : {"ROUND TYPE", "nb lifes", "NB LIFES ", "", "Bonus"}) {
        EXPECT_EQ(Value(name), std::nullopt) << '"' << name << '"';
    }
}

TEST_F(TranslationManagerTest, TitlesAreDrawnAtEachEvaluation) {
    EXPECT_EQ(Value("WIN TITLE"), std::nullopt);
    StringInfos titles;
    titles.Start();

    std::set<std::string> wins;
    std::set<std::string> losses;
    // A title is drawn anew for each request. Two different results in 20 draws are enough to show
    // that the first draw is not kept.
    for (int draw = 0; draw < 20; ++draw) {
        wins.insert(*Value("WIN TITLE"));
        losses.insert(*Value("LOOSE TITLE"));
    }
    EXPECT_GE(wins.size(), 2u);
    EXPECT_GE(losses.size(), 2u);
    // std::includes needs both ranges sorted in the same order, which copying the lists into sets
    // provides. It then checks that each drawn title comes from its own list.
    const std::set<std::string> winList(titles.WinLabelDictionary.begin(),
                                        titles.WinLabelDictionary.end());
    const std::set<std::string> lossList(titles.LooseLabelDictionary.begin(),
                                         titles.LooseLabelDictionary.end());
    EXPECT_TRUE(std::includes(winList.begin(), winList.end(), wins.begin(), wins.end()));
    EXPECT_TRUE(std::includes(lossList.begin(), lossList.end(), losses.begin(), losses.end()));

    // The manager reads the list as it stands at the time of the request, and an empty list gives
    // no value.
    titles.WinLabelDictionary.clear();
    EXPECT_EQ(Value("WIN TITLE"), std::nullopt);
}

TEST_F(TranslationManagerTest, ProvidesForTheKitOnlyWhileEnabled) {
    TextTable table;
    table.Set("TopBar/Lives", "{NB LIFES}");
    kit.SetTable(std::move(table));
    sources.lives = 4;
    // A manager is registered with the kit and set as the instance on construction, with no call
    // to SetEnabled.
    EXPECT_EQ(TranslationManager::instance, &manager);
    EXPECT_EQ(kit.Build("TopBar/Lives"), "4");

    manager.SetEnabled(false);
    EXPECT_EQ(TranslationManager::instance, nullptr);
    EXPECT_FALSE(kit.HasProvider(manager));

    manager.SetEnabled(true);
    // Enabling twice must not register the manager twice.
    manager.SetEnabled(true);
    EXPECT_EQ(kit.ProviderCount(), 1u);
    {
        // The second manager withdraws from the kit, so the first is the one provider left. The
        // instance stays null, as it does not fall back to the first manager.
        TranslationManager other(kit, sources);
        other.SetEnabled(false);
    }
    EXPECT_EQ(kit.ProviderCount(), 1u);
    EXPECT_EQ(TranslationManager::instance, nullptr);
}

TEST_F(TranslationManagerTest, AnnouncesAParameterToEveryListener) {
    std::vector<std::string> heard;
    int owner = 0;
    // The address of owner is the key under which Remove finds the handler. The event is static
    // and the handler refers to a local vector, so it has to be removed before the test ends.
    TranslationManager::OnTranslationParamUpdated.Add(
        &owner, [&](const std::string& name) { heard.push_back(name); });
    TranslationManager::TranslationParamUpdated("NB KEYS");
    TranslationManager::OnTranslationParamUpdated.Remove(&owner);
    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(heard, std::vector<std::string>{"NB KEYS"});
}

} // namespace
} // namespace tavik
