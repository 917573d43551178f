/*
 * Cuts French sentences at the places where a line may end and compares the pieces with the
 * expected ones. Spaces stay with the piece before the break, so joining the pieces gives back the
 * text, apart from the marks for mandatory breaks.
 */
#include "platform/engine/LineBreaks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// The text cut at every place a line may end; a mandatory break is marked with '|'.
std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An offset is where the next piece starts. Nothing is added after the loop, so the last piece
    // appears only if a break is reported at the end of the text; empty text likewise needs one
    // break, at 0.
    for (const LineBreak& at : FindLineBreaks(text)) {
        pieces.emplace_back(text.substr(start, at.offset - start));
        if (at.mandatory) {
            pieces.back() += '|';
        }
        start = at.offset;
    }
    return pieces;
}

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<std::string> pieces;
};

class LineBreaksTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaksTest, BreaksWhereFrenchAllows) {
    EXPECT_EQ(Pieces(GetParam().text), GetParam().pieces);
}

// An ordinary space allows no break before a colon, question mark or closing guillemet, nor after
// an opening one: "« pays " stays whole. A no-break space never ends a piece. The newline belongs
// to the line it ends, hence "perdez\n|".
INSTANTIATE_TEST_SUITE_P(
    French, LineBreaksTest,
    ::testing::Values(BreakCase{"ColonStaysWithItsWord",
                                "Une brigade : une troupe",
                                {"Une ", "brigade : ", "une ", "troupe"}},
                      BreakCase{"MarksAfterASpace",
                                "Vrai ! Faux ? Oui ; non",
                                {"Vrai ! ", "Faux ? ", "Oui ; ", "non"}},
                      BreakCase{"GuillemetsHoldTheirWords",
                                "le « pays du Soleil » ?",
                                {"le ", "« pays ", "du ", "Soleil » ?"}},
                      BreakCase{"SeveralSpacesBeforeAMark", "mot  : fin", {"mot  : ", "fin"}},
                      BreakCase{"NoBreakSpacesAreKept",
                                "mot\u00A0: «\u00A0fin\u00A0»",
                                {"mot\u00A0: ", "«\u00A0fin\u00A0»"}},
                      BreakCase{"ApostrophesJoin", "l'arbre d’Hector", {"l'arbre ", "d’Hector"}},
                      BreakCase{"AfterAHyphen", "peut-être", {"peut-", "être"}},
                      BreakCase{"MarkWithoutSpace", "Déjà collé?", {"Déjà ", "collé?"}},
                      BreakCase{"LineBreakIsMandatory",
                                "Vous perdez\nune vie",
                                {"Vous ", "perdez\n|", "une ", "vie"}},
                      BreakCase{"Empty", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavik
