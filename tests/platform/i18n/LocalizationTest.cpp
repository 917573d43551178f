/*
 * Checks how a term becomes shown text: it is looked up in a table, then its parameters are filled
 * from local values and from registered providers. The fixture pairs a small table with a log
 * capture, so a test can check both the text and the warnings. The names recorded by MapProvider
 * show how far the search for a value went.
 */
#include "platform/i18n/Localization.h"

#include "platform/LogCapture.h"

#include <map>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Answers from a fixed map and records what it was asked.
class MapProvider final : public TranslationParameterProvider {
public:
    MapProvider(std::initializer_list<std::pair<const std::string, std::string>> entries)
        : values(entries) {}

    std::optional<std::string> GetParameterValue(const std::string& name) override {
        // Recorded before the lookup, so names this provider cannot answer are listed as well.
        asked.push_back(name);
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, std::string> values;
    std::vector<std::string> asked;
};

TextTable SampleTable() {
    TextTable table;
    table.Set("RulesMenu/Title", "{ROUND TYPE}");
    table.Set("ChoseLevelMenu/Title", "Niveau {NUM LEVEL}");
    table.Set("Counter/Lives", "{NB LIFES}");
    table.Set("InfoMenu/SoundOn", "Son activé");
    return table;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    LogCapture log;
    // GoogleTest builds a new fixture for each test, so providers added in one test are not
    // registered in the next.
    Localization kit{SampleTable()};
};

TEST_F(LocalizationTest, AMissingTermShowsItsNameAndIsWarnedOnce) {
    EXPECT_EQ(kit.Build("InfoMenu/SoundOn"), "Son activé");
    EXPECT_EQ(kit.Build("MSEndMenu/WinNothing"), "MSEndMenu/WinNothing");
    EXPECT_EQ(kit.Translate("MSEndMenu/WinNothing"), "MSEndMenu/WinNothing");
    EXPECT_EQ(kit.Build("Nowhere/Else"), "Nowhere/Else");
    // MSEndMenu/WinNothing was requested through both Build and Translate but is warned about
    // once, so the two share the record of reported terms.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"[Localization] Missing term: MSEndMenu/WinNothing",
                                        "[Localization] Missing term: Nowhere/Else"}));
}

TEST_F(LocalizationTest, AnEmptyTableFromABrokenFileStillShowsTermNames) {
    Localization broken{TextTable::Parse("{ \"A\": ", "fr.json")};
    EXPECT_EQ(broken.Build("InfoMenu/SoundOff"), "InfoMenu/SoundOff");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] Missing term: InfoMenu/SoundOff"));
}

TEST_F(LocalizationTest, ProvidersAreAskedInOrderAndTheFirstAnswerWins) {
    MapProvider first{{"NB LIFES", "3"}};
    MapProvider second{{"NB LIFES", "9"}, {"NUM LEVEL", "7"}};
    kit.AddProvider(first);
    kit.AddProvider(second);

    EXPECT_EQ(kit.Build("Counter/Lives"), "3");
    EXPECT_EQ(kit.Build("ChoseLevelMenu/Title"), "Niveau 7");
    // first is asked for both names. It answers NB LIFES with 3, so second is reached only for NUM
    // LEVEL.
    EXPECT_EQ(first.asked, (std::vector<std::string>{"NB LIFES", "NUM LEVEL"}));
    EXPECT_EQ(second.asked, std::vector<std::string>{"NUM LEVEL"});
}

TEST_F(LocalizationTest, LocalValuesWinOverEveryProvider) {
    MapProvider provider{{"ROUND TYPE", "from provider"}, {"NB LIFES", "4"}};
    kit.AddProvider(provider);
    const LocalParameters local{{"ROUND TYPE", "INDICE"}};
    EXPECT_EQ(kit.Build("RulesMenu/Title", local), "INDICE");
    EXPECT_EQ(kit.Build("Counter/Lives", local), "4");
    // ROUND TYPE is absent because a local value ends the search before a provider is called.
    EXPECT_EQ(provider.asked, std::vector<std::string>{"NB LIFES"});
}

TEST_F(LocalizationTest, AProviderRegistersOnceAndCanLeave) {
    MapProvider provider{{"NB LIFES", "2"}};
    kit.AddProvider(provider);
    // Adding the same object again must leave one entry, so a single RemoveProvider takes it out
    // completely.
    kit.AddProvider(provider);
    EXPECT_EQ(kit.ProviderCount(), 1u);

    kit.RemoveProvider(provider);
    EXPECT_FALSE(kit.HasProvider(provider));
    // With no provider left, the parameter stays visible in its braces. It is built twice but
    // warned about once.
    EXPECT_EQ(kit.Build("Counter/Lives"), "{NB LIFES}");
    EXPECT_EQ(kit.Build("Counter/Lives"), "{NB LIFES}");
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"[Localization] No value for parameter {NB LIFES}"});
}

} // namespace
} // namespace tavik
