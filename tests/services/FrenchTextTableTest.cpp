/*
 * Loads the game's own French table from the source tree and holds it against the names used in
 * the code. Terms are compared in both directions, then the parameters written inside the texts
 * are compared with the known ones. The last test binds two labels to real terms and follows them
 * through changes of state and announcements.
 */
#include "platform/LogCapture.h"
#include "platform/i18n/ParameterSyntax.h"
#include "platform/i18n/TextTable.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "services/TranslationUpdater.h"
#include "tests/services/FakeTranslationSources.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

class FrenchTextTableTest : public ::testing::Test {
protected:
    FrenchTextTableTest() { Log::SetConsoleEnabled(false); }

    void SetUp() override {
        table = TextTable::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/i18n/fr.json");
        // A fatal failure in SetUp keeps the test body from running, so a table that fails to load
        // gives this one message instead of one per term. front() is evaluated only on failure,
        // when the list has an entry.
        ASSERT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    }

    LogCapture log;
    TextTable table;
};

TEST_F(FrenchTextTableTest, HoldsExactlyTheTermsTheGameNames) {
    std::set<std::string> named;
    for (const auto term : terms::ALL) {
        // insert reports false for a term already in the set, which exposes a duplicate in ALL.
        // The filled set then serves the reverse check below.
        EXPECT_TRUE(named.insert(std::string(term)).second) << "named twice: " << term;
        EXPECT_TRUE(table.Contains(term)) << "missing from fr.json: " << term;
    }
    for (const auto& term : table.Terms()) {
        EXPECT_TRUE(named.contains(term)) << "in fr.json but named nowhere: " << term;
    }
}

TEST_F(FrenchTextTableTest, EveryParameterInATextHasSomeoneToAnswerIt) {
    // A parameter counts as known if it is local, one of the manager's names or a bonus name. A
    // text with a new parameter fails here until the name joins one of these groups.
    std::set<std::string> known(terms::LOCAL_PARAMETERS.begin(), terms::LOCAL_PARAMETERS.end());
    for (const auto name :
         {TranslationManager::NB_LIFES, TranslationManager::REMAINING_TIME,
          TranslationManager::NUM_LEVEL, TranslationManager::NB_KEYS, TranslationManager::ANSWER,
          TranslationManager::LOOSE_TITLE, TranslationManager::WIN_TITLE,
          TranslationManager::XP_POINTS, TranslationManager::NB_BONUS}) {
        known.insert(std::string(name));
    }
    known.insert(TranslationManager::BONUS_NAMES.begin(), TranslationManager::BONUS_NAMES.end());

    for (const auto& term : table.Terms()) {
        const auto& text = *table.Find(term);
        EXPECT_FALSE(text.empty()) << term;
        for (const auto& name : parameters::Names(text)) {
            EXPECT_TRUE(known.contains(name)) << term << " uses unknown parameter {" << name << "}";
        }
    }
}

TEST_F(FrenchTextTableTest, LabelsFollowTheParametersTheyShow) {
    using namespace std::chrono_literals;
    Localization kit(table);
    testing::FakeTranslationSources sources;
    TranslationManager manager(kit, sources);
    sources.timeBeforeLife = 1h + 5min + 10s;

    std::string countdownShown;
    std::string levelShown;
    LocalizedText countdown(kit, std::string(terms::TOP_BAR_LIFE_COUNTDOWN));
    LocalizedText level(kit, std::string(terms::CHOSE_LEVEL_MENU_TITLE));
    countdown.SetListener([&](const std::string& text) { countdownShown = text; });
    level.SetListener([&](const std::string& text) { levelShown = text; });
    TranslationUpdater countdownUpdater(countdown);
    TranslationUpdater levelUpdater(level);
    EXPECT_EQ(countdownShown, "01:05:10");
    EXPECT_EQ(levelShown, "Niveau ");

    sources.timeBeforeLife = 1h + 5min + 9s;
    // Both values change, but only one parameter is announced at a time. The title therefore stays
    // "Niveau " until NUM LEVEL is announced, and then shows sequence 0 as level 1.
    sources.numSequence = 0;
    TranslationManager::TranslationParamUpdated("REMAINING TIME");
    EXPECT_EQ(countdownShown, "01:05:09");
    EXPECT_EQ(levelShown, "Niveau ");
    TranslationManager::TranslationParamUpdated("NUM LEVEL");
    EXPECT_EQ(levelShown, "Niveau 1");
}

} // namespace
} // namespace tavik
