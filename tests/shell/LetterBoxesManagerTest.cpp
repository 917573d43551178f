/*
 * Checks the row of letter boxes that stands for an answer: its layout, the letter bonus, the
 * saved secret word and the shrinking of the row. CreateLettersCases builds the boxes, Reveal
 * opens one letter at a time, and Init clears the row before the next word. What shows depends on
 * static state in LevelsLoader, which the fixture sets up before each test and partly resets after
 * it. The tests read the result both from the box records and from the box objects on screen.
 */
#include "shell/LetterBoxesManager.h"

#include "content/LevelsLoader.h"
#include "platform/engine/Engine.h"
#include "progression/PlayerManager.h"
#include "shell/AnswerBox.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class LetterBoxesManagerTest : public ::testing::Test {
protected:
    LetterBoxesManagerTest() {
        PlayerManager::HasEndedTuto(true);
        // Collects the names of the bonuses that the manager switches off. The event is static, so
        // the destructor removes this subscription before the fixture goes.
        LetterBoxesManager::OnDisableBonus.Add(
            this, [this](const std::string& name) { disabled.push_back(name); });
        UseQuizz(true);
    }
    ~LetterBoxesManagerTest() override {
        LetterBoxesManager::OnDisableBonus.Remove(this);
        // The pattern is static too and would otherwise carry over into the next test.
        LevelsLoader::CurrentRoundPattern = {};
    }

    // Sets whether the pattern gives away the number of letters. The current pattern is built
    // again from the changed category, so this must run before the boxes are created.
    void UseQuizz(bool letterNumber) {
        quizzPattern.quizzLetterNumber = letterNumber;
        LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(quizzPattern);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(1.0 / 60);
        }
    }

    // The index must be that of an existing box: at() throws beyond the row.
    AnswerBox& BoxAt(std::size_t i) const { return *manager.boxObjects.at(i).Get(); }

    // The letter each box shows, "_" for none.
    std::vector<std::string> ShownLetters() const {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < manager.boxes.size(); ++i) {
            const AnswerBox& box = BoxAt(i);
            shown.push_back(
                box.ActiveSelf() && box.TextLabel()->ActiveSelf() ? box.TextLabel()->Text() : "_");
        }
        return shown;
    }
    std::size_t Unshown() const {
        const auto shown = ShownLetters();
        return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), "_"));
    }

    testing::TestServices services;
    LevelsLoader loader;
    QuizzCategory quizzPattern;
    Scene scene{services.gameClock};
    LetterBoxesManager& manager = scene.Root().AddChild<LetterBoxesManager>("AnswerLetters");
    std::vector<std::string> disabled;
};

TEST_F(LetterBoxesManagerTest, OneCentredBoxPerCharacter) {
    struct Case {
        std::string answer;
        std::vector<std::string> letters;
    };
    const std::vector<Case> cases{
        {"ÉLÉPHANT", {"É", "L", "É", "P", "H", "A", "N", "T"}},
        {"CŒUR", {"C", "Œ", "U", "R"}},
        {"PHOTOSYNTHÈSE", {"P", "H", "O", "T", "O", "S", "Y", "N", "T", "H", "È", "S", "E"}},
        {"A", {"A"}},
        {"", {}},
    };
    // The distance between the centres of two neighbouring boxes.
    const float pitch = manager.boxTemplate.width + manager.offsetBetweenCases;
    for (const Case& c : cases) {
        manager.Init();
        manager.CreateLettersCases(c.answer);
        // One box per character and not per byte: the Œ of CŒUR takes two bytes in UTF-8 but a
        // single box. An empty answer gives an empty row.
        ASSERT_EQ(manager.boxes.size(), c.letters.size()) << c.answer;
        const float n = static_cast<float>(c.letters.size());
        for (std::size_t i = 0; i < c.letters.size(); ++i) {
            EXPECT_EQ(manager.boxes[i].Letter, c.letters[i]);
            EXPECT_EQ(manager.boxes[i].Index, static_cast<int>(i));
            // A new box starts with its letter unrevealed, although the label already holds the
            // text.
            EXPECT_FALSE(manager.boxes[i].Enabled);
            EXPECT_EQ(BoxAt(i).TextLabel()->Text(), c.letters[i]);
            // The row is centred on 0: four boxes stand at -1.5, -0.5, 0.5 and 1.5 pitches, and a
            // single one at 0.
            EXPECT_FLOAT_EQ(BoxAt(i).LocalPosition().x,
                            pitch * (static_cast<float>(i) - (n - 1) / 2));
        }
        EXPECT_EQ(manager.currentAnswer, c.answer);
        Frames(1); // the previous row goes at the end of the frame
        EXPECT_EQ(manager.ChildCount(), c.letters.size());
    }
}

TEST_F(LetterBoxesManagerTest, FramesShowAtOnceOnlyWhenThePatternCountsTheLetters) {
    for (const bool letterNumber : {true, false}) {
        UseQuizz(letterNumber);
        manager.Init();
        manager.CreateLettersCases("SABLE");
        for (std::size_t i = 0; i < manager.boxes.size(); ++i) {
            // The pattern decides only about the frames. Letters and asterisks start hidden in
            // both cases.
            EXPECT_EQ(BoxAt(i).ActiveSelf(), letterNumber);
            EXPECT_FALSE(BoxAt(i).TextLabel()->ActiveSelf());
            EXPECT_FALSE(BoxAt(i).Asterisk()->ActiveSelf());
        }
    }
}

TEST_F(LetterBoxesManagerTest, TheLetterBonusRevealsOneLetterAtATimeAndSwitchesItselfOff) {
    UseQuizz(false);
    // Each use opens one box, even when its letter occurs twice: ÉTÉ takes three uses, not two.
    manager.CreateLettersCases("ÉTÉ");
    EXPECT_EQ(Unshown(), 3u);
    ASSERT_TRUE(manager.Reveal());
    // The first use shows every frame and one letter.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(BoxAt(i).ActiveSelf());
    }
    EXPECT_EQ(Unshown(), 2u);
    ASSERT_TRUE(manager.Reveal());
    EXPECT_TRUE(disabled.empty()) << "the second-to-last letter leaves the bonus on";
    ASSERT_TRUE(manager.Reveal());
    // The event comes with the use that opens the last letter. A further use returns false and
    // does not raise it again.
    EXPECT_EQ(disabled, std::vector<std::string>{"BonusLetter"});
    EXPECT_EQ(ShownLetters(), (std::vector<std::string>{"É", "T", "É"}));
    EXPECT_FALSE(manager.Reveal());
    EXPECT_EQ(disabled.size(), 1u);
}

TEST_F(LetterBoxesManagerTest, SecretWordLettersWonAreKeptAndShownAgain) {
    // Two levels: a one-level record would be taken for the tutorial's.
    ProgressionDatas record;
    for (const int numSequence : {3, 4}) {
        SequenceDatas level;
        level.numSequence = numSequence;
        record.sequencesDatas.push_back(level);
    }
    LevelsLoader::ProgressionSave(record);
    // Picks the second record as the current level, the one in which the won letters are looked
    // for below.
    LevelsLoader::CurrentSequence.numSequence = 4;
    const ClueCategory cluePattern;
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(cluePattern);
    // This type makes the row a secret word, whose boxes are saved with the level.
    manager.type = BoxType::End;

    manager.CreateLettersCases("FORÊT");
    ASSERT_TRUE(manager.Reveal());
    ASSERT_TRUE(manager.Reveal());
    const std::vector<std::string> won = ShownLetters();
    const SequenceDatas* level = LevelsLoader::ProgressionSave()->FindSequenceSaveDatas(4);
    ASSERT_NE(level, nullptr);
    const auto& saved = level->secretWordBoxesSave;
    ASSERT_EQ(saved.size(), 5u);
    // The save holds the whole row, hidden boxes included, and matches the manager's records after
    // each letter won so far.
    EXPECT_EQ(saved, manager.boxes);

    manager.Init();
    // Creating the same word again brings back the two letters won, in the same boxes, with three
    // still hidden.
    manager.CreateLettersCases("FORÊT");
    EXPECT_EQ(ShownLetters(), won);
    for (std::size_t i = 0; i < manager.boxes.size(); ++i) {
        EXPECT_TRUE(BoxAt(i).ActiveSelf()) << "every frame shows";
        EXPECT_EQ(manager.boxes[i].Enabled, won[i] != "_");
    }
}

TEST_F(LetterBoxesManagerTest, TheRowShrinksTowardsItsCentreAndBack) {
    manager.CreateLettersCases("SABLE");
    Frames(1);
    std::vector<float> xs;
    for (std::size_t i = 0; i < 5; ++i) {
        xs.push_back(BoxAt(i).LocalPosition().x);
    }
    manager.ShrinkBoxes(0.6f);
    Frames(9); // 0.15 s: half-way
    EXPECT_GT(BoxAt(0).LocalScale().x, 0.6f);
    EXPECT_LT(BoxAt(0).LocalScale().x, 1.0f);
    // 21 frames in all, or 0.35 s, by which time the shrinking is over.
    Frames(12);
    for (std::size_t i = 0; i < 5; ++i) {
        // Places scale along with the boxes: the first one goes from -2 pitches to -1.2, so the
        // row closes up around its centre.
        EXPECT_NEAR(BoxAt(i).LocalPosition().x, xs[i] * 0.6f, 1e-3f);
        EXPECT_EQ(BoxAt(i).LocalScale(), (Vec2{0.6f, 0.6f}));
    }
    manager.UnShrinkBoxes();
    Frames(21);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(BoxAt(i).LocalPosition().x, xs[i], 1e-3f);
        EXPECT_EQ(BoxAt(i).LocalScale(), (Vec2{1, 1}));
    }
    manager.ShrinkBoxes(0.5f);
    Frames(5);
    // Called 5 frames into the shrinking. Only 5 more follow, so the row must return at once, and
    // no animation may go on pulling it in.
    manager.ResetBoxes();
    Frames(5);
    EXPECT_NEAR(BoxAt(0).LocalPosition().x, xs[0], 1e-3f);
    EXPECT_EQ(BoxAt(0).LocalScale(), (Vec2{1, 1}));
}

TEST_F(LetterBoxesManagerTest, TheManagerEnabledLastIsTheInstance) {
    EXPECT_EQ(LetterBoxesManager::instance, &manager);
    // Adding a manager enables it, which makes it the instance. Switching the first one off and on
    // again enables it last and gives it the place back.
    auto& other = scene.Root().AddChild<LetterBoxesManager>("Other");
    EXPECT_EQ(LetterBoxesManager::instance, &other);
    manager.SetActive(false);
    manager.SetActive(true);
    EXPECT_EQ(LetterBoxesManager::instance, &manager);
}

} // namespace
} // namespace tavik
