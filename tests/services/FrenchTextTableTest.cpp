#include "platform/LogCapture.h"
#include "platform/i18n/ParameterSyntax.h"
#include "platform/i18n/TextTable.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"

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
        ASSERT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    }

    LogCapture log;
    TextTable table;
};

TEST_F(FrenchTextTableTest, HoldsExactlyTheTermsTheGameNames) {
    std::set<std::string> named;
    for (const auto term : terms::ALL) {
        EXPECT_TRUE(named.insert(std::string(term)).second) << "named twice: " << term;
        EXPECT_TRUE(table.Contains(term)) << "missing from fr.json: " << term;
    }
    for (const auto& term : table.Terms()) {
        EXPECT_TRUE(named.contains(term)) << "in fr.json but named nowhere: " << term;
    }
}

TEST_F(FrenchTextTableTest, EveryParameterInATextHasSomeoneToAnswerIt) {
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

} // namespace
} // namespace tavik
