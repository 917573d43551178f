/*
 * Checks how the rules screen turns a round's type and index into a pattern, and that pattern into
 * a variant, a layout, a goal text and a reward text, then how the screen moves on or back.
 * RulesContent supplies one round per kind of pattern, and the fixture opens the screen through
 * the navigation with those two parameters. The screen publishes its result in static members of
 * LevelsLoader, and both these and the shown texts can survive from one opening to the next, which
 * several tests rely on. Time passes only when a test steps it, so the waits decide which moves
 * have happened.
 */
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/Tools.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "tests/levels/LevelsWorld.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::LevelsContent;
using testing::LevelsWorld;

// Level 0: quiz rounds without and with a timer; clue rounds of every variation, without and
// with a timer, then one of a variation the game does not know. Each pattern has its own reward.
LevelDesign RulesContent() {
    LevelDesign content = LevelsContent(2);
    // The lists from LevelsContent already hold patterns and a reward with id 1. They are emptied
    // so that the ids below stay unique.
    content.quizzCategories.clear();
    content.clueCategories.clear();
    content.rewards.clear();
    for (const auto& [id, timer] : {std::pair{1, false}, std::pair{2, true}}) {
        QuizzCategory quizz;
        quizz.id = id;
        quizz.roundUseTimer = timer;
        quizz.rewardId = id;
        content.quizzCategories.push_back(quizz);
    }
    // Clue ids follow the order of the two loops: 11 to 13 without a timer, 14 to 16 with one. As
    // the level lists them in the same order, clue round i has pattern 11 + i; round 4, for
    // example, is pattern 15, timed with MORE_RINGS.
    int id = 11;
    for (const bool timer : {false, true}) {
        for (const char* variation : {"NORMAL", "MORE_RINGS", "EMPTY_RINGS"}) {
            ClueCategory clue;
            clue.id = id++;
            clue.roundUseTimer = timer;
            clue.variationName = variation;
            clue.rewardId = 1;
            content.clueCategories.push_back(clue);
        }
    }
    ClueCategory unknown;
    unknown.id = 17;
    unknown.variationName = "BLURRY";
    unknown.rewardId = 3;
    content.clueCategories.push_back(unknown);
    // Reward pattern 1 has two steps, so a test can tell the first step from a later one. Pattern
    // 3 uses a step name the rules screen does not know.
    content.rewards = {{1, {{1, "2key", 0, 0, 0, 0}, {2, "1key", 0, 0, 0, 0}}},
                       {2, {{3, "bonus", 0, 0, 0, 0}}},
                       {3, {{4, "gift", 0, 0, 0, 0}}}};
    content.sequences[0].quizzList = {1, 2};
    content.sequences[0].clueList = {11, 12, 13, 14, 15, 16, 17};
    return content;
}

class RulesMenuTest : public ::testing::Test {
protected:
    // The tests go straight to the rules screen, so the current level is set here instead of by
    // opening the level screen. The world member is built first, which is what makes the content
    // available.
    RulesMenuTest() { LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[0]; }

    // Opens the rules screen as a round entry of the level screen does.
    void Open(RoundType type, int index) {
        world.navigation.GoToNextMenu(
            menus::RULES_MENU, Side::TOP,
            ParameterTable{{params::INDEX, index}, {params::ROUND_TYPE, type}});
        // 36 frames: longer than the 0.45 second slide, so the screen has arrived, and shorter
        // than the delay after which it moves on to the round.
        world.Wait(0.6);
    }
    // Goes to the level screen and waits for the switch to end, so that the next Open does not
    // fall into a running move. The rules screen object stays the same, with what it last showed.
    void Leave() {
        world.navigation.GoToNextMenu(menus::CHOSE_LEVEL_MENU, Side::BOTTOM,
                                      ParameterTable{{params::NEED_TO_REBUILD_RING, false}});
        world.Settle();
    }
    RulesMenu& Rules() { return *world.rules; }
    // Reads one parameter of the description, so a test can check the goal apart from the reward,
    // although both end up in the same label.
    std::string Goal() { return Rules().BonusDescription->Parameter("GOAL LABEL"); }
    std::string BonusType() { return Rules().BonusDescription->Parameter("BONUS TYPE"); }

    LevelsWorld world{RulesContent()};
};

// What one round must show. In the single layout, backgrounds and labels hold one value; in the
// combined layout they hold two, top first. The goal is the key of a text and is translated inside
// the test, because the cases are created before a world has loaded the texts.
struct LayoutCase {
    const char* name;
    RoundType type;
    int index;
    const char* variant;
    bool combined;
    // The illustrations shown, by object name.
    std::vector<std::string> shown;
    // Single layout: the background; combined: top, then bottom.
    std::vector<std::string> backgrounds;
    const char* bottomColor;
    std::vector<std::string> labels;
    std::string_view goal;
};

// RulesMenuTest already derives from the gtest Test class, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class RulesLayoutTest : public RulesMenuTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RulesLayoutTest, ThePatternChoosesTheVariantItsLayoutAndTheGoal) {
    const LayoutCase& c = GetParam();
    Open(c.type, c.index);
    RulesMenu& rules = Rules();

    ASSERT_NE(rules.ShownVariant(), nullptr);
    EXPECT_EQ(rules.ShownVariant()->name, c.variant);
    EXPECT_EQ(rules.SingleMode->ActiveSelf(), !c.combined);
    EXPECT_EQ(rules.DoubleMode->ActiveSelf(), c.combined);
    const Widget* layout = c.combined ? rules.DoubleMode : rules.SingleMode;
    // Goes through the illustrations of both layouts and not just the expected ones, so one left
    // over from another variant is caught. Visibility is read through the hierarchy, since an
    // illustration in the hidden layout does not count as shown.
    for (const Widget* illustration :
         {rules.SingleModeQuestionClassiqueObject, rules.SingleModeQuestionChronoObject,
          rules.SingleModeAnneauManquantObject, rules.SingleModeAnneauTropObject,
          rules.DoubleModeQuestionChronoObject, rules.DoubleModeAnneauManquantObject,
          rules.DoubleModeAnneauTropObject}) {
        const bool listed =
            std::find(c.shown.begin(), c.shown.end(), illustration->Name()) != c.shown.end();
        EXPECT_EQ(illustration->ActiveInHierarchy(), listed) << illustration->Name();
        // Reads as: if the illustration is listed, it belongs to the active layout.
        EXPECT_TRUE(!listed || illustration->Parent() == layout) << illustration->Name();
    }
    if (c.combined) {
        EXPECT_EQ(rules.DoubleModeBackgroundSpriteTop->SpriteName(), c.backgrounds[0]);
        EXPECT_EQ(rules.DoubleModeBackgroundSpriteBot->SpriteName(), c.backgrounds[1]);
        EXPECT_EQ(rules.DoubleModeDescriptionVariantLabelTop->Text(), c.labels[0]);
        EXPECT_EQ(rules.DoubleModeDescriptionVariantLabelBot->Text(), c.labels[1]);
    } else {
        EXPECT_EQ(rules.SingleModeBackgroundSprite->SpriteName(), c.backgrounds[0]);
        EXPECT_EQ(rules.SingleModeDescriptionVariantLabel->Text(), c.labels[0]);
    }
    EXPECT_EQ(rules.BottomBackgroundSprite->GetColor(), Tools::HexToColor(c.bottomColor));
    EXPECT_EQ(Goal(), GameTexts::Text(c.goal));
    EXPECT_EQ(rules.Title->Parameter("ROUND TYPE"),
              c.type == RoundType::QUIZZ ? "QUIZZ" : "INDICE");
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, c.index);
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    ASSERT_NE(pattern, nullptr);
    // Follows the index through the level's own list: clue index 4 must lead to pattern 15, and
    // quiz index 1 to pattern 2.
    EXPECT_EQ(pattern->id, c.type == RoundType::QUIZZ
                               ? LevelsLoader::CurrentSequence.quizzList[std::size_t(c.index)]
                               : LevelsLoader::CurrentSequence.clueList[std::size_t(c.index)]);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.IsClue(), c.type == RoundType::CLUE);
}

// The combined layout appears only when a timer meets a ring variation; a timed NORMAL clue uses
// the same single variant as a timed quiz. A timer also decides the goal: every timed case has the
// chrono text, while untimed rounds have one text for quizzes and another for clues. In the
// combined cases the bottom colour is that of the chrono variant.
INSTANTIATE_TEST_SUITE_P(
    Patterns, RulesLayoutTest,
    ::testing::Values(LayoutCase{"QuizzClassic",
                                 RoundType::QUIZZ,
                                 0,
                                 "question_classique",
                                 false,
                                 {"SingleModeQuestionClassiqueObject"},
                                 {"fond_question-classique"},
                                 "#f547d3",
                                 {"question classique"},
                                 terms::RULES_MENU_DESCRIPTION_NORMAL},
                      LayoutCase{"QuizzTimed",
                                 RoundType::QUIZZ,
                                 1,
                                 "question_chrono",
                                 false,
                                 {"SingleModeQuestionChronoObject"},
                                 {"fond_question-chrono"},
                                 "#ff9227",
                                 {"question chrono"},
                                 terms::RULES_MENU_DESCRIPTION_CHRONO},
                      LayoutCase{"ClueNormal",
                                 RoundType::CLUE,
                                 0,
                                 "question_classique",
                                 false,
                                 {"SingleModeQuestionClassiqueObject"},
                                 {"fond_question-classique"},
                                 "#f547d3",
                                 {"question classique"},
                                 terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE},
                      LayoutCase{"ClueMoreRings",
                                 RoundType::CLUE,
                                 1,
                                 "anneau_trop",
                                 false,
                                 {"SingleModeAnneauTropObject"},
                                 {"fond_anneau-trop"},
                                 "#47afbb",
                                 {"anneau en trop"},
                                 terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE},
                      LayoutCase{"ClueEmptyRings",
                                 RoundType::CLUE,
                                 2,
                                 "anneau_manquant",
                                 false,
                                 {"SingleModeAnneauManquantObject"},
                                 {"fond_anneau-manquant"},
                                 "#ff7a7d",
                                 {"anneau manquant"},
                                 terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE},
                      LayoutCase{"TimedClueNormal",
                                 RoundType::CLUE,
                                 3,
                                 "question_chrono",
                                 false,
                                 {"SingleModeQuestionChronoObject"},
                                 {"fond_question-chrono"},
                                 "#ff9227",
                                 {"question chrono"},
                                 terms::RULES_MENU_DESCRIPTION_CHRONO},
                      LayoutCase{"TimedClueMoreRings",
                                 RoundType::CLUE,
                                 4,
                                 "chrono_anneau_trop",
                                 true,
                                 {"DoubleModeQuestionChronoObject", "DoubleModeAnneauTropObject"},
                                 {"fond_question-chrono", "fond_anneau-trop"},
                                 "#ff9227",
                                 {"chrono", "anneau en trop"},
                                 terms::RULES_MENU_DESCRIPTION_CHRONO},
                      LayoutCase{
                          "TimedClueEmptyRings",
                          RoundType::CLUE,
                          5,
                          "chrono_anneau_manquant",
                          true,
                          {"DoubleModeQuestionChronoObject", "DoubleModeAnneauManquantObject"},
                          {"fond_question-chrono", "fond_anneau-manquant"},
                          "#ff9227",
                          {"chrono", "anneau manquant"},
                          terms::RULES_MENU_DESCRIPTION_CHRONO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulesMenuTest, AVariationTheGameDoesNotKnowLeavesThePreviousVariantAndGoal) {
    // Round 1 is pattern 12, MORE_RINGS, which leaves a known variant and goal on the screen.
    // Round 6 is pattern 17: the current pattern does change, but the display keeps what round 1
    // had set.
    Open(RoundType::CLUE, 1);
    Leave();
    Open(RoundType::CLUE, 6);
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.RoundPattern->id, 17);
    EXPECT_EQ(Rules().ShownVariant()->name, "anneau_trop");
    EXPECT_EQ(Goal(), GameTexts::Text(terms::RULES_MENU_DESCRIPTION_NORMAL_INDICE));
}

TEST_F(RulesMenuTest, TheBestRewardIsTheFirstStepOfTheRoundsRewardPattern) {
    // Quiz round 0 leads to reward pattern 1, whose first step is "2key" and second "1key". Only
    // the first one is shown, as "2 clés".
    Open(RoundType::QUIZZ, 0);
    EXPECT_EQ(BonusType(), "2 clés");
    Leave();
    Open(RoundType::QUIZZ, 1);
    EXPECT_EQ(BonusType(), "un bonus");
    Leave();
    // A step name the screen does not know keeps what was shown.
    Open(RoundType::CLUE, 6);
    EXPECT_EQ(BonusType(), "un bonus");
    // The goal is kept as well as the reward. Round 6 has no timer, yet the chrono text of the
    // previous quiz round is still there, because its variation is unknown.
    EXPECT_EQ(Rules().BonusDescription->Text().Text(),
              GameTexts::Text(terms::RULES_MENU_DESCRIPTION_CHRONO) +
                  "\nMeilleure récompense : un bonus");
}

TEST_F(RulesMenuTest, ARoundIndexOutsideTheLevelIsReportedAndKeepsThePreviousPattern) {
    Open(RoundType::QUIZZ, 1);
    Leave();
    // The level has two quiz rounds, so index 5 is out of range. The index is stored all the same,
    // while the pattern stays at id 2 from the opening before, and the screen opens with a single
    // error in the log.
    Open(RoundType::QUIZZ, 5);
    EXPECT_EQ(LevelsLoader::CurrentRoundIndex, 5);
    ASSERT_TRUE(LevelsLoader::CurrentRoundPattern.IsQuizz());
    EXPECT_EQ(LevelsLoader::CurrentRoundPattern.RoundPattern->id, 2);
    EXPECT_EQ(world.Screen(), menus::RULES_MENU);
    const auto errors = world.log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // is a test of the message's beginning.
    EXPECT_EQ(errors[0].rfind("RulesMenu.Init: IndexOutOfRangeError renvoyé", 0), 0u);
    EXPECT_NE(errors[0].find("RoundType : Quizz"), std::string::npos);
    EXPECT_NE(errors[0].find("CurrentRoundIndex : 5"), std::string::npos);
}

TEST_F(RulesMenuTest, TheScreenMovesOnToTheRoundByItselfAfterItsDelay) {
    // Open is not used here because its own wait would count towards the delay, which starts with
    // the opening.
    world.navigation.GoToNextMenu(
        menus::RULES_MENU, Side::TOP,
        ParameterTable{{params::INDEX, 0}, {params::ROUND_TYPE, RoundType::QUIZZ}});
    // Stops about 3 frames before the move is due and then steps 6 frames, so a move that comes
    // too early or too late fails.
    world.Wait(Rules().timeBeforeNextMenu - 0.05);
    EXPECT_EQ(world.Screen(), menus::RULES_MENU);
    world.Wait(0.1);
    EXPECT_EQ(world.Screen(), menus::GAMEPLAY_MENU);
    world.Settle();
    EXPECT_EQ(world.gameplay->openings, 1);
    // The gameplay screen is opened without a parameter table. It has to find its round through
    // the static members of LevelsLoader.
    EXPECT_FALSE(world.gameplay->received.has_value());
}

TEST_F(RulesMenuTest, AMoveAskedWhileTheScreenStillSlidesInIsDropped) {
    world.navigation.GoToNextMenu(
        menus::RULES_MENU, Side::TOP,
        ParameterTable{{params::INDEX, 0}, {params::ROUND_TYPE, RoundType::QUIZZ}});
    // Three frames are 0.05 seconds into a slide of 0.45. The wait that follows ends before the
    // automatic move, so a gameplay screen opened by then could only come from the call below,
    // carried out at once or kept for later.
    world.Frames(3);
    Rules().GoToNextMenu();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::RULES_MENU);
    EXPECT_EQ(world.gameplay->openings, 0);
}

TEST_F(RulesMenuTest, LeavingTheScreenCancelsItsMoveToTheRound) {
    Open(RoundType::QUIZZ, 0);
    Rules().GoBackToLevelList();
    // Waits a full second beyond the delay, so a timer that was still running after the screen was
    // left would have opened the gameplay screen by now.
    world.Wait(Rules().timeBeforeNextMenu + 1);
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);
    EXPECT_EQ(world.gameplay->openings, 0);
}

TEST_F(RulesMenuTest, TheBackControlWorksOnlyOnceTheTutorialIsOver) {
    Open(RoundType::QUIZZ, 0);
    // The tutorial flag is static and the world sets it to true, so it has to be cleared after the
    // world is built. It is read when the player asks to go back, not when the screen opens.
    PlayerManager::HasEndedTuto(false);
    Rules().GoBackToLevelList();
    world.Frames(2);
    EXPECT_EQ(world.Screen(), menus::RULES_MENU);

    PlayerManager::HasEndedTuto(true);
    // The second attempt goes through the button instead of the method, which also checks that the
    // two are connected.
    Rules().BackButton->Press();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);
}

TEST_F(RulesMenuTest, ArrowsSitHigherOnATabletAndBobDownwards) {
    for (const bool tablet : {false, true}) {
        if (tablet) {
            // These values describe a screen with a diagonal of 2560 pixels, about 9.7 inches at
            // 264 dpi. They are set before Open, and the same screen object must pick them up on
            // its second opening.
            world.services.device.widthPixels = 1536;
            world.services.device.heightPixels = 2048;
            world.services.device.dpi = 264;
        }
        Open(RoundType::QUIZZ, 0);
        EXPECT_TRUE(world.log.Contains(tablet ? "Arrows mode tablet" : "Arrows mode mobile"));
        for (Sprite* arrow : {Rules().TopArrow, Rules().BotArrow}) {
            EXPECT_FLOAT_EQ(arrow->BottomAnchor().absolute, tablet ? 30 : 0);
            const auto* bob = arrow->GetComponent<PositionTween>();
            // The end of the bob is expressed relative to its start, 19 units lower, so the check
            // holds for both heights of the arrows.
            EXPECT_EQ(bob->To(), (bob->From() - Vec2{0, 19}));
            EXPECT_TRUE(bob->IsEnabled());
        }
        Leave();
    }
}

} // namespace
} // namespace tavik
