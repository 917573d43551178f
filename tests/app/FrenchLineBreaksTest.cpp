/*
 * Checks French line breaking on the game's texts: no laid-out line may begin with a mark such as
 * "?" or end with an opening quote. ExpectFrenchBreaks holds the rule, and the tests differ in
 * where their texts and boxes come from. The first test pairs texts from the content documents,
 * the French table and a few constants with boxes written here. The fixture builds the real
 * screens, advances the scene and takes the boxes from the labels themselves, first for the texts
 * they hold, then for texts written while the game runs.
 */
#include "app/LoadingScreen.h"
#include "app/MainScene.h"
#include "app/SavingProblemNotice.h"
#include "app/StartErrorText.h"
#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "home/RoueAnimationHandler.h"
#include "outcomes/CadeauWinMenu.h"
#include "outcomes/EndScreenParts.h"
#include "outcomes/MIEndMenu.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/MSEndMenu.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextLayout.h"
#include "platform/i18n/TextTable.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "services/StringInfos.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/TutorialGuide.h"
#include "tests/support/TestServices.h"
#include "tutorial/FTUEManager.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(TAVIK_SOURCE_DIR) / "assets";
const std::filesystem::path CONTENT = ASSETS / "content";

// A label box of a screen: its width, its font size and the smallest size it shrinks to (the
// text is laid out at both and between, whatever the box's height makes it choose), in the face
// its screen gives it.
struct Box {
    std::string where;
    float width;
    float fontSize;
    float minFontSize;
    FontFace face = TEXT_FACE;
};

// These figures are copies of what the screens use, so a change to a screen's label has to be
// repeated here for the first test to keep its meaning.
const Box QUESTION_CARD{"the round's question card", 938, 50, 28};
const Box HINT_BANNER{"the round's hint banner", 580, 40, 20};
const Box QUIZ_END_TIP{"the quiz end's tip", 820, 40, 20};
const Box CLUE_END_TIP{"the clue end's tip", 820, 36, 18};
const Box ALERT{"an alert", 760, 56, 28};
const Box TUTORIAL{"a tutorial panel", 700, 48, 24};
const Box END_TITLE{"an end screen's title", 760, 120, 40, DISPLAY_BOLD_FACE};

struct Text {
    std::string text;
    // Not owned: it points at one of the constants above, which live as long as the program.
    const Box* box;
};

std::vector<Text> GameTexts() {
    std::vector<Text> texts;
    // Generic, because quiz and clue questions are separate lists that share the fields read here.
    // The caller chooses the box for the tips, while the clue lines are tried in both the wide
    // card and the narrower banner.
    const auto add = [&texts](const auto& questions, const Box& tipBox) {
        for (const auto& question : questions) {
            texts.push_back({question.roundTips, &tipBox});
            for (const std::string& line : question.roundListIndices) {
                texts.push_back({line, &QUESTION_CARD});
                texts.push_back({line, &HINT_BANNER});
            }
        }
    };
    std::string error;
    const auto database =
        ContentReader::ReadDatabase((CONTENT / LevelsLoader::DATABASE_DOCUMENT).string(), error);
    // A failure is recorded without leaving the function, since GoogleTest's ASSERT macros need a
    // void return type. The `if` then skips the missing document, and the remaining texts are
    // still collected.
    EXPECT_TRUE(database) << error;
    if (database) {
        add(database->quizzQuestions, QUIZ_END_TIP);
        add(database->clueQuestions, CLUE_END_TIP);
    }
    const auto tutorial =
        ContentReader::ReadLevelDesign((CONTENT / LevelsLoader::FTUE_DOCUMENT).string(), error);
    EXPECT_TRUE(tutorial) << error;
    if (tutorial) {
        // Tutorial tips go into the tutorial panel rather than an end screen's tip box.
        add(tutorial->database.quizzQuestions, TUTORIAL);
        add(tutorial->database.clueQuestions, TUTORIAL);
    }
    const TextTable french = TextTable::Load((ASSETS / "i18n" / "fr.json").string());
    EXPECT_FALSE(french.Empty());
    for (const std::string& term : french.Terms()) {
        // Each term is tried at both widths, 760 and 700, as a break that is right in one can be
        // wrong in the other.
        texts.push_back({*french.Find(term), &ALERT});
        texts.push_back({*french.Find(term), &TUTORIAL});
    }
    // The game's own texts, beside the French texts file.
    for (const auto* titles :
         {&StringInfos::DefaultWinTitles(), &StringInfos::DefaultLooseTitles()}) {
        for (const std::string& title : *titles) {
            texts.push_back({title, &END_TITLE});
        }
    }
    texts.push_back({TutorialGuide::FINISHED_TEXT, &ALERT});
    return texts;
}

// Joins the runs of a line back into plain text. A change of style can put a mark in a run of its
// own, so looking at runs one by one would not show what the line starts or ends with.
std::string LineText(const TextLine& line) {
    std::string text;
    for (const PlacedRun& run : line.runs) {
        text += run.text;
    }
    return text;
}

// Strings rather than characters, because "»" and "«" each take two bytes in UTF-8.
constexpr std::array<std::string_view, 5> NEVER_FIRST = {":", ";", "?", "!", "»"};
constexpr std::string_view NEVER_LAST = "«";

// Lays `text` out in `box` at its largest and smallest font sizes and between (a shrinking label
// picks its size by its height) and fails on any line that starts with a mark or ends with an
// opening quote; a text that itself begins with a mark (the secret word's "? ? ?") is no break.
// Returns how many lines, not the last, end with a mark after a space.
std::size_t ExpectFrenchBreaks(const TextMeasurer& measurer, const std::string& text,
                               const Box& box) {
    std::size_t linesEndingWithAMark = 0;
    // For the question card, sizes 50 and 28 give 39 in the middle. When a box has equal largest
    // and smallest sizes, all three passes are the same, and the returned count is three times
    // that of a single layout.
    const float middle = std::round((box.fontSize + box.minFontSize) / 2);
    for (const float size : {box.fontSize, middle, box.minFontSize}) {
        const TextLayout layout =
            LayOutText(ParseMarkup(text), measurer, size, box.width, box.face);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const std::string line = LineText(layout.lines[i]);
            for (std::string_view mark : NEVER_FIRST) {
                EXPECT_FALSE(line.starts_with(mark) && !(i == 0 && text.starts_with(mark)))
                    << "line " << i << " \"" << line << "\" of \"" << text << "\" in " << box.where
                    << " at size " << size;
                // Counts the places where the rule mattered: in "Prêt ? Oui" broken after the
                // mark, the first line ends with " ?" and adds one. The last line is left out,
                // because its end is the end of the text and not a wrap.
                if (i + 1 < layout.lines.size() && line.ends_with(std::string(" ") += mark)) {
                    ++linesEndingWithAMark;
                }
            }
            // Unlike the check on the first mark, this one has no exemption: even a last line may
            // not end with the opening quote.
            EXPECT_FALSE(line.ends_with(NEVER_LAST))
                << "line " << i << " \"" << line << "\" of \"" << text << "\" in " << box.where
                << " at size " << size;
        }
    }
    return linesEndingWithAMark;
}

TEST(FrenchLineBreaks, NoLineOfTheGameStartsWithAMarkOrEndsWithAnOpeningQuote) {
    FontLibrary fonts(FindFaceFiles(FrenchLetters()));
    const TtfTextMeasurer measurer(fonts);
    std::size_t linesEndingWithAMark = 0;
    for (const Text& text : GameTexts()) {
        linesEndingWithAMark += ExpectFrenchBreaks(measurer, text.text, *text.box);
    }
    // The texts do wrap next to their marks, so the rule above was put to the test.
    EXPECT_GT(linesEndingWithAMark, 0u);
}

// Every label of the loading screen and of the main scene's screens, overlays and alerts as they
// are built, in its own box and face; then the texts the code writes into labels while the game
// runs, each in the label that shows it.
class SceneLineBreaksTest : public ::testing::Test {
public:
    SceneLineBreaksTest() {
        // Set before the main scene is created, so that its construction and first frames already
        // find the tutorial finished.
        PlayerManager::HasEndedTuto(true);
        // The scene's root takes ownership; `main` merely points into the tree and must not be
        // used once the scene is gone.
        main = &scene.Root().AdoptChild(
            std::make_unique<MainScene>(ASSETS, CONTENT.string(), scene.ScreenSize()));
        // The two callbacks are inert: one does nothing and the other answers false.
        loadingscreen::Build(
            scene.Root(), scene.ScreenSize(), [] {}, [] { return false; });
        // Work that components leave to their step, as UpdateAnchorEditor does with its anchors,
        // happens when the scene advances. Label widths read before that could be the ones from
        // before the layout.
        for (int frame = 0; frame < 3; ++frame) {
            scene.Advance(1.0 / 60);
        }
    }

    // The box of a label as the screens lay it out.
    static Box BoxOf(const Label& label, std::string where) {
        // A label that resizes freely does not wrap, which a width of 0 expresses here. A label
        // that does not shrink gets its font size as the minimum too, so a size of 48 is laid out
        // at 48 in all three passes.
        const bool wraps = label.Overflow() != LabelOverflow::ResizeFreely;
        const bool shrinks = label.Overflow() == LabelOverflow::ShrinkContent;
        return {std::move(where), wraps ? label.Width() : 0, label.FontSize(),
                shrinks ? label.MinFontSize() : label.FontSize(), label.Face()};
    }

    // Visits a node before its children and builds the path on the way down, so a failure message
    // can say which label broke. The walk does not test whether a node is active, so being hidden
    // is no reason for it to pass over a panel.
    static void CollectLabels(const Node& node, const std::string& path,
                              std::vector<std::pair<const Label*, std::string>>& labels) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            labels.emplace_back(label, path);
        }
        for (const Node* child : node.Children()) {
            CollectLabels(*child, path + "/" + child->Name(), labels);
        }
    }

    // Paths start below the main scene's UI root, without a leading slash, unlike those
    // CollectLabels builds. A wrong path is recorded as a failure, and the zero box returned in
    // its place lets the caller go on to its other texts without following a null pointer.
    Box LabelBox(const std::string& path) {
        const auto* label = main->UIRoot().FindAs<Label>(path);
        EXPECT_NE(label, nullptr) << path;
        return label == nullptr ? Box{path, 0, 0, 0} : BoxOf(*label, path);
    }

    // The order of these members counts: the scene is built from the clock in `services`, and the
    // measurer from `fonts`. Members are destroyed in reverse, so each goes before what it was
    // built from.
    testing::TestServices services;
    Scene scene{services.gameClock};
    MainScene* main = nullptr;
    FontLibrary fonts{FindFaceFiles(FrenchLetters())};
    TtfTextMeasurer measurer{fonts};
};

TEST_F(SceneLineBreaksTest, NoLabelAsTheScreensAreBuiltBreaksBeforeAMark) {
    std::vector<std::pair<const Label*, std::string>> labels;
    // Starts at the scene's root rather than the main scene, so the loading screen's labels are
    // included.
    CollectLabels(scene.Root(), "", labels);
    std::size_t texts = 0;
    for (const auto& [label, path] : labels) {
        // Empty labels are skipped and not counted, so the total below stands for texts that were
        // really laid out.
        if (!label->Text().empty()) {
            ExpectFrenchBreaks(measurer, label->Text(), BoxOf(*label, path));
            ++texts;
        }
    }
    // The walk reached the screens and the tutorial's panels, not an empty scene.
    const auto shows = [&labels](std::string_view text) {
        // Compares the whole text of a label, so a caption that is merely part of a longer one
        // does not count.
        return std::any_of(labels.begin(), labels.end(),
                           [text](const auto& entry) { return entry.first->Text() == text; });
    };
    EXPECT_TRUE(shows(GameplayMenu::ANSWER_LABEL_CLOSED));
    EXPECT_TRUE(shows(CadeauWinMenu::TAP_HINT));
    EXPECT_TRUE(shows("Votre jauge de points"));
    // A lower bound, not an exact count: labels can be added or removed freely as long as more
    // than a hundred still hold text.
    EXPECT_GT(texts, 100u);
}

TEST_F(SceneLineBreaksTest, NoTextTheCodeWritesBreaksBeforeAMarkInTheLabelShowingIt) {
    const std::string shiny = "AlertManager/AlertShiny/AlertContentShinyLabel";
    const std::string shortage = "AlertManager/AlertShortage/AlertContentShortageLabel";
    const std::string alert = "AlertManager/Alert/AlertContentLabel";
    const std::string quizNext = "MQEndMenu/ButtonPanel/ButtonNextWord/Label";
    const std::string quizLossTitle = "MQEndMenu/LooseObject/MiddlePanel/LabelContainer/Label";
    const std::string clueNext = "MIEndMenu/ButtonPanel/ButtonNextWord/Label";
    const std::string clueLossTitle = "MIEndMenu/LooseObject/MiddlePanel/LabelContainer/Label";
    const std::string wheelResult = "MainMenu/RoueChancePanel/RoueAnimationHandler/CongratsLabel";
    // A path has no spaces, so the messages below carry it as one long word among ordinary ones.
    const std::string folder = "/home/camille/.local/share/tavik";
    // Pairs of a text and the path of the label that shows it. A text appears again when another
    // label shows it too, as with the loss reasons on the quiz and clue screens, because each
    // label brings its own width and sizes. Renaming a node on one of these paths makes LabelBox
    // fail.
    const std::vector<std::pair<std::string, std::string>> written = {
        {MQEndMenu::ENOUGH_KEYS_NOTICE, shiny},
        {endscreen::VideoRewardText("vie"), shiny},
        {endscreen::VideoRewardText("clé"), shiny},
        {MIEndMenu::LevelUnlockedText(2), shiny},
        {MIEndMenu::LevelUnlockedText(100), shiny},
        {TutorialGuide::FINISHED_TEXT, shiny},
        {GamePlayBonusManager::BONUS_WON, shiny},
        {MQEndMenu::NO_LIFE_NEXT_QUIZZ, shortage},
        {MIEndMenu::NO_LIFE_CLUE, shortage},
        {MIEndMenu::NO_KEY_CLUE, shortage},
        {MIEndMenu::NO_LIFE_SECRET, shortage},
        {CadeauWinMenu::NO_KEY_TEXT, shortage},
        {GamePlayBonusManager::NO_BONUS_LEFT, shortage},
        {CadeauWinMenu::KEY_VIDEO_LABEL,
         "AlertManager/AlertShortage/ShortageAnswerMode/ButtonVideo/Label"},
        {CadeauWinMenu::BACK_TO_MAIN_MENU,
         "AlertManager/AlertShortage/ShortageAnswerMode/ButtonClose/Label"},
        {FTUEManager::LEAVE_QUESTION, alert},
        {SavingProblemNotice::Text({StorageProblem::Cause::ReadOnly, folder, ""}), alert},
        {SavingProblemNotice::Text({StorageProblem::Cause::NoAccess, folder, ""}), alert},
        {SavingProblemNotice::Text({StorageProblem::Cause::DiskFull, folder, ""}), alert},
        {SavingProblemNotice::Text({StorageProblem::Cause::Other, folder, "Input/output error"}),
         alert},
        // Shown in the system's message box, which has no box of ours: the alert's stands in.
        {StartErrorText(folder, true, ""), alert},
        {StartErrorText(folder, false, "the folder belongs to another user"), alert},
        {MQEndMenu::OPEN_GIFT, quizNext},
        {MQEndMenu::BACK_TO_LEVELS, quizNext},
        {MQEndMenu::NEXT_WORD, quizNext},
        {MQEndMenu::RESTART, quizNext},
        {MQEndMenu::GO_TO_CLUES, quizNext},
        {GameplayMenu::QUIT_REASON, quizLossTitle},
        {GameplayMenu::LEFT_APP_REASON, quizLossTitle},
        {GamePlayRewardsManager::TIME_OUT_REASON, quizLossTitle},
        {GamePlayRewardsManager::TIME_OUT_REASON_TUTORIAL, quizLossTitle},
        {GamePlayRewardsManager::EXHAUSTED_REASON, quizLossTitle},
        {GamePlayRewardsManager::EXHAUSTED_REASON_TUTORIAL, quizLossTitle},
        {GameplayMenu::QUIT_REASON, clueLossTitle},
        {GamePlayRewardsManager::TIME_OUT_REASON, clueLossTitle},
        {GamePlayRewardsManager::EXHAUSTED_REASON, clueLossTitle},
        {MIEndMenu::OPEN_GIFT, clueNext},
        {MIEndMenu::BACK_TO_LEVELS, clueNext},
        {MIEndMenu::NEXT_CLUE_WITH_KEY, clueNext},
        {MIEndMenu::NEXT_CLUE, clueNext},
        {MIEndMenu::END_TUTORIAL, clueNext},
        {MIEndMenu::SECRET_CLOSED, "MIEndMenu/SecretWord/ButtonSecretAnswer/Label"},
        {MIEndMenu::SECRET_OPEN, "MIEndMenu/SecretWord/ButtonSecretAnswer/Label"},
        {std::string("2") + MIEndMenu::MISSING_WORD,
         "MIEndMenu/WinObject/MiddlePanel/Background/Word0"},
        {MSEndMenu::OPEN_GIFT, "MSEndMenu/WinObject/Bot/ButtonPanel/ButtonNext/Label"},
        {MSEndMenu::END_TUTORIAL, "MSEndMenu/WinObject/Bot/ButtonPanel/ButtonNext/Label"},
        {MSEndMenu::BACK_TO_MENU, "MSEndMenu/WinObject/Bot/ButtonPanel/ButtonNext/Label"},
        {GameplayMenu::ANSWER_LABEL_OPEN, "GameplayMenu/AnswerQuizzButton/Label"},
        {RoueAnimationHandler::WON_TEXT, wheelResult},
        {RoueAnimationHandler::LOST_TEXT, wheelResult},
    };
    for (const auto& [text, label] : written) {
        // The text is never set on the label; just the label's box and face are used, so entries
        // sharing a label do not affect each other.
        ExpectFrenchBreaks(measurer, text, LabelBox(label));
    }
    // The question card is laid out by the round's grid once a round starts.
    ExpectFrenchBreaks(measurer, GameplayMenu::NO_QUESTION_TEXT, QUESTION_CARD);
}

} // namespace
} // namespace tavik
