#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "outcomes/CadeauWinMenu.h"
#include "platform/engine/TextLayout.h"
#include "platform/i18n/TextTable.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TtfTextMeasurer.h"
#include "services/StringInfos.h"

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
    const char* where;
    float width;
    float fontSize;
    float minFontSize;
    FontFace face = TEXT_FACE;
};

constexpr Box QUESTION_CARD{"the round's question card", 938, 50, 28};
constexpr Box HINT_BANNER{"the round's hint banner", 580, 40, 20};
constexpr Box QUIZ_END_TIP{"the quiz end's tip", 820, 40, 20};
constexpr Box CLUE_END_TIP{"the clue end's tip", 820, 36, 18};
constexpr Box ALERT{"an alert", 760, 56, 28};
constexpr Box TUTORIAL{"a tutorial panel", 700, 48, 24};
constexpr Box END_TITLE{"an end screen's title", 760, 120, 40, DISPLAY_BOLD_FACE};

struct Text {
    std::string text;
    const Box* box;
};

std::vector<Text> GameTexts() {
    std::vector<Text> texts;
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
    EXPECT_TRUE(database) << error;
    if (database) {
        add(database->quizzQuestions, QUIZ_END_TIP);
        add(database->clueQuestions, CLUE_END_TIP);
    }
    const auto tutorial =
        ContentReader::ReadLevelDesign((CONTENT / LevelsLoader::FTUE_DOCUMENT).string(), error);
    EXPECT_TRUE(tutorial) << error;
    if (tutorial) {
        add(tutorial->database.quizzQuestions, TUTORIAL);
        add(tutorial->database.clueQuestions, TUTORIAL);
    }
    const TextTable french = TextTable::Load((ASSETS / "i18n" / "fr.json").string());
    EXPECT_FALSE(french.Empty());
    for (const std::string& term : french.Terms()) {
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
    texts.push_back({CadeauWinMenu::END_TUTO_TEXT, &ALERT});
    return texts;
}

std::string LineText(const TextLine& line) {
    std::string text;
    for (const PlacedRun& run : line.runs) {
        text += run.text;
    }
    return text;
}

constexpr std::array<std::string_view, 5> NEVER_FIRST = {":", ";", "?", "!", "»"};
constexpr std::string_view NEVER_LAST = "«";

TEST(FrenchLineBreaks, NoLineOfTheGameStartsWithAMarkOrEndsWithAnOpeningQuote) {
    FontLibrary fonts(FindFaceFiles(FrenchLetters()));
    const TtfTextMeasurer measurer(fonts);
    std::size_t linesEndingWithAMark = 0;
    for (const Text& text : GameTexts()) {
        const Box& box = *text.box;
        const float middle = std::round((box.fontSize + box.minFontSize) / 2);
        for (const float size : {box.fontSize, middle, box.minFontSize}) {
            const TextLayout layout =
                LayOutText(ParseMarkup(text.text), measurer, size, box.width, box.face);
            for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                const std::string line = LineText(layout.lines[i]);
                for (std::string_view mark : NEVER_FIRST) {
                    EXPECT_FALSE(line.starts_with(mark))
                        << "line " << i << " \"" << line << "\" of \"" << text.text << "\" in "
                        << box.where << " at size " << size;
                    if (i + 1 < layout.lines.size() && line.ends_with(std::string(" ") += mark)) {
                        ++linesEndingWithAMark;
                    }
                }
                EXPECT_FALSE(line.ends_with(NEVER_LAST))
                    << "line " << i << " \"" << line << "\" of \"" << text.text << "\" in "
                    << box.where << " at size " << size;
            }
        }
    }
    // The texts do wrap next to their marks, so the rule above was put to the test.
    EXPECT_GT(linesEndingWithAMark, 0u);
}

} // namespace
} // namespace tavik
