#pragma once

#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "platform/Text.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GamePlayRingManager.h"
#include "round/GameplayMenu.h"
#include "services/RewardManager.h"
#include "services/TranslationManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/VirtualKeyBoardManager.h"
#include "shell/VirtualKeyboardKey.h"
#include "tests/round/RoundTestContent.h"
#include "tests/support/TestServices.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik::testing {

// A screen standing in for the ones the round switches to; it keeps the table it was handed.
class ParameterRecordingMenu : public Menu {
public:
    explicit ParameterRecordingMenu(std::string name) : Menu(std::move(name)) {}
    void Init(const OptionalParameters& hash) override {
        received = hash;
        Menu::Init(hash);
    }
    using Menu::Init;
    OptionalParameters received;
};

// A main scene cut down to the round: the round screen and the screens it leads to, the
// navigation, the content and progression of RoundTestContent, the player's resources, with
// every platform service faked and the clock stepped by hand.
class RoundScreenFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr double SWITCH_SECONDS = 0.5;

    RoundScreenFixture() {
        services.store.SetInt(prefs::HAS_ENDED_TUTO, 1);
        LevelsLoader::SetStandardLD(RoundTestContent::Make());
        ProgressionDatas record;
        record.Init(*LevelsLoader::LD, "tester");
        LevelsLoader::ProgressionSave(record);
        LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[0];
        ProgressionDatas::OnRoundStatesChanged.Add(this, [this] { ++roundRefreshes; });

        ui.SetSize(1080, 1920);
        for (const char* name :
             {menus::MAIN_MENU, menus::CHOSE_LEVEL_MENU, menus::MQ_END_MENU, menus::MI_END_MENU}) {
            auto& screen = ui.AddChild<ParameterRecordingMenu>(name);
            AddScreen(screen, name);
            others.push_back(&screen);
        }
        round = &ui.AddChild<GameplayMenu>(menus::GAMEPLAY_MENU);
        AddScreen(*round, menus::GAMEPLAY_MENU);
        Frames(2);
    }

    ~RoundScreenFixture() override {
        ProgressionDatas::OnRoundStatesChanged.Remove(this);
        LevelsLoader::CurrentRoundIndex = 0;
    }

    void AddScreen(Menu& screen, const std::string& name) {
        screen.SetAnchor(ui);
        screen.AddComponent<PositionTween>().SetDuration(SWITCH_SECONDS);
        screen.AddComponent<PositionTween>().SetDuration(SWITCH_SECONDS);
        navigation.RegisterMenu(name, screen);
    }

    ParameterRecordingMenu& Screen(const std::string& name) {
        for (ParameterRecordingMenu* screen : others) {
            if (screen->Name() == name) {
                return *screen;
            }
        }
        throw std::logic_error("no screen " + name);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    // Long waits in coarse frames.
    void CoarseSeconds(double seconds, double step = 0.25) {
        for (double done = 0; done < seconds; done += step) {
            scene.Advance(step);
        }
    }

    // Opens quiz round `index` of the level on `question`, as the rules screen would, and lets it
    // start (the screen has slid in and the question is shown).
    void StartQuizzRound(int index, const QuizzQuestion& question) {
        LevelsLoader::LD->database.quizzQuestions = {question};
        LevelsLoader::ProgressionSave()->questionsHistory = {{question.id, false}};
        const int patternId =
            LevelsLoader::CurrentSequence.quizzList[static_cast<std::size_t>(index)];
        LevelsLoader::CurrentRoundPattern =
            CurrentRoundPattern(*LevelsLoader::LD->FindQuizzPattern(patternId));
        LevelsLoader::CurrentRoundIndex = index;
        navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
        Seconds(GameplayMenu::START_DELAY + 0.1);
    }

    // Opens clue round `index` of the level, as the rules screen would, and lets it start.
    void StartClueRound(int index) {
        const int patternId =
            LevelsLoader::CurrentSequence.clueList[static_cast<std::size_t>(index)];
        LevelsLoader::CurrentRoundPattern =
            CurrentRoundPattern(*LevelsLoader::LD->FindCluePattern(patternId));
        LevelsLoader::CurrentRoundIndex = index;
        navigation.GoToNextMenu(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
        Seconds(GameplayMenu::START_DELAY + 0.1);
    }

    void Tap(Button& button) {
        button.Press();
        Frames(1);
    }
    void TapKey(const std::string& value) {
        auto* keyboard = round->KeyboardPanel->GetComponent<VirtualKeyBoardManager>();
        VirtualKeyboardKey* key = keyboard->FindKey(value);
        ASSERT_NE(key, nullptr) << value;
        key->HandleCallback();
    }
    void Type(const std::string& text) {
        for (const std::string& character : text::Characters(text)) {
            TapKey(character);
        }
    }
    // Opens the keyboard, types the answer and submits it.
    void Answer(const std::string& text) {
        Tap(*round->answerQuizzButton);
        Type(text);
        TapKey(VirtualKeyBoardManager::SUBMIT);
        Frames(1);
    }

    const SequenceDatas& Level() const {
        return *LevelsLoader::ProgressionSave()->FindSequenceSaveDatas(0);
    }
    int Lives() { return player.RemainingLife(); }
    bool QuestionDone(int id) const {
        return LevelsLoader::ProgressionSave()->CheckQuestionHistory(id);
    }

    TestServices services;
    LogCapture logs;
    Scene scene{services.gameClock};
    LevelsLoader loader;
    PlayerManager player;
    RewardManager rewards;
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    GameplayMenu* round = nullptr;
    std::vector<ParameterRecordingMenu*> others;
    int roundRefreshes = 0;
};

} // namespace tavik::testing

namespace tavik {
inline void PrintTo(RoundState state, std::ostream* out) {
    *out << "RoundState(" << static_cast<int>(state) << ")";
}
} // namespace tavik
