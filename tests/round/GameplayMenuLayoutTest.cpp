/*
 * Sets up the round screen in one window size and round state per case, then checks that its
 * controls stay visible and apart. The fixture's constructor does the driving: it gives the device
 * its size, rebuilds the grid, starts a quiz or clue round with a long hint showing, and opens the
 * keyboard if the case asks for it. The tests then measure the settled screen, through world
 * bounds, the draw list or a bonus's flying cost.
 */
#include "platform/device/DesktopDeviceInfo.h"
#include "round/HintAnimationHandler.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/GridAccess.h"
#include "tests/round/RoundScreenFixture.h"
#include "tests/shell/FeedbackOverCaptions.h"

#include <ostream>

namespace tavik {
namespace {

using testing::RoundTestContent;

// The order matters: PrintTo uses the value as an index into its list of names, so a new state
// needs its text at the same place there.
enum class Round { QuizKeyboardClosed, QuizKeyboardOpen, Clue };

// The first two numbers and the round are inputs. The rows are an expectation, compared with the
// rebuilt grid and never written to it.
struct WindowCase {
    int width;
    int height;
    int rows;
    Round round;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside
// WindowCase; it gives failures a readable case.
void PrintTo(const WindowCase& c, std::ostream* out) {
    constexpr const char* rounds[] = {"quiz, keyboard closed", "quiz, keyboard open", "clue"};
    *out << c.width << "x" << c.height << ", " << rounds[static_cast<int>(c.round)];
}

// The round screen on a device of the window's size, as the game describes its window (a
// tablet's shape gets the grid's tablet rows), in the round and keyboard state of the case.
class GameplayMenuLayoutTest : public testing::RoundScreenFixture,
                               public ::testing::WithParamInterface<WindowCase> {
protected:
    GameplayMenuLayoutTest() {
        const WindowCase& c = GetParam();
        services.device.widthPixels = c.width;
        services.device.heightPixels = c.height;
        services.device.dpi = DesktopDeviceInfo::DotsPerInchAsDevice(c.width, c.height);
        // The screen exists before this constructor body runs, so the grid must be rebuilt once
        // the device has its new size and density.
        gridaccess::Rebuild(*round->gridManager);
        Frames(1);
        // EXPECT rather than ASSERT, as a fatal assertion returns and cannot be used in a
        // constructor.
        EXPECT_EQ(gridaccess::Rows(*round->gridManager), c.rows);

        // A hint as long as the content's longest: the banner at its widest.
        const std::string longHint =
            "Ses défenses en ivoire, qui poussent toute sa vie, lui servent à creuser, à soulever "
            "et à se défendre.";
        // A clue round is started by index, without choosing its question, so the long hint goes
        // into each clue question.
        if (c.round == Round::Clue) {
            LevelsLoader::LD->clueCategories[0].roundBonusesType = {1, 4, 5};
            for (ClueQuestion& clue : LevelsLoader::LD->database.clueQuestions) {
                clue.roundListIndices[0] = longHint;
            }
            StartClueRound(0);
        } else {
            QuizzQuestion question =
                RoundTestContent::Question(1001, "ÉLÉPHANT", {"É", "LÉ", "PHANT"});
            question.roundListIndices[1] = longHint;
            StartQuizzRound(1, question);
            round->DisplayClue();
        }
        if (c.round == Round::QuizKeyboardOpen) {
            Tap(*round->answerQuizzButton);
        }
        // Gives the banner and the keyboard time to settle, since the tests measure their final
        // places.
        Seconds(1);
        EXPECT_EQ(round->isOpen, c.round == Round::QuizKeyboardOpen);
    }

    // The result of the lookup is dereferenced at once, so the path must exist in the screen.
    Rect Bounds(const char* path) const { return round->FindAs<Widget>(path)->WorldBounds(); }
};

TEST_P(GameplayMenuLayoutTest, TheCloseButtonKeepsItsSizeOnScreenAndClearOfItsNeighbours) {
    const Rect close = round->closeMenuButton->WorldBounds();
    EXPECT_GE(close.height, 120);
    EXPECT_GE(close.width, 120);
    // The intersection equals the button only when the button lies wholly inside the screen.
    EXPECT_EQ(Rect::Intersection(close, round->WorldBounds()), close) << "cut by the screen";
    for (const char* neighbour : {"QuestionCard", "HintBanner", "KeyboardPanel", "Title"}) {
        if (round->FindAs<Widget>(neighbour)->ActiveSelf()) {
            EXPECT_TRUE(Rect::Intersection(close, Bounds(neighbour)).IsEmpty()) << neighbour;
        }
    }
}

TEST_P(GameplayMenuLayoutTest, TheHintBannerEndsWithinTheScreen) {
    const Rect banner = Bounds("HintBanner/Background");
    // Without a minimum width, a banner still folded up would pass the check below.
    ASSERT_GT(banner.width, 600);
    EXPECT_EQ(Rect::Intersection(banner, round->WorldBounds()), banner);
}

TEST_P(GameplayMenuLayoutTest, OnlyTheOpenKeyboardShowsOnScreenOrInATallWindowsBars) {
    const bool open = GetParam().round == Round::QuizKeyboardOpen;
    const Node* backdrop = round->FindAs<Widget>("KeyboardPanel/Background");
    const float screenBottom = scene.ScreenSize().y;
    // Counts the backdrop's draw commands, so that the open case cannot pass merely because
    // nothing was drawn. A closed keyboard may draw none.
    int drawn = 0;
    for (const DrawCommand& command : scene.BuildDrawList()) {
        if (command.node != backdrop) {
            continue;
        }
        ++drawn;
        EXPECT_EQ(command.fillsLetterbox, open);
        if (!open) {
            // The draw list's y grows downwards: a rectangle starting at the screen's height or
            // beyond is below the visible part.
            EXPECT_GE(command.rect.MinY(), screenBottom) << "a band of it shows on screen";
        }
    }
    if (open) {
        EXPECT_GT(drawn, 0);
    }
}

TEST_P(GameplayMenuLayoutTest, TheCostOfABonusNeverCoversAButtonsCaption) {
    int shown = 0;
    for (GamePlayBonusManager* bonus : round->bonuses) {
        if (!bonus->Owner().ActiveInHierarchy()) {
            continue;
        }
        ++shown;
        // The callback advances one frame at a time, so captions are compared with the cost along
        // its flight and not just at its end.
        const std::set<std::string> covered = testing::CaptionsCoveredInFlight(
            scene.Root(), *bonus->ConsumeFeedback, "BonusRing", [this] { Frames(1); });
        EXPECT_TRUE(covered.empty())
            << bonus->Owner().Name() << " covers " << ::testing::PrintToString(covered);
    }
    // Fails if no bonus button was active, when the loop would have checked nothing.
    EXPECT_GT(shown, 0);
}

// 540x960 has the 9:16 shape of 1080x1920 at half the size and keeps its 11 rows, while the 3:4
// window of 1536x2048 gets 10.
INSTANTIATE_TEST_SUITE_P(Windows, GameplayMenuLayoutTest,
                         ::testing::Values(WindowCase{1080, 1920, 11, Round::QuizKeyboardClosed},
                                           WindowCase{1080, 1920, 11, Round::QuizKeyboardOpen},
                                           WindowCase{1080, 1920, 11, Round::Clue},
                                           WindowCase{1080, 2400, 11, Round::QuizKeyboardClosed},
                                           WindowCase{1080, 2400, 11, Round::QuizKeyboardOpen},
                                           WindowCase{1536, 2048, 10, Round::QuizKeyboardClosed},
                                           WindowCase{1536, 2048, 10, Round::QuizKeyboardOpen},
                                           WindowCase{1536, 2048, 10, Round::Clue},
                                           WindowCase{540, 960, 11, Round::QuizKeyboardClosed},
                                           WindowCase{540, 960, 11, Round::QuizKeyboardOpen}));

} // namespace
} // namespace tavik
