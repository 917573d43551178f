/*
 * Follows an announcement from TranslationManager to the text on a label. A TranslationUpdater
 * listens to the static event and rebuilds its LocalizedText when the translation contains the
 * announced parameter. A test changes a field of the fake sources, announces a name and compares
 * the text shown. Changing a source without announcing it leaves the labels as they were.
 */
#include "services/TranslationUpdater.h"

#include "platform/LogCapture.h"
#include "platform/engine/Label.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManager.h"
#include "tests/services/FakeTranslationSources.h"
#include "tests/support/TestServices.h"

#include <memory>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using namespace std::chrono_literals;

// A label bound to its translation, counting the texts it is given.
struct TestLabel {
    TestLabel(const Localization& kit, const std::string& term) : text(kit, term) {
        // The listener keeps a pointer to this object, so a TestLabel has to stay where it was
        // built. The parameter hides the member of the same name, hence this->shown.
        text.SetListener([this](const std::string& shown) {
            this->shown = shown;
            ++builds;
        });
    }
    LocalizedText text;
    std::string shown;
    int builds = 0;
};

class TranslationUpdaterTest : public ::testing::Test {
protected:
    TranslationUpdaterTest() {
        Log::SetConsoleEnabled(false);
        // The table is in place before any label is built. MSEndMenu/WinNothing has no parameter,
        // so it serves as a text that no announcement should rebuild.
        TextTable table;
        table.Set("TopBar/Lives", "{NB LIFES}");
        table.Set("TopBar/Keys", "{NB KEYS}");
        table.Set("TopBar/NextLife", "Prochaine vie dans {REMAINING TIME}");
        table.Set("ChoseLevelMenu/Title", "Niveau {NUM LEVEL}");
        table.Set("Bonus/BonusRing/Owned", "{BonusRing}");
        table.Set("MSEndMenu/WinNothing", "Beau travail, continuez comme ça !");
        kit.SetTable(std::move(table));
    }

    testing::TestServices services;
    testing::FakeTranslationSources sources;
    Localization kit;
    TranslationManager manager{kit, sources};
};

// One announcement made to one label. rebuilt tells whether the text of the term contains the
// announced name.
struct RefreshCase {
    const char* name;
    const char* announced;
    const char* term;
    bool rebuilt;
};

class TranslationRefreshTest : public TranslationUpdaterTest,
                               public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(TranslationRefreshTest, RebuildsALabelOnlyWhenItsTranslationNamesTheParameter) {
    TestLabel label(kit, GetParam().term);
    TranslationUpdater updater(label.text);
    // Binding the listener and the updater may already have delivered a text, so the test compares
    // counts before and after the announcement.
    const int before = label.builds;
    TranslationManager::TranslationParamUpdated(GetParam().announced);
    EXPECT_EQ(label.builds - before, GetParam().rebuilt ? 1 : 0);
}

// The counters and the countdown are tried with their own parameter and with a foreign one.
// Bonus/BonusRing/Owned contains {BonusRing}, so the total NB BONUS must leave it alone although
// both concern bonuses.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationRefreshTest,
    ::testing::Values(
        RefreshCase{"LivesOnLivesCounter", "NB LIFES", "TopBar/Lives", true},
        RefreshCase{"KeysOnLivesCounter", "NB KEYS", "TopBar/Lives", false},
        RefreshCase{"KeysOnKeysCounter", "NB KEYS", "TopBar/Keys", true},
        RefreshCase{"TimeOnCountdown", "REMAINING TIME", "TopBar/NextLife", true},
        RefreshCase{"LivesOnCountdown", "NB LIFES", "TopBar/NextLife", false},
        RefreshCase{"LevelOnLevelTitle", "NUM LEVEL", "ChoseLevelMenu/Title", true},
        RefreshCase{"BonusRingOnItsCount", "BonusRing", "Bonus/BonusRing/Owned", true},
        RefreshCase{"StockOnBonusRingCount", "NB BONUS", "Bonus/BonusRing/Owned", false},
        RefreshCase{"WinTitleOnFixedSentence", "WIN TITLE", "MSEndMenu/WinNothing", false},
        // A term the table lacks shows its own name, which names no parameter.
        RefreshCase{"LivesOnMissingTerm", "NB LIFES", "TopBar/Missing", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslationUpdaterTest, ARebuiltLabelShowsTheFreshValue) {
    sources.timeBeforeLife = 1h + 5min + 10s;
    TestLabel countdown(kit, "TopBar/NextLife");
    TestLabel lives(kit, "TopBar/Lives");
    TranslationUpdater countdownUpdater(countdown.text);
    TranslationUpdater livesUpdater(lives.text);
    EXPECT_EQ(countdown.shown, "Prochaine vie dans 01:05:10");

    sources.timeBeforeLife = 1h + 5min + 9s;
    // Both sources change, but only the time is announced first. The lives label was built while
    // no count existed, so it keeps its placeholder in braces until NB LIFES is announced.
    sources.lives = 2;
    TranslationManager::TranslationParamUpdated("REMAINING TIME");
    EXPECT_EQ(countdown.shown, "Prochaine vie dans 01:05:09");
    EXPECT_EQ(lives.shown, "{NB LIFES}");

    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(lives.shown, "2");
}

TEST_F(TranslationUpdaterTest, ALabelShowingAReadyMadeMessageKeepsIt) {
    TestLabel title(kit, "TopBar/Lives");
    TranslationUpdater updater(title.text);
    title.text.SetEnabled(false);
    // The message is written past the translation, straight into the shown text. If the disabled
    // text were still rebuilt, the announcement would replace the message with "1".
    title.shown = "Temps écoulé\nVous perdez une vie";
    sources.lives = 1;
    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(title.shown, "Temps écoulé\nVous perdez une vie");
}

TEST_F(TranslationUpdaterTest, ALabelSwitchedOffKeepsItsTextUntilGivenATermAgain) {
    Label label("Title");
    // No updater is created here, so the component itself has to follow the announcements.
    auto& translation = label.AddComponent<LocalizedLabel>("TopBar/Lives", kit);
    sources.lives = 1;
    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(label.Text(), "1");

    // ShowText also switches the translation off, so the drop to 0 lives does not overwrite the
    // message.
    translation.ShowText("Temps écoulé\nVous perdez une vie");
    sources.lives = 0;
    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(label.Text(), "Temps écoulé\nVous perdez une vie");

    // Setting a term switches the translation back on and builds the text at once. It shows 0, the
    // value that was announced while the label was off, and later announcements are followed
    // again.
    translation.SetTerm("TopBar/Lives");
    EXPECT_EQ(label.Text(), "0");
    sources.lives = 2;
    TranslationManager::TranslationParamUpdated("NB LIFES");
    EXPECT_EQ(label.Text(), "2");
}

TEST_F(TranslationUpdaterTest, FindsTheLocalizerOnceAndStopsListeningWhenDestroyed) {
    TestLabel label(kit, "TopBar/Keys");
    int searches = 0;
    // The first search finds nothing and the later ones find the label. A null result is not kept,
    // so the updater searches again, but a found text is. Three announcements therefore end with
    // two searches.
    auto updater = std::make_unique<TranslationUpdater>([&]() -> LocalizedText* {
        ++searches;
        return searches == 1 ? nullptr : &label.text;
    });
    // The event is shared by the whole program, so the test compares counts instead of expecting a
    // fixed number. The count is taken while the updater is alive and must fall by one when it
    // goes.
    const auto listeners = TranslationManager::OnTranslationParamUpdated.HandlerCount();

    TranslationManager::TranslationParamUpdated("NB KEYS");
    sources.keys = 3;
    TranslationManager::TranslationParamUpdated("NB KEYS");
    TranslationManager::TranslationParamUpdated("NB KEYS");
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(label.shown, "3");

    updater.reset();
    EXPECT_EQ(TranslationManager::OnTranslationParamUpdated.HandlerCount(), listeners - 1);
    // The label still exists but nothing listens for it any more, so it keeps the 3.
    sources.keys = 4;
    TranslationManager::TranslationParamUpdated("NB KEYS");
    EXPECT_EQ(label.shown, "3");
}

} // namespace
} // namespace tavik
