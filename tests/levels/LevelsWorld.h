#pragma once

#include "content/LevelsLoader.h"
#include "home/LevelListStartupHooks.h"
#include "home/LevelManager.h"
#include "home/LevelsManager.h"
#include "home/MainMenu.h"
#include "levels/ChoseLevelMenu.h"
#include "levels/RulesMenu.h"
#include "platform/LogCapture.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/GameTexts.h"
#include "services/TranslationManager.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <functional>
#include <string>

namespace tavik::testing {

// A screen that keeps the table it was opened with.
class RecordingScreen : public Menu {
public:
    using Menu::Menu;
    void Init(const OptionalParameters& hash) override {
        received = hash;
        ++openings;
        Menu::Init(hash);
    }
    using Menu::Init;

    OptionalParameters received;
    int openings = 0;
};

// The map, the level screen and the rules screen in a main scene of their own, over the given
// content and a progression record made for it (shaped by the test), with the tutorial over,
// the player's resources, the alerts and the navigation. The clock is stepped by hand.
class LevelsWorld {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit LevelsWorld(LevelDesign content,
                         const std::function<void(ProgressionDatas&)>& shape = {})
        : loader(&hooks) {
        Log::SetConsoleEnabled(false);
        PlayerManager::HasEndedTuto(true);
        LevelsLoader::SetStandardLD(std::move(content));
        ProgressionDatas record;
        record.Init(*LevelsLoader::LD, "1734451503Tavikk");
        if (shape) {
            shape(record);
        }
        LevelsLoader::ProgressionSave(std::move(record));

        ui.SetSize(1080, 1920);
        mainMenu = &AddScreen<MainMenu>(menus::MAIN_MENU);
        levelScreen = &AddScreen<ChoseLevelMenu>(menus::CHOSE_LEVEL_MENU);
        rules = &AddScreen<RulesMenu>(menus::RULES_MENU);
        gameplay = &AddScreen<RecordingScreen>(menus::GAMEPLAY_MENU);
        clueEnd = &AddScreen<RecordingScreen>(menus::MI_END_MENU);
        gift = &AddScreen<RecordingScreen>(menus::CADEAU_WIN_MENU_INDICE);
        clueEnd->overlay.push_back(gift);
        alerts = &ui.AddChild<AlertManager>("AlertManager");
        alerts->SetAnchor(ui);
        alerts->SetDepth(20);
        hooks.InitLevelList(*LevelsLoader::LD);
        Frames(2);
    }

    template <typename T>
    T& AddScreen(const char* name) {
        T& screen = ui.AddChild<T>(name);
        screen.SetAnchor(ui);
        for (int axis = 0; axis < 2; ++axis) {
            screen.template AddComponent<PositionTween>().SetDuration(MOVE_SECONDS);
        }
        navigation.RegisterMenu(name, screen);
        return screen;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    // Long enough for a screen switch and a screen's opening to end.
    void Settle() { Wait(1.2); }

    ProgressionDatas& Record() { return *LevelsLoader::ProgressionSave(); }
    SequenceDatas& Level(int numSequence) { return *Record().FindSequenceSaveDatas(numSequence); }
    LevelsManager& Map() { return *mainMenu->levelsManager; }
    LevelManager& Entry(std::size_t position) { return *Map().levelList.at(position); }
    std::string Screen() const { return navigation.CurrentMenuName(); }
    // The record as last stored.
    std::string Stored() const { return services.store.GetString(prefs::PLAYER_PROGRESSION_SAVE); }

    // Opens the level screen of that level, as its entry on the map does.
    void OpenLevel(int numSequence) {
        mainMenu->GoToChoseLevelMenu(*LevelsLoader::LD->FindSequence(numSequence));
        Settle();
    }

    static constexpr double MOVE_SECONDS = 0.45;

    TestServices services;
    LogCapture log;
    Localization kit{TextTable::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/i18n/fr.json")};
    TranslationManager translations{kit};
    GameTexts texts{kit};
    LevelListStartupHooks hooks;
    LevelsLoader loader;
    PlayerManager player;
    Scene scene{services.gameClock};
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    MainMenu* mainMenu = nullptr;
    ChoseLevelMenu* levelScreen = nullptr;
    RulesMenu* rules = nullptr;
    RecordingScreen* gameplay = nullptr;
    RecordingScreen* clueEnd = nullptr;
    RecordingScreen* gift = nullptr;
    AlertManager* alerts = nullptr;
};

// Content of that many levels with n quiz and m clue rounds each, numbered from 0, with quiz
// pattern 1 and clue pattern 1 and a reward pattern for them.
inline LevelDesign LevelsContent(int levels, int quizRounds = 3, int clueRounds = 3) {
    LevelDesign content = MakeContent(levels);
    for (auto& level : content.sequences) {
        level = MakeLevel(level.numSequence, quizRounds, clueRounds);
    }
    QuizzCategory quizz;
    quizz.id = 1;
    quizz.rewardId = 1;
    content.quizzCategories.push_back(quizz);
    ClueCategory clue;
    clue.id = 1;
    clue.rewardId = 1;
    clue.variationName = "NORMAL";
    content.clueCategories.push_back(clue);
    content.rewards.push_back({1, {{1, "2key", 0, 0, 0, 0}}});
    return content;
}

} // namespace tavik::testing
