/*
 * Fakes the end of a quiz round from three buttons. Each press first has PrepareRound fill the
 * loader's shared round state as if the first level were being played, then sets up its own result
 * and opens the quiz end screen with it. When no round can be prepared, the press does nothing.
 */
#include "app/OutcomeDemo.h"

#include "content/LevelsLoader.h"
#include "outcomes/RewardGaugeManager.h"
#include "platform/engine/Button.h"
#include "progression/PlayerManager.h"
#include "round/RoundHooks.h"
#include "services/RewardManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

OutcomeDemo::OutcomeDemo(std::string name) : Widget(std::move(name)) {
    // Buttons 260 wide centred at -300, 0 and 300 leave gaps of 40 and reach from -430 to 430,
    // inside the strip's 540 on either side.
    SetSize(1080, 110);
    AddDemo("Win", "GAGNÉ", -300, [] {
        if (PrepareRound()) {
            // The prize is chosen before the navigation call, so it is already set when the end
            // screen opens.
            RewardManager::SetCurrentRewardWithPercent(WIN_PERCENT, true);
            EndRound({{params::HAS_WIN, true}, {params::POINTS, WIN_POINTS}});
        }
    });
    AddDemo("Loss", "PERDU", 0, [] {
        if (PrepareRound()) {
            // No real round has been played to cost a life, so it is taken here to match the
            // message shown.
            if (PlayerManager::instance != nullptr) {
                PlayerManager::instance->LooseLife();
            }
            EndRound({{params::HAS_WIN, false},
                      {params::POINTS, 0},
                      {params::LOSE_REASON, std::string("Temps écoulé\nVous perdez une vie")}});
        }
    });
    AddDemo("Gift", "CADEAU", 300, [] {
        if (PrepareRound()) {
            const auto gauge = RewardGaugeManager::GetDatas();
            RewardManager::SetCurrentRewardWithPercent(WIN_PERCENT, true);
            // Enough to fill the gauge level and go 60 beyond: with a maximum of 500 and 440
            // points held, the round gives 120 and the total becomes 560.
            EndRound({{params::HAS_WIN, true},
                      {params::POINTS, gauge.currentLevelMaxPoint - gauge.currentPoints + 60}});
        }
    });
}

void OutcomeDemo::AddDemo(const std::string& name, const std::string& label, float x,
                          std::function<void()> open) {
    Button& button = AddRoundedButton(*this, name, label, ACCENT_DARK, {260, 96}, {x, 0}, 20);
    button.OnPress().Add(this, std::move(open));
}

bool OutcomeDemo::PrepareRound() {
    const LevelDesign* content = LevelsLoader::LD;
    if (content == nullptr || content->sequences.empty() ||
        content->sequences.front().quizzList.empty()) {
        return false;
    }
    LevelsLoader::CurrentSequence = content->sequences.front();
    // The level lists its rounds by reference; the pattern that describes the first one is looked
    // up in the content.
    const QuizzCategory* pattern =
        content->FindQuizzPattern(LevelsLoader::CurrentSequence.quizzList.front());
    if (pattern == nullptr) {
        return false;
    }
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
    // A draw that yields nothing leaves the current question as it was and does not stop the
    // demonstration.
    if (const QuizzQuestion* question = content->DrawQuizzQuestion(pattern->roundDifficulty)) {
        LevelsLoader::CurrentQuizzQuestion(*question);
    }
    // Index 0 agrees with the front of quizzList used for the pattern above.
    LevelsLoader::CurrentRoundIndex = 0;
    return true;
}

void OutcomeDemo::EndRound(const ParameterTable& table) {
    // Names the same two overlays that MainScene lets the quiz end screen carry.
    NavigationManager::GoToNextMenuStatic(menus::MQ_END_MENU, Side::TOP, table,
                                          {menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU});
}

} // namespace tavik
