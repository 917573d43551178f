#pragma once

#include "outcomes/GaugeXPManager.h"
#include "outcomes/MIEndMenu.h"
#include "outcomes/MSEndMenu.h"
#include "outcomes/RewardPictures.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "platform/i18n/Localization.h"
#include "presentation/FXManager.h"
#include "services/GameInfo.h"
#include "services/StringInfos.h"
#include "services/TranslationManager.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/VirtualKeyBoardManager.h"
#include "tests/outcomes/OutcomesWorld.h"
#include "tests/outcomes/QuizEndScene.h"

#include <string>
#include <vector>

namespace tavik::testing {

// The clue end and the secret-word end in a scene of their own, beside the screens they lead
// to, the alerts and the French texts. The level is the first of OutcomesWorld's content, whose
// secret word "CARNAVAL" (id 7) has three clue questions (ids 100 to 102, answers "ROUGE", "VERT"
// and "BLEU"); it is worth 300 points less 10 % a clue found. Time moves in frames of 1/60 s.
class ClueEndScene {
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr int CLUE_PATTERN = 3;
    static constexpr int SECRET_PENALTY = 4;

    explicit ClueEndScene(int keys = 2, int lives = 5) : world(keys, lives) {
        LevelDesign& content = *LevelsLoader::LD;
        const char* answers[] = {"ROUGE", "VERT", "BLEU"};
        for (std::size_t i = 0; i < content.database.clueQuestions.size() && i < 3; ++i) {
            content.database.clueQuestions[i].roundAnswer = answers[i];
        }
        content.database.secretQuestions[0].motSecret = "CARNAVAL";
        ClueCategory clue;
        clue.id = CLUE_PATTERN;
        content.clueCategories.push_back(clue);
        content.penalties.push_back({SECRET_PENALTY, 0, 0, 10});
        for (Sequence& level : content.sequences) {
            level.pointsList.secretPoints = 300;
            level.penaltyList.penaltySecret = SECRET_PENALTY;
        }
        LevelsLoader::CurrentSequence = content.sequences[0];
        LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(content.clueCategories.back());
        Level().secretWordId = 7;

        kit.SetTable(TextTable::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/i18n/fr.json"));
        strings.Start();
        RewardPictures::AddTo(gameInfo.bonusName);
        ui.SetSize(1080, 1920);
        navigation.currentMenuName = menus::GAMEPLAY_MENU;
        for (const char* name :
             {menus::GAMEPLAY_MENU, menus::RULES_MENU, menus::CHOSE_LEVEL_MENU, menus::MAIN_MENU,
              menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE}) {
            AddScreen(ui.AddChild<RecordingScreen>(name));
        }
        clueEnd = &ui.AddChild<MIEndMenu>(menus::MI_END_MENU, kit);
        AddScreen(*clueEnd);
        secretEnd = &ui.AddChild<MSEndMenu>(menus::MS_END_MENU, kit);
        AddScreen(*secretEnd);
        alerts.SetAnchor(ui);
        alerts.SetDepth(20);
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    SequenceDatas& Level(int number = 0) {
        return *LevelsLoader::ProgressionSave()->FindSequenceSaveDatas(number);
    }
    // The clue rounds' states and the clue questions found, as the round screen leaves them.
    void Found(std::vector<RoundState> states, std::vector<int> order) {
        Level().clueListUnlocked = std::move(states);
        Level().clueFoundOrder = std::move(order);
    }

    // A clue round ends as the round screen ends it: round `index`, then the switch and slide.
    void EndRound(int index, const ParameterTable& table) {
        LevelsLoader::CurrentRoundIndex = index;
        NavigationManager::GoToNextMenuStatic(menus::MI_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU_INDICE});
        Wait(0.6);
    }
    void Win(int index, int points) {
        EndRound(index, {{params::HAS_WIN, true}, {params::POINTS, points}});
    }
    void Lose(int index) { EndRound(index, {{params::HAS_WIN, false}, {params::POINTS, 0}}); }
    // The level screen's secret-word button.
    void OpenFromLevels() {
        EndRound(1, {{params::HAS_WIN, true}, {params::POINTS, 0}, {params::FROM_LEVELS, true}});
    }
    // The gauge has filled and the next button has come in.
    void Settle() { Wait(3.5); }

    // Types a proposal on the open keyboard (as typed: the keyboard keeps upper case) and sends
    // it as the keyboard sends it.
    void Propose(const std::string& text) {
        clueEnd->ChangeKeyboardState();
        Frames(1);
        VirtualKeyBoardManager::SubmitKeyboardValue(text);
        Wait(0.6);
    }

    void TapNext() {
        clueEnd->nextButton->Press();
        Frames(2);
    }
    std::string Screen() const { return navigation.CurrentMenuName(); }
    OptionalParameters Received() const {
        const auto* screen = dynamic_cast<const RecordingScreen*>(navigation.currentMenu);
        return screen == nullptr ? std::nullopt : screen->received;
    }
    const Label& Word(int k) const {
        return *clueEnd->FindAs<Label>("WinObject/MiddlePanel/Background/Word" + std::to_string(k));
    }
    bool ShinyShown() const { return alerts.rootShiny->ActiveSelf(); }
    std::string ShinyText() const { return alerts.AlertContentShinyLabel->Text(); }
    bool ShortageShown() const { return alerts.rootShortage->ActiveSelf(); }
    std::string ShortageText() const { return alerts.AlertContentShortageLabel->Text(); }

    OutcomesWorld world;
    GameInfo gameInfo;
    Localization kit;
    StringInfos strings;
    TranslationManager translations{kit};
    Scene scene{world.services.gameClock};
    Panel& ui = scene.Root().AddChild<Panel>("UIRoot");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    MIEndMenu* clueEnd = nullptr;
    MSEndMenu* secretEnd = nullptr;
    FXManager& effects = ui.AddChild<FXManager>("FXManager");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");

private:
    void AddScreen(Menu& screen) {
        NavigationManager::PrepareSlides(screen, ui);
        navigation.RegisterMenu(screen.Name(), screen);
    }
};

} // namespace tavik::testing
