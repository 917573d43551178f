#pragma once

#include "outcomes/GaugeXPManager.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/RewardPictures.h"
#include "platform/LogCapture.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/i18n/Localization.h"
#include "presentation/FXManager.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/GameTexts.h"
#include "services/StringInfos.h"
#include "services/TranslationManager.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "tests/outcomes/OutcomesWorld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavik::testing {

// A screen the quiz end leads to: it keeps the table it was handed.
class RecordingScreen : public Menu {
public:
    using Menu::Init;
    using Menu::Menu;
    void Init(const OptionalParameters& hash) override {
        received = hash;
        Menu::Init(hash);
    }
    OptionalParameters received;
};

// The quiz end screen in a scene of its own, reached from a round screen standing in for the
// real one, beside the screens it leads to, the alerts, the effects and the French texts. The
// round played is round `roundIndex` of the first level of OutcomesWorld's content (three quiz
// rounds); time moves in frames of 1/60 s.
class QuizEndScene {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit QuizEndScene(int keys = 2, int lives = 5) : world(keys, lives) {
        kit.SetTable(TextTable::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/i18n/fr.json"));
        strings.Start();
        RewardPictures::AddTo(gameInfo.bonusName);
        ui.SetSize(1080, 1920);
        navigation.currentMenuName = menus::GAMEPLAY_MENU;
        for (const char* name : {menus::GAMEPLAY_MENU, menus::RULES_MENU, menus::CHOSE_LEVEL_MENU,
                                 menus::CADEAU_WIN_MENU}) {
            AddScreen(ui.AddChild<RecordingScreen>(name));
        }
        menu = &ui.AddChild<MQEndMenu>(menus::MQ_END_MENU, kit);
        AddScreen(*menu);
        alerts.SetAnchor(ui);
        alerts.SetDepth(20);
        // The desktop's videos answer only when pumped, so a request stays open until a test
        // answers it.
        world.services.services.videos = &videos;
        ads = &ui.AddChild<AdsManager>("AdsManager");
        ads->SetAnchor(ui);
        AdsManager::Init();
        QuizzQuestion question;
        question.id = 10;
        question.roundAnswer = "ÉCUREUIL";
        question.roundTips = "Il cache ses noisettes pour l'hiver.";
        LevelsLoader::CurrentQuizzQuestion(question);
        Frames(3);
    }

    ~QuizEndScene() { LevelsLoader::CurrentRoundIndex = 0; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // The round ends as the round screen ends it: the switch to the quiz end, then its slide.
    void EndRound(const ParameterTable& table) {
        NavigationManager::GoToNextMenuStatic(menus::MQ_END_MENU, Side::TOP, table,
                                              {menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU});
        Wait(0.6);
    }
    void Win(int points) { EndRound({{params::HAS_WIN, true}, {params::POINTS, points}}); }
    void Lose() { EndRound({{params::HAS_WIN, false}, {params::POINTS, 0}}); }
    // The gauge has filled and the next button has come in.
    void SettleGauge() { Wait(3.5); }

    void StoreGauge(RewardGaugeManager::RewardGaugeData data) {
        world.gauge.rewardGaugeData = data;
        RewardGaugeManager::SaveDatas();
    }
    void EndTutorial(bool ended) {
        world.services.store.SetInt(prefs::HAS_ENDED_TUTO, ended ? 1 : 0);
    }

    Widget& ButtonPanel() const { return *menu->FindAs<Widget>("ButtonPanel"); }
    float ButtonAlpha() const { return ButtonPanel().Alpha(); }
    std::string NextLabel() const { return menu->NextButtonLabel(); }
    void TapNext() {
        menu->buttonNext->Press();
        Frames(2);
    }
    void Tap(Button& button) {
        button.Press();
        Frames(2);
    }
    std::string Screen() const { return navigation.CurrentMenuName(); }
    // What the last switch handed the screen now current.
    OptionalParameters Received() const {
        const auto* screen = dynamic_cast<const RecordingScreen*>(navigation.currentMenu);
        return screen == nullptr ? std::nullopt : screen->received;
    }

    std::string LabelText(const std::string& path) const {
        const auto* label = menu->FindAs<Label>(path);
        return label == nullptr ? "<none>" : label->Text();
    }
    bool ShinyShown() const { return alerts.rootShiny->ActiveSelf(); }
    std::string ShinyText() const { return alerts.AlertContentShinyLabel->Text(); }
    bool ShortageShown() const { return alerts.rootShortage->ActiveSelf(); }
    Button& ShortageVideo() const { return *alerts.ShortageAnswerMode.Buttons[0].button; }
    Button& ShortageClose() const { return *alerts.ShortageAnswerMode.Buttons[1].button; }
    Button& ShinyButton() const { return *alerts.SingleAnswerShinyMode.Buttons[0].button; }

    int Launched(const std::string& effect) const {
        const auto lines = log.Texts(LogLevel::Info);
        return static_cast<int>(
            std::count(lines.begin(), lines.end(), "[FXManager] Launch : " + effect));
    }

    OutcomesWorld world;
    GameInfo gameInfo;
    Localization kit;
    GameTexts texts{kit};
    LocalRewardedVideo videos;
    StringInfos strings;
    TranslationManager translations{kit};
    Scene scene{world.services.gameClock};
    Panel& ui = scene.Root().AddChild<Panel>("UIRoot");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    MQEndMenu* menu = nullptr;
    FXManager& effects = ui.AddChild<FXManager>("FXManager");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");
    AdsManager* ads = nullptr;
    LogCapture log;

private:
    void AddScreen(Menu& screen) {
        NavigationManager::PrepareSlides(screen, ui);
        navigation.RegisterMenu(screen.Name(), screen);
    }
};

} // namespace tavik::testing
