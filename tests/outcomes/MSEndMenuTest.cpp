/*
 * Checks the end screen of the secret word, from the score formula to the buttons that leave it.
 * The first test calls SecretScore alone; the others build a ClueEndScene, bring it to its end
 * with the word found or refused, then read labels, gauge, resources and level state. A found word
 * goes through FindSecret, which sets the gauge and the reward before it switches screens, because
 * the values checked afterwards depend on both. Scene time has to be advanced with Wait or Frames
 * before a slide or a button press shows its result.
 */
#include "outcomes/MSEndMenu.h"

#include "tests/outcomes/ClueEndScene.h"

#include <gtest/gtest.h>

namespace tavik::testing {
namespace {

using S = RoundState;

struct ScoreCase {
    int points;
    int percent;
    int clues;
    int score;
};

// Each clue takes its percentage off the full points: 300 at 10 percent with 2 clues loses 60 and
// leaves 240. The result is not held at zero, so 300 at 60 percent with 2 clues gives 300 - 360 =
// -60. In the ties, 9.5 becomes 10 and 28.5 becomes 28.
TEST(MSEndMenuTest, TheSecretWordScoresLessTheMoreCluesItNeeded) {
    for (const ScoreCase& c : {ScoreCase{300, 10, 2, 240}, ScoreCase{300, 10, 0, 300},
                               ScoreCase{320, 10, 3, 224}, ScoreCase{300, 60, 2, -60},
                               // Halves go to the even neighbour.
                               ScoreCase{10, 5, 1, 10}, ScoreCase{30, 5, 1, 28}}) {
        EXPECT_EQ(MSEndMenu::SecretScore(c.points, c.percent, c.clues), c.score)
            << c.points << " " << c.percent << " " << c.clues;
    }
}

// The secret word found with two clue rounds done, its reward set as the judgement sets it.
void FindSecret(ClueEndScene& game, const std::string& reward) {
    game.Found({S::DONE, S::DONE, S::LOCK}, {100, 101});
    // Starting from 0 points makes the gauge total equal to the word's score, and 240 stays short
    // of the level's end at 304.
    game.world.gauge.rewardGaugeData = {0, 0, 304, 0};
    RewardGaugeManager::SaveDatas();
    RewardManager::CurrentReward(Reward{0, reward, 0, 0, 2, 0});
    NavigationManager::GoToNextMenuStatic(
        menus::MS_END_MENU, Side::TOP,
        ParameterTable{{params::HAS_WIN, true}, {params::STILL_IN_TUTO, false}},
        {menus::CADEAU_WIN_MENU});
    game.Wait(0.6);
}

std::string Text(const ClueEndScene& game, const std::string& path) {
    return game.secretEnd->FindAs<Label>("WinObject/MiddlePanel/Background/" + path)->Text();
}

TEST(MSEndMenuTest, AFoundWordMarksTheLevelDoneScoresItAndFillsTheGauge) {
    ClueEndScene game(2, 5);
    FindSecret(game, "1key");
    EXPECT_TRUE(game.Level().isDone);
    EXPECT_EQ(game.secretEnd->nbPoints, 240);
    EXPECT_EQ(Text(game, "WordLabel"), "CARNAVAL");
    EXPECT_EQ(Text(game, "ScoreLabel"), "+240 points");
    EXPECT_EQ(game.world.gauge.rewardGaugeData.currentPoints, 240);
    game.Wait(3.5);
    EXPECT_EQ(game.secretEnd->NextButtonLabel(), MSEndMenu::BACK_TO_MENU);
    game.secretEnd->buttonNext->Press();
    game.Frames(2);
    EXPECT_EQ(game.Screen(), menus::MAIN_MENU);
    EXPECT_EQ(GetParameter<bool>(game.Received(), params::UPDATE), true);
}

TEST(MSEndMenuTest, TheRewardIsShownAndGrantedByItsName) {
    {
        ClueEndScene game(2, 5);
        FindSecret(game, "2key");
        EXPECT_EQ(game.world.Keys(), 4);
        EXPECT_EQ(Text(game, "PrizeCount"), "+2");
        EXPECT_FLOAT_EQ(game.secretEnd->prizeSprite->Alpha(), 1);
        EXPECT_EQ(Text(game, "LabelContainer/Label"), "Et voici votre récompense :");
    }
    {
        // "bonus" is drawn again: with 12 keys and 5 lives the draw is a bonus, granted but not
        // shown.
        ClueEndScene game(12, 5);
        // Read before FindSecret, since the bonus is granted while the screen opens.
        const int stock = game.world.BonusStock();
        FindSecret(game, "bonus");
        EXPECT_EQ(game.world.BonusStock(), stock + 1);
        EXPECT_EQ(game.world.Keys(), 12);
        EXPECT_EQ(Text(game, "PrizeCount"), "");
        EXPECT_FLOAT_EQ(game.secretEnd->prizeSprite->Alpha(), 0);
        EXPECT_EQ(Text(game, "LabelContainer/Label"), "Beau travail, continuez comme ça !");
    }
}

TEST(MSEndMenuTest, ARefusedWordLeadsBackToTheClueEndToTryAgain) {
    ClueEndScene game(2, 5);
    game.Found({S::DONE, S::DONE, S::LOCK}, {100, 101});
    game.Level().messageShown = true;
    game.OpenFromLevels();
    game.Propose("ROUGE");
    // The lines below use this screen's widgets, so a wrong screen stops the test here.
    ASSERT_EQ(game.Screen(), menus::MS_END_MENU);
    EXPECT_TRUE(game.secretEnd->LooseObject->ActiveSelf());
    EXPECT_FALSE(game.secretEnd->WinObject->ActiveSelf());
    game.secretEnd->FindAs<Button>("LooseObject/ButtonPanel/ButtonReplay")->Press();
    game.Wait(0.6);
    EXPECT_EQ(game.Screen(), menus::MI_END_MENU);
    EXPECT_TRUE(game.clueEnd->fromLevels);
    EXPECT_FALSE(game.Level().isDone);
    game.Wait(0.5);
    // No fill, no second notice, the way back at once.
    EXPECT_FALSE(game.ShinyShown());
    EXPECT_EQ(game.clueEnd->NextButtonLabel(), MIEndMenu::BACK_TO_LEVELS);
}

} // namespace
} // namespace tavik::testing
