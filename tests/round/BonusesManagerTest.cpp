#include "round/BonusesManager.h"

#include "platform/ads/LocalRewardedVideo.h"
#include "round/HintAnimationHandler.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/LetterBoxesManager.h"
#include "tests/round/RoundScreenFixture.h"

#include <algorithm>

namespace tavik {
namespace {

using testing::RoundTestContent;

class BonusTest : public testing::RoundScreenFixture {
protected:
    // The desktop's videos answer only when pumped, so a request stays open until a test answers
    // it.
    BonusTest() {
        services.services.videos = &videos;
        ui.AddChild<AdsManager>("AdsManager");
        AdsManager::Init();
    }
    // The manager outlives this fixture's provider.
    ~BonusTest() override { services.services.videos = nullptr; }

    // Plays a round whose bonus bar offers exactly these kinds (content ids).
    void StartWithBonuses(int roundIndex, std::vector<int> kinds) {
        for (QuizzCategory& pattern : LevelsLoader::LD->quizzCategories) {
            pattern.roundBonusesType = kinds;
        }
        StartQuizzRound(roundIndex,
                        RoundTestContent::Question(1001, "ÉLÉPHANT", {"É", "LÉ", "PHANT"}));
    }
    GamePlayBonusManager& Button(std::size_t slot) { return *round->bonuses[slot]; }
    int Stock() const { return LevelsLoader::ProgressionSave()->bonusesTotalCount; }
    void TapBonus(std::size_t slot) {
        Button(slot).GetButton().Press();
        Frames(1);
    }
    int RevealedLetters() const {
        const auto& boxes = LetterBoxesManager::instance->boxes;
        return static_cast<int>(
            std::count_if(boxes.begin(), boxes.end(), [](const Box& box) { return box.Enabled; }));
    }

    LocalRewardedVideo videos;
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");
};

struct BonusCase {
    const char* name;
    int roundIndex;
    int kind;
    // Whether each tap in a row had an effect (and cost one bonus).
    std::vector<bool> spent;
};

void PrintTo(const BonusCase& c, std::ostream* out) {
    *out << c.name;
}

class BonusUse : public BonusTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusUse, CostsOneBonusOnlyWhenItHasAnEffect) {
    const BonusCase& c = GetParam();
    StartWithBonuses(c.roundIndex, {c.kind});
    int stock = Stock();
    int used = 0;
    for (std::size_t i = 0; i < c.spent.size(); ++i) {
        TapBonus(0);
        if (c.spent[i]) {
            --stock;
            ++used;
        }
        EXPECT_EQ(Stock(), stock) << "tap " << i;
        EXPECT_EQ(BonusesManager::instance->BonusUsedDuringGameplay, used) << "tap " << i;
        EXPECT_EQ(round->bonusesCount->Text(), std::to_string(stock)) << "tap " << i;
    }
    EXPECT_EQ(services.store.GetInt(prefs::BONUS_REMAINING), stock);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BonusUse,
    ::testing::Values(
        // Two hidden rings, and the pattern allows two ring bonuses.
        BonusCase{"RingsUntilNoneIsHidden", 1, 0, {true, true}},
        // The 1 s cooldown refuses the second try; the round allows one time bonus.
        BonusCase{"TimeOnceThenCooldown", 0, 1, {true, false}},
        // A full gauge cannot be refilled.
        BonusCase{"RefillOnAFullGauge", 1, 2, {false}},
        BonusCase{"LetterByLetter", 1, 3, {true, true, true}},
        // The extra clue shows once; its button then goes off.
        BonusCase{"ClueOnce", 1, 4, {true, false}},
        // Quiz rounds have no syllable order to show.
        BonusCase{"SyllabInAQuiz", 1, 5, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BonusTest, TheLetterBonusRevealsOneLetterAtATimeAndStopsAtTheLast) {
    StartWithBonuses(1, {3});
    TapBonus(0);
    EXPECT_EQ(RevealedLetters(), 1);
    for (int i = 1; i < 8; ++i) {
        TapBonus(0);
    }
    EXPECT_EQ(RevealedLetters(), 8);
    EXPECT_FALSE(Button(0).IsBonusEnabled());
    EXPECT_EQ(BonusesManager::instance->BonusUsedDuringGameplay, 8);
}

TEST_F(BonusTest, ARefillAfterAPenaltyFillsTheGaugeAndBlocksTheTimeBonusForASecond) {
    StartWithBonuses(0, {2, 1});
    round->AskForARing();
    Seconds(0.6);
    const float lowered = round->RewardsManager->currentTimer;
    ASSERT_LT(lowered, 60);
    TapBonus(0);
    EXPECT_NEAR(round->RewardsManager->currentTimer, 60, 0.05);
    const int stock = Stock();
    TapBonus(1);
    EXPECT_EQ(Stock(), stock);
    Seconds(1.1);
    TapBonus(1);
    EXPECT_EQ(Stock(), stock - 1);
}

TEST_F(BonusTest, AnEmptyStockOpensTheShortageAlertAndHoldsTheTimer) {
    StartWithBonuses(0, {0});
    LevelsLoader::ProgressionSave()->bonusesTotalCount = 0;
    TapBonus(0);
    Seconds(0.5);
    EXPECT_TRUE(alerts.rootShortage->ActiveInHierarchy());
    EXPECT_EQ(alerts.AlertContentShortageLabel->Text(), GamePlayBonusManager::NO_BONUS_LEFT);
    EXPECT_TRUE(round->RewardsManager->pauseTimer);
    const float left = round->RewardsManager->currentTimer;
    Seconds(2);
    EXPECT_FLOAT_EQ(round->RewardsManager->currentTimer, left);

    // Without a video service the alert says so; once read, the round's clock runs again.
    int released = 0;
    AdsManager::OnTimerReleased.Add(this, [&released] { ++released; });
    services.services.videos = nullptr;
    Button(0).WatchAdAndCloseAlert(GamePlayBonusManager::BONUS_VIDEO);
    Seconds(0.5);
    EXPECT_FALSE(alerts.rootShortage->ActiveInHierarchy());
    EXPECT_EQ(alerts.AlertContentShinyLabel->Text(), GameTexts::Text(terms::ALERT_ADS_NO_VIDEO));
    EXPECT_FALSE(GameInfo::adFromGameplay);
    alerts.SingleAnswerShinyMode.Buttons[0].button->Press();
    AdsManager::OnTimerReleased.Remove(this);
    EXPECT_EQ(released, 1);
    // A later video is not this shortage's.
    AdsManager::OnAdWatched.Invoke(AdsManager::BONUS, std::nullopt);
    EXPECT_EQ(Stock(), 0);
}

TEST_F(BonusTest, AWatchedVideoGivesOneBonusWithoutSpendingIt) {
    StartWithBonuses(0, {0});
    LevelsLoader::ProgressionSave()->bonusesTotalCount = 0;
    TapBonus(0);
    Button(0).WatchAdAndCloseAlert(GamePlayBonusManager::BONUS_VIDEO);
    EXPECT_TRUE(GameInfo::adFromGameplay);
    EXPECT_EQ(AdsManager::lastType, GamePlayBonusManager::BONUS_VIDEO);
    EXPECT_FALSE(AdsManager::lastHash.has_value());
    // As the video manager tells its listeners of a video watched to its end; heard once.
    AdsManager::OnAdWatched.Invoke(AdsManager::BONUS, std::nullopt);
    AdsManager::OnAdWatched.Invoke(AdsManager::BONUS, std::nullopt);
    Seconds(0.5);
    GameInfo::adFromGameplay = false;
    EXPECT_EQ(Stock(), 1);
    EXPECT_EQ(alerts.AlertContentShinyLabel->Text(), GamePlayBonusManager::BONUS_WON);
    EXPECT_EQ(BonusesManager::instance->BonusUsedDuringGameplay, 0);
    Button(0).ClosePopupAndUnpauseTimer();
    EXPECT_FALSE(round->RewardsManager->pauseTimer);
}

} // namespace
} // namespace tavik
