/*
 * Checks a text object that is tied to a term, builds its string through Localization and passes
 * the result to a listener. The fixture records what the listener receives in labelTexts, which
 * plays the part of a label on screen. The tests show which calls rebuild the string and what
 * happens while the object is switched off.
 */
#include "platform/i18n/LocalizedText.h"

#include "platform/LogCapture.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class CountingProvider final : public TranslationParameterProvider {
public:
    std::optional<std::string> GetParameterValue(const std::string& name) override {
        if (name != "NB KEYS") {
            return std::nullopt;
        }
        return std::to_string(keys);
    }
    // Tests change this directly. A bound text does not notice the change until something makes it
    // rebuild.
    int keys = 0;
};

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest() {
        Log::SetConsoleEnabled(false);
        TextTable table;
        table.Set("Counter/Keys", "{NB KEYS}");
        table.Set("RulesMenu/BonusDescription", "{GOAL LABEL}\nRécompense : {BONUS TYPE}");
        table.Set("EndMenu/Loose/Title", "Perdu");
        kit.SetTable(std::move(table));
        kit.AddProvider(provider);
    }

    LocalizedText Bound(const std::string& term) {
        LocalizedText text(kit, term);
        // The listener captures the fixture rather than the local text, so it stays valid once the
        // text has been returned.
        text.SetListener([this](const std::string& shown) { labelTexts.push_back(shown); });
        return text;
    }

    Localization kit;
    CountingProvider provider;
    std::vector<std::string> labelTexts;
};

TEST_F(LocalizedTextTest, SettingTheSameTermAgainRebuildsWithFreshValues) {
    provider.keys = 2;
    auto text = Bound("Counter/Keys");
    provider.keys = 3;
    EXPECT_EQ(text.Text(), "2");
    // Setting an unchanged term is not skipped: it fetches the parameters again, which turns 2
    // into 3.
    text.SetTerm(text.Term());
    EXPECT_EQ(text.Text(), "3");
    EXPECT_EQ(labelTexts, (std::vector<std::string>{"2", "3"}));
}

TEST_F(LocalizedTextTest, LocalParametersRebuildTheText) {
    auto text = Bound("RulesMenu/BonusDescription");
    text.SetParameter("GOAL LABEL", "Trouvez le mot.");
    text.SetParameter("BONUS TYPE", "2 clés");
    EXPECT_EQ(text.Text(), "Trouvez le mot.\nRécompense : 2 clés");
    text.SetParameter("BONUS TYPE", "un bonus");
    // Only the last entry is compared, so the number of rebuilds along the way is left open.
    EXPECT_EQ(labelTexts.back(), "Trouvez le mot.\nRécompense : un bonus");
}

TEST_F(LocalizedTextTest, SwitchedOffItLeavesTheLabelAloneUntilSwitchedOn) {
    auto text = Bound("Counter/Keys");
    text.SetEnabled(false);
    // Stands for a label written by other code. While the text is off, SetTerm, Rebuild and
    // SetListener must all leave it alone.
    labelTexts = {"Temps écoulé\nVous perdez une vie"};

    provider.keys = 5;
    text.SetTerm("Counter/Keys");
    text.Rebuild();
    text.SetListener([this](const std::string& shown) { labelTexts.push_back(shown); });
    EXPECT_EQ(labelTexts, std::vector<std::string>{"Temps écoulé\nVous perdez une vie"});

    // A term set while off is remembered and shown on switching on, so the label ends with Perdu.
    text.SetTerm("EndMenu/Loose/Title");
    text.SetEnabled(true);
    EXPECT_EQ(labelTexts.back(), "Perdu");
}

TEST_F(LocalizedTextTest, CurrentTranslationKeepsParametersUnresolved) {
    provider.keys = 1;
    const auto text = Bound("Counter/Keys");
    EXPECT_EQ(text.CurrentTranslation(), "{NB KEYS}");
    EXPECT_EQ(LocalizedText(kit).CurrentTranslation(), "");
}

} // namespace
} // namespace tavik
