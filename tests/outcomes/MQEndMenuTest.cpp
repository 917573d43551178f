/*
 * Drives the quiz end screen through a QuizEndScene and checks its texts, prizes, gauge and ways
 * out. A case sets keys, lives, gauge, reward, round index and tutorial state first, then ends the
 * round with Win, Lose or EndRound, because prizes and gifts are granted while the screen opens.
 * After a win the next button stays invisible until the gauge has filled, so SettleGauge comes
 * before a tap. Later visits within one scene call Init and then StartAfterAnimation directly.
 * Tables of cases cover prizes, loss titles, the next button, the key notice and rewarded videos.
 */
#include "outcomes/MQEndMenu.h"

#include "tests/outcomes/EffectBetween.h"
#include "tests/outcomes/QuizEndScene.h"
#include "tests/shell/RecordingTutorialGuide.h"

#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Cases print as their names in test reports.
template <typename Case>
requires requires(const Case& c) {
    // Limits the printer below to types with a name member, so that it does not take over the
    // printing of other values.
    c.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case structs. Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using testing::QuizEndScene;
using Data = RewardGaugeManager::RewardGaugeData;

// Flattens a parameter table to text such as "index=1 roundType=QUIZZ", so that one comparison
// covers both keys and values. The pairs follow the table's own order, which the expected strings
// depend on. No table gives "none", while an empty one gives an empty text.
std::string Describe(const OptionalParameters& table) {
    if (!table) {
        return "none";
    }
    std::string text;
    for (const auto& [key, value] : *table) {
        // The separator goes in front of every pair but the first, so the text has no trailing
        // space.
        text += (text.empty() ? "" : " ") + key + "=";
        if (const bool* flag = std::get_if<bool>(&value)) {
            text += *flag ? "true" : "false";
        } else if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else if (const std::string* word = std::get_if<std::string>(&value)) {
            text += *word;
        } else {
            // The last kind left is the round type; std::get would throw if the value held
            // anything else. Anything but QUIZZ reads as CLUE.
            text += std::get<RoundType>(value) == RoundType::QUIZZ ? "QUIZZ" : "CLUE";
        }
    }
    return text;
}

// Sets the reward that the next ended round will grant, so it has to be called before Win or Init.
void UseReward(const std::string& name) {
    RewardManager::CurrentReward(Reward{1, name});
}

// What the player holds before the round, the reward promised, what the card then shows, and the
// stocks and reports that must follow.
struct PrizeCase {
    const char* name;
    std::string reward;
    int keys;
    int lives;
    std::string sprite;
    std::string count;
    std::string sentence;
    int keysAfter;
    int livesAfter;
    int bonusAfter;
    std::vector<std::string> reports;
};

class QuizEndPrizeTest : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(QuizEndPrizeTest, ShowsAndGrantsTheRoundsReward) {
    const auto& c = GetParam();
    QuizEndScene end(c.keys, c.lives);
    UseReward(c.reward);
    // Empties the reports left by the set-up, since the list at the end is compared as a whole.
    end.world.TakeReports();
    end.Win(50);
    EXPECT_EQ(end.menu->prizeSprite->SpriteName(), c.sprite);
    // Without a prize the sprite is made invisible through its alpha and is not merely left
    // without a picture.
    EXPECT_EQ(end.menu->prizeSprite->Alpha(), c.sprite.empty() ? 0.0f : 1.0f);
    EXPECT_EQ(end.menu->prizeCount->Text(), c.count);
    EXPECT_EQ(end.LabelText("WinObject/MiddlePanel/Background/LabelContainer/Label"), c.sentence);
    EXPECT_EQ(end.world.Keys(), c.keysAfter);
    EXPECT_EQ(end.world.Lives(), c.livesAfter);
    EXPECT_EQ(end.world.BonusStock(), c.bonusAfter);
    EXPECT_EQ(end.world.TakeReports(), c.reports);
}

const std::string SOMETHING = "Et voici votre récompense :";
const std::string NOTHING = "Beau travail, continuez comme ça !";

// A "bonus" reward is drawn according to what the player holds: with 2 keys and 5 lives it becomes
// a key, with 11 keys and 2 lives a life, and with 11 keys and 3 lives a bonus. Card and report
// both follow the thing drawn, so BonusDrawsAKey expects the same as OneKey.
INSTANTIATE_TEST_SUITE_P(
    Rewards, QuizEndPrizeTest,
    ::testing::Values(
        PrizeCase{"TwoKeys", "2key", 2, 5, "two_keys", "+2", SOMETHING, 4, 5, 20, {"key 2 game"}},
        PrizeCase{"OneKey", "1key", 2, 5, "key", "+1", SOMETHING, 3, 5, 20, {"key 1 game"}},
        PrizeCase{"Life", "1life", 2, 3, "heart", "+1", SOMETHING, 2, 4, 20, {"life 1 game"}},
        PrizeCase{
            "BonusDrawsAKey", "bonus", 2, 5, "key", "+1", SOMETHING, 3, 5, 20, {"key 1 game"}},
        PrizeCase{"BonusDrawsALife",
                  "bonus",
                  11,
                  2,
                  "heart",
                  "+1",
                  SOMETHING,
                  11,
                  3,
                  20,
                  {"life 1 game"}},
        PrizeCase{"BonusDrawsABonus",
                  "bonus",
                  11,
                  3,
                  "star",
                  "+1",
                  SOMETHING,
                  11,
                  3,
                  21,
                  {"bonus_obtain 1 game"}},
        PrizeCase{"Nothing", "", 2, 5, "", "", NOTHING, 2, 5, 20, {}}),
    [](const auto& info) { return info.param.name; });

TEST(QuizEndTest, AWinShowsTheAnswerAndFillsTheGauge) {
    QuizEndScene end;
    // An empty gauge with its mark at 304, so the 50 points won can be followed through the
    // record, the bar and the label.
    end.StoreGauge({0, 0, 304, 0});
    UseReward("1key");
    end.Win(50);
    EXPECT_TRUE(end.menu->WinObject->ActiveSelf());
    EXPECT_FALSE(end.menu->LooseObject->ActiveSelf());
    EXPECT_EQ(end.menu->answerLabel->Text(), "ÉCUREUIL");
    EXPECT_EQ(end.menu->tipsLabel->Text(), "Il cache ses noisettes pour l'hiver.");
    const auto& winTitles = StringInfos::DefaultWinTitles();
    // The title is drawn from a list, so the test asks for membership and not for one given text.
    EXPECT_NE(std::find(winTitles.begin(), winTitles.end(), end.LabelText("WinObject/WinTitle")),
              winTitles.end());
    // The record has the points at once; the button waits for the bar.
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{50, 0, 304, 0}));
    EXPECT_EQ(end.ButtonAlpha(), 0.0f);
    EXPECT_TRUE(end.menu->GaugeManager->IsFilling());
    // Runs the filling to its end; until then the button's alpha is 0 and the bar has not reached
    // its value.
    end.SettleGauge();
    EXPECT_EQ(end.ButtonAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(end.menu->cadeauProgressBar->Value(), 50.0f / 304);
    // 304 less the 50 points just won.
    EXPECT_EQ(end.LabelText("RewardGauge/Background/LeftPoints"),
              "Plus que 254 points avant votre cadeau !");
    // The counter already includes the round's key, so it cannot have been read before the grant.
    EXPECT_EQ(end.LabelText("ResourceBar/KeyCounter/Value"), "3");
}

// A lost round with or without a given reason, and the titles that are acceptable for it.
struct LossCase {
    const char* name;
    bool tutorialEnded;
    // With nullopt the key is left out of the table altogether, which is what makes the screen
    // choose a title itself.
    std::optional<std::string> reason;
    std::vector<std::string> titles;
};

class QuizEndLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(QuizEndLossTest, TitleIsTheReasonOrALocalisedOne) {
    QuizEndScene end;
    end.EndTutorial(GetParam().tutorialEnded);
    end.StoreGauge({120, 0, 304, 0});
    // Built by hand and passed to EndRound, because the reason has to be present in some cases and
    // absent in others.
    ParameterTable table{{params::HAS_WIN, false}, {params::POINTS, 0}};
    if (GetParam().reason) {
        table[params::LOSE_REASON] = *GetParam().reason;
    }
    end.EndRound(table);
    EXPECT_TRUE(end.menu->LooseObject->ActiveSelf());
    EXPECT_FALSE(end.menu->WinObject->ActiveSelf());
    const auto& titles = GetParam().titles;
    EXPECT_NE(std::find(titles.begin(), titles.end(),
                        end.LabelText("LooseObject/MiddlePanel/LabelContainer/Label")),
              titles.end())
        << end.LabelText("LooseObject/MiddlePanel/LabelContainer/Label");
    EXPECT_EQ(end.LabelText("LooseObject/MiddlePanel/AnswerLabel"), "La réponse était : ÉCUREUIL");
    // No points, and the stored gauge shown as it is.
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{120, 0, 304, 0}));
    EXPECT_FLOAT_EQ(end.menu->cadeauProgressBar->Value(), 120.0f / 304);
    // A loss must show no prize and draw no bonus; both fields have to be empty.
    EXPECT_TRUE(end.menu->prizeCount->Text().empty());
    EXPECT_TRUE(end.menu->currentBonusName.empty());
    // The close button is held back during the tutorial, so that the player cannot leave its path.
    EXPECT_EQ(end.menu->closeMenuButton->ActiveSelf(), GetParam().tutorialEnded);
}

// A given reason wins, in the tutorial as well. Without one, the tutorial has a single comforting
// title, and after it the title comes from the default list.
INSTANTIATE_TEST_SUITE_P(
    Titles, QuizEndLossTest,
    ::testing::Values(LossCase{"Reason",
                               true,
                               "Temps écoulé\nVous perdez une vie",
                               {"Temps écoulé\nVous perdez une vie"}},
                      LossCase{"DrawnTitle", true, std::nullopt, StringInfos::DefaultLooseTitles()},
                      LossCase{"Tutorial",
                               false,
                               std::nullopt,
                               {"Ce n'est pas grave !\nC'est en essayant qu'on apprend."}},
                      LossCase{"TutorialReason", false, "Temps écoulé", {"Temps écoulé"}}),
    [](const auto& info) { return info.param.name; });

// One way out of the screen: the state of the tutorial and the round going in, then the label, the
// destination, the table handed over and the guide's calls.
struct NextCase {
    const char* name;
    bool tutorialEnded;
    int step;
    bool win;
    // Picks the points of a win, and so decides whether the gauge passes its mark.
    bool levelUp;
    int roundIndex;
    std::string label;
    // True in the rows that end in a loss: no points are added, so the button has no filling bar
    // to wait for.
    bool shownBeforeTheGauge;
    std::string destination;
    // Left unchecked when the destination is the quiz end itself, as no other screen is given a
    // table then.
    std::string table;
    std::vector<std::string> hooks;
};

class QuizEndNextButtonTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(QuizEndNextButtonTest, LabelAndWayOut) {
    const auto& c = GetParam();
    QuizEndScene end(2, 5);
    end.EndTutorial(c.tutorialEnded);
    // Set before the round ends, because label, gift and destination all follow from the round's
    // place in the level. Index 2 is the last quiz.
    LevelsLoader::CurrentRoundIndex = c.roundIndex;
    RecordingTutorialGuide guide;
    guide.step = c.step;
    // 24 points short of the mark: a win of 10 stops at 290, and one of 100 passes 304.
    end.StoreGauge({280, 0, 304, 0});
    // No prize from the round itself, so the gift is drawn with the scene's 2 keys and 5 lives,
    // which gives the 1key named in the tables.
    UseReward("");
    if (c.win) {
        end.Win(c.levelUp ? 100 : 10);
    } else {
        end.Lose();
    }
    EXPECT_EQ(end.NextLabel(), c.label);
    EXPECT_EQ(end.menu->GaugeManager->willLevelUp, c.levelUp);
    // Has to be read before SettleGauge, which brings the button up in every case.
    EXPECT_EQ(end.ButtonAlpha() > 0, c.shownBeforeTheGauge);
    end.SettleGauge();
    EXPECT_EQ(end.ButtonAlpha(), 1.0f);

    end.TapNext();
    // The handler is removed by the first tap, so a second tap during the screen change cannot
    // start it twice.
    EXPECT_FALSE(end.menu->buttonNext->OnPress().HasHandlers()) << "a tap acts once";
    end.Wait(1);
    EXPECT_EQ(end.Screen(), c.destination);
    if (c.destination != menus::MQ_END_MENU) {
        EXPECT_EQ(Describe(end.Received()), c.table);
    }
    // An empty expected list counts too: once the tutorial is over the guide must not be called.
    EXPECT_EQ(guide.calls, c.hooks);
}

using V = std::vector<std::string>;
const std::string MQ = menus::MQ_END_MENU;
const std::string RULES = menus::RULES_MENU;
const std::string LEVELS = menus::CHOSE_LEVEL_MENU;
const std::string GIFT = menus::CADEAU_WIN_MENU;

// A gift comes before any other way out, and its table carries the rest of the way: the next
// index, or end=true with no index after the last quiz. In the tutorial a loss at step 0 restarts
// that quiz, while a loss at step 2 still moves on. Winning step 5 hands over to the guide, so the
// screen stays where it is here; with a gift on the way, that step moves the index but leaves
// GoToNextStep uncalled.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuizEndNextButtonTest,
    ::testing::Values(
        NextCase{"WinNextWord",
                 true,
                 0,
                 true,
                 false,
                 0,
                 "MOT SUIVANT",
                 false,
                 RULES,
                 "index=1 roundType=QUIZZ",
                 {}},
        NextCase{"WinGift",
                 true,
                 0,
                 true,
                 true,
                 0,
                 "OUVRIR LE CADEAU",
                 false,
                 GIFT,
                 "CadeauName=1key end=false index=1 roundType=QUIZZ",
                 {}},
        NextCase{"WinGiftAfterTheLastQuiz",
                 true,
                 0,
                 true,
                 true,
                 2,
                 "OUVRIR LE CADEAU",
                 false,
                 GIFT,
                 "CadeauName=1key end=true needToRebuilbRing=false roundType=QUIZZ",
                 {}},
        NextCase{"WinLastQuiz",
                 true,
                 0,
                 true,
                 false,
                 2,
                 "RETOUR À LA LISTE DES NIVEAUX",
                 false,
                 LEVELS,
                 "needToRebuilbRing=false",
                 {}},
        NextCase{"LossNextWord",
                 true,
                 0,
                 false,
                 false,
                 1,
                 "MOT SUIVANT",
                 true,
                 RULES,
                 "index=2 roundType=QUIZZ",
                 {}},
        NextCase{"LossLastQuiz",
                 true,
                 0,
                 false,
                 false,
                 2,
                 "RETOUR À LA LISTE DES NIVEAUX",
                 true,
                 LEVELS,
                 "needToRebuilbRing=false",
                 {}},
        NextCase{"TutorialFirstStepLoss", false, 0, false, false, 0, "RECOMMENCER", true, MQ, "",
                 V{"RestartQuizz1"}},
        NextCase{"TutorialFirstStepGift", false, 0, true, true, 0, "OUVRIR LE CADEAU", false, GIFT,
                 "CadeauName=1key end=false index=1 roundType=QUIZZ",
                 V{"NextStepIndex", "GoToNextStep"}},
        NextCase{"TutorialFirstStepWin", false, 0, true, false, 0, "MOT SUIVANT", false, RULES,
                 "index=1 roundType=QUIZZ", V{"NextStepIndex", "GoToNextStep"}},
        NextCase{"TutorialStepFiveWin", false, 5, true, false, 2, "PASSER AUX INDICES", false, MQ,
                 "", V{"NextStepIndex", "GoToNextStep"}},
        NextCase{"TutorialStepFiveGift", false, 5, true, true, 2, "OUVRIR LE CADEAU", false, GIFT,
                 "CadeauName=1key end=true needToRebuilbRing=false roundType=QUIZZ",
                 V{"NextStepIndex"}},
        NextCase{"TutorialOtherStepGift", false, 3, true, true, 1, "OUVRIR LE CADEAU", false, GIFT,
                 "CadeauName=1key end=false index=2 roundType=QUIZZ",
                 V{"NextStepIndex", "GoToNextStep"}},
        NextCase{"TutorialOtherStepWin", false, 1, true, false, 1, "MOT SUIVANT", false, RULES,
                 "index=2 roundType=QUIZZ",
                 V{"NextStepIndex", "DisplayCurrentOverlay", "GoToNextStep"}},
        NextCase{"TutorialStepTwoLoss", false, 2, false, false, 1, "MOT SUIVANT", true, RULES,
                 "index=2 roundType=QUIZZ",
                 V{"NextStepIndex", "DisplayCurrentOverlay", "GoToNextStep"}}),
    [](const auto& info) { return info.param.name; });

TEST(QuizEndTest, TheGiftIsDrawnAndGrantedWhenTheButtonIsBuilt) {
    QuizEndScene end(2, 5);
    end.StoreGauge({280, 0, 304, 0});
    UseReward("");
    end.world.TakeReports();
    end.Win(100);
    // No tap has been made yet: the gift's key is added while the screen opens, taking 2 keys to
    // 3.
    EXPECT_EQ(end.world.Keys(), 3);
    // The source is "gift" here, whereas a round's own reward is reported as "game".
    EXPECT_EQ(end.world.TakeReports(), (std::vector<std::string>{"key 1 gift"}));
    // The name in the table is the gift already granted, so what the gift screen is told agrees
    // with the stock.
    EXPECT_EQ(Describe(end.menu->LastGiftTable()),
              "CadeauName=1key end=false index=1 roundType=QUIZZ");
}

// Two quizzes ended one after the other: the first as described by the row, the second a won last
// quiz that brings no reward.
struct NoticeCase {
    const char* name;
    bool win;
    int keys;
    // Counted before the notice is decided: 2 keys and a "2key" reward reach four.
    std::string reward;
    bool alreadyShown;
    int roundIndex;
    bool shown;
    // Shown by the won last quiz that comes next.
    bool shownNext;
};

class QuizEndNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

// The notice needs a win, at least four keys, the level's last quiz and no earlier telling. The
// second half of the test shows that a condition missed the first time puts the notice off and
// does not use it up: LossAtFour and NotTheLastQuiz get theirs there.
TEST_P(QuizEndNoticeTest, EnoughKeysForTheCluesIsToldOnceOnAWin) {
    const auto& c = GetParam();
    QuizEndScene end(c.keys, 5);
    LevelsLoader::CurrentRoundIndex = c.roundIndex;
    if (c.alreadyShown) {
        // The presence of the key is what marks the notice as told; the checks below ask HasKey
        // and do not read the value.
        end.world.services.store.SetString(MQEndMenu::NOTICE_KEY, "done");
    }
    UseReward(c.reward);
    if (c.win) {
        end.Win(10);
    } else {
        end.Lose();
    }
    EXPECT_EQ(end.ShinyShown(), c.shown);
    // The mark must be written along with the alert and not otherwise, or a player who saw nothing
    // would be counted as told.
    EXPECT_EQ(end.world.services.store.HasKey(MQEndMenu::NOTICE_KEY), c.shown || c.alreadyShown);
    if (c.shown) {
        EXPECT_EQ(end.ShinyText(), MQEndMenu::ENOUGH_KEYS_NOTICE);
        // Closed before the second round, so that a notice still open cannot be mistaken for a new
        // one.
        end.Tap(end.ShinyButton());
        end.Wait(1);
        EXPECT_FALSE(end.ShinyShown());
    }

    // The last quiz of the next level, won with no key more.
    UseReward("");
    LevelsLoader::CurrentRoundIndex = 2;
    // Opens the same screen again without leaving it, so the stored mark and the keys carry over
    // from the first round.
    end.menu->Init(ParameterTable{{params::HAS_WIN, true}, {params::POINTS, 10}});
    end.menu->StartAfterAnimation();
    EXPECT_EQ(end.ShinyShown(), c.shownNext);
    if (c.shownNext) {
        EXPECT_EQ(end.ShinyText(), MQEndMenu::ENOUGH_KEYS_NOTICE);
        EXPECT_TRUE(end.world.services.store.HasKey(MQEndMenu::NOTICE_KEY));
    }
}

// Win or loss, keys below or at four, the notice told before or not; then how the reward's own
// keys count and a quiz that is not the level's last.
INSTANTIATE_TEST_SUITE_P(
    Keys, QuizEndNoticeTest,
    ::testing::Values(NoticeCase{"WinAtFour", true, 4, "", false, 2, true, false},
                      NoticeCase{"WinAtFourToldBefore", true, 4, "", true, 2, false, false},
                      NoticeCase{"WinBelowFour", true, 3, "", false, 2, false, false},
                      NoticeCase{"WinBelowFourToldBefore", true, 3, "", true, 2, false, false},
                      NoticeCase{"LossAtFour", false, 4, "", false, 2, false, true},
                      NoticeCase{"LossAtFourToldBefore", false, 4, "", true, 2, false, false},
                      NoticeCase{"LossBelowFour", false, 3, "", false, 2, false, false},
                      NoticeCase{"LossBelowFourToldBefore", false, 3, "", true, 2, false, false},
                      NoticeCase{"ReachesFourKeys", true, 2, "2key", false, 2, true, false},
                      NoticeCase{"OnlyThreeKeys", true, 1, "2key", false, 2, false, false},
                      NoticeCase{"NotTheLastQuiz", true, 2, "2key", false, 1, false, true},
                      NoticeCase{"ToldBefore", true, 2, "2key", true, 2, false, false}),
    [](const auto& info) { return info.param.name; });

// With no life the tap must open the alert and change nothing else. Since a tap takes the button's
// handler away, closing the alert has to put it back, or the player would be stuck here.
TEST(QuizEndTest, NoLifeLeftOpensTheShortageAndClosingItGivesTheButtonBack) {
    QuizEndScene end(2, 0);
    end.Lose();
    EXPECT_EQ(end.NextLabel(), "MOT SUIVANT");
    end.TapNext();
    EXPECT_TRUE(end.ShortageShown());
    EXPECT_EQ(end.alerts.AlertContentShortageLabel->Text(), MQEndMenu::NO_LIFE_NEXT_QUIZZ);
    end.Wait(1);
    EXPECT_EQ(end.Screen(), menus::MQ_END_MENU);

    end.Tap(end.ShortageClose());
    end.Wait(1);
    EXPECT_FALSE(end.ShortageShown());
    EXPECT_EQ(end.ButtonAlpha(), 1.0f);
    // Still no life: the same alert again.
    end.TapNext();
    // Shows that the handler came back with the button: a visible button that ignored the tap
    // would fail here.
    EXPECT_TRUE(end.ShortageShown());
    end.Tap(end.ShortageClose());
    end.Wait(1);

    // The lives are looked at again on each tap, so one gained in the meantime lets the same
    // button lead on without opening the screen anew.
    end.world.player.AddLife(1, "game");
    end.TapNext();
    end.Wait(1);
    EXPECT_EQ(end.Screen(), menus::RULES_MENU);
    EXPECT_EQ(Describe(end.Received()), "index=1 roundType=QUIZZ");
}

// The kind of video reported as watched, and the stocks, message and reports it has to lead to.
struct VideoCase {
    const char* name;
    int type;
    int livesAfter;
    int keysAfter;
    std::string message;
    std::vector<std::string> reports;
};

class QuizEndVideoTest : public ::testing::TestWithParam<VideoCase> {};

// Goes from the shortage alert to the video, then plays the video manager's part by invoking
// OnAdWatched itself, so kinds other than the one asked for can be tried too.
TEST_P(QuizEndVideoTest, AWatchedVideoGrantsAndTheButtonLeadsOn) {
    const auto& c = GetParam();
    QuizEndScene end(2, 0);
    end.Lose();
    end.TapNext();
    end.Tap(end.ShortageVideo());
    EXPECT_TRUE(end.ads->Covering());
    // The request is for kind 1, a life, and carries the next round along, so that the way on is
    // still known when the video ends.
    EXPECT_EQ(std::to_string(AdsManager::lastType) + " " + Describe(AdsManager::lastHash),
              "1 index=1 roundType=QUIZZ");
    // Drops what the loss and the request reported, leaving just the grant to compare.
    end.world.TakeReports();

    // As the video manager tells its listeners of a video watched to its end.
    AdsManager::OnAdWatched.Invoke(
        c.type, ParameterTable{{params::INDEX, 1}, {params::ROUND_TYPE, RoundType::QUIZZ}});
    end.Frames(2);
    EXPECT_EQ(end.world.Lives(), c.livesAfter);
    EXPECT_EQ(end.world.Keys(), c.keysAfter);
    EXPECT_EQ(end.world.TakeReports(), c.reports);
    EXPECT_FALSE(end.ShortageShown());
    EXPECT_TRUE(end.ShinyShown());
    EXPECT_EQ(end.ShinyText(), c.message);
    // The event is static and outlives the screen. A listener left on it would grant again at the
    // next video.
    EXPECT_FALSE(AdsManager::OnAdWatched.HasHandlers());
    EXPECT_EQ(end.ButtonAlpha(), 1.0f);

    // The thank-you alert is closed first, as a player would do, before the next button is used.
    end.Tap(end.ShinyButton());
    end.TapNext();
    end.Wait(1);
    // A life is what opens the way. The key and the unknown kind leave lives at 0, so the tap
    // keeps the player on the end screen.
    EXPECT_EQ(end.Screen(), c.livesAfter > 0 ? menus::RULES_MENU : menus::MQ_END_MENU);
}

// Kind 1 gives a life and kind 0 a key, both reported with the source "ads". Any other kind grants
// and reports nothing, and 7 stands for those.
INSTANTIATE_TEST_SUITE_P(
    Videos, QuizEndVideoTest,
    ::testing::Values(
        VideoCase{"Life", 1, 1, 2, "Bravo ! Vous avez gagné une vie.", {"life 1 ads"}},
        VideoCase{"Key", 0, 0, 3, "Bravo ! Vous avez gagné une clé.", {"key 1 ads"}},
        VideoCase{"OtherKind", 7, 0, 2, "Bravo ! Vous avez gagné une .", {}}),
    [](const auto& info) { return info.param.name; });

// Neither a missing video service nor a provider without a video may leave the button dead.
TEST(QuizEndTest, WithoutAVideoTheButtonAsksAgain) {
    // The two failures come from different places, a null service and a provider that has nothing
    // to give, but must end in the same alert.
    for (const bool service : {false, true}) {
        SCOPED_TRACE(service ? "no video to give" : "no video service");
        QuizEndScene end(2, 0);
        if (service) {
            end.videos.SetMode({LocalRewardedVideo::Availability::Unavailable, ""});
        } else {
            // Taken away before the round ends, so the screen meets the missing service when the
            // video is asked for.
            end.world.services.services.videos = nullptr;
        }
        end.Lose();
        end.TapNext();
        end.Tap(end.ShortageVideo());
        // Gives the provider its turn to answer before the frames in which the screen reacts.
        end.videos.Update();
        end.Frames(2);
        EXPECT_FALSE(end.ShortageShown());
        EXPECT_TRUE(end.ShinyShown());
        EXPECT_EQ(end.ShinyText(), "Il semblerait qu'aucune pub ne soit disponible");
        // No video will come, so the listener has to be gone in both cases; otherwise one watched
        // later would still reach this screen.
        EXPECT_FALSE(AdsManager::OnAdWatched.HasHandlers());
        end.Tap(end.ShinyButton());
        end.Wait(1);
        // The button asks again rather than doing nothing.
        end.TapNext();
        EXPECT_TRUE(end.ShortageShown());
    }
}

// The tutorial is running, but the flag says it was finished once before. The 250 points would
// take the gauge from 100 past 304, and yet they count as 0 and the record stays at 100.
TEST(QuizEndTest, ReplayingTheTutorialPutsNoPointsAndGrantsNothing) {
    QuizEndScene end(2, 5);
    end.EndTutorial(false);
    end.world.services.store.SetInt(prefs::HAS_ENDED_TUTO_ONCE, 1);
    end.StoreGauge({100, 0, 304, 0});
    UseReward("2key");
    end.Win(250);
    end.SettleGauge();
    EXPECT_EQ(end.menu->nbPoints, 0);
    EXPECT_EQ(RewardGaugeManager::GetDatas(), (Data{100, 0, 304, 0}));
    EXPECT_EQ(end.world.Keys(), 2);
    // The prize is still shown, so the replay looks like the first time, although the stock stays
    // at 2 keys.
    EXPECT_EQ(end.menu->prizeCount->Text(), "+2");
}

TEST(QuizEndTest, TheKeysConfettiOnlyFollowsAKeyReward) {
    for (const std::string reward : {"1life", "2key"}) {
        QuizEndScene end(20, 5);
        UseReward(reward);
        end.Win(1);
        // The effect is drawn at random on each opening, so the screen is opened many times to
        // make a chance result unlikely.
        for (int visit = 0; visit < 40; ++visit) {
            end.menu->Init(ParameterTable{{params::HAS_WIN, true}, {params::POINTS, 1}});
            end.menu->StartAfterAnimation();
            end.Frames(1);
        }
        const int keys = end.Launched("PFX_CotillonBOTTOM_01Keys_SHOT");
        if (reward == "1life") {
            EXPECT_EQ(keys, 0);
            // Guards the zero above: it proves that effects were launched at all during the visits
            // with a life.
            EXPECT_GT(end.Launched("PFX_CotillonTOP_01Ronds_SHOT"), 0);
        } else {
            EXPECT_GT(keys, 0);
        }
    }
}

TEST(QuizEndTest, EveryWinEffectFliesOverTheTipsButBehindTheTitleAndTheCardsWords) {
    QuizEndScene end(2, 5);
    // A key reward is needed here, because the keys confetti follows no other and the set of seen
    // effects would stay one short.
    UseReward("2key");
    end.Win(1);
    // Texts that have to stay readable in front of the confetti; the title's shadow is listed on
    // its own because it is drawn as a separate widget.
    const std::vector<std::string> overTheEffect = {
        "WinObject/WinTitle",
        "WinObject/WinTitle/Shadow",
        "WinObject/MiddlePanel/Background/AnswerIntro",
        "WinObject/MiddlePanel/Background/AnswerLabel",
        "WinObject/MiddlePanel/Background/LabelContainer/Label",
        "WinObject/MiddlePanel/Background/PrizeCount"};
    std::set<std::string> seen;
    for (int visit = 0; visit < 40; ++visit) {
        end.menu->Init(ParameterTable{{params::HAS_WIN, true}, {params::POINTS, 1}});
        end.menu->StartAfterAnimation();
        end.Frames(1);
        const ParticleEmitter* effect = end.menu->FXGo.Get();
        // The handle can be empty, as it is after leaving, so it is checked before the effect is
        // used.
        ASSERT_NE(effect, nullptr);
        seen.insert(effect->Name());
        testing::ExpectEffectBetween(end.scene.Root(), *effect, *end.menu->tipsLabel, *end.menu,
                                     overTheEffect);
    }
    // Confirms that each effect came up at least once and so went through the order check.
    EXPECT_EQ(seen.size(), end.menu->winFXName.size());
}

// The loss effect is also drawn, from two names, so either is accepted; its parent shows where it
// was attached.
TEST(QuizEndTest, ALossLaunchesOneOfTheLossEffectsOnTheMascot) {
    QuizEndScene end;
    end.Lose();
    ParticleEmitter* effect = end.menu->FXGo.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->Name() == "PFX_CotillonTOP_FAIL01Tavik_SHOT" ||
                effect->Name() == "PFX_CotillonTOP_FAIL03Rain_SHOT")
        << effect->Name();
    EXPECT_EQ(effect->Parent()->Name(), "TopContainer");
}

// Leaves through the gift, so that both things to stop are running: the launched effect and the
// glow of a gauge that passed its mark, 300 and 20 making 320.
TEST(QuizEndTest, LeavingStopsTheEffectAndTheGlow) {
    QuizEndScene end(2, 5);
    end.StoreGauge({300, 0, 304, 0});
    UseReward("1key");
    end.Win(20);
    end.SettleGauge();
    // These two must hold before leaving, or the checks after it would pass without anything
    // having been stopped.
    ASSERT_TRUE(end.menu->GaugeManager->hasLevelUp);
    ASSERT_TRUE(end.menu->GaugeManager->cadeauTween->IsEnabled());
    end.TapNext();
    end.Wait(1.5);
    EXPECT_EQ(end.Screen(), menus::CADEAU_WIN_MENU);
    EXPECT_FALSE(end.menu->ActiveSelf());
    EXPECT_FALSE(end.menu->GaugeManager->cadeauTween->IsEnabled());
    // The handle gives null once the effect is gone, so nothing keeps flying over the gift screen.
    EXPECT_EQ(end.menu->FXGo.Get(), nullptr);
    // The button is hidden again on leaving, ready to wait for the gauge at the next opening.
    EXPECT_EQ(end.ButtonAlpha(), 0.0f);
}

} // namespace
} // namespace tavik
