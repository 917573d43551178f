#include "app/MainScene.h"

#include "app/AlertDemo.h"
#include "app/OutcomeDemo.h"
#include "app/RoundDemo.h"
#include "levels/ChoseLevelMenu.h"
#include "levels/RulesMenu.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/OutcomeHooks.h"
#include "outcomes/RewardManager.h"
#include "outcomes/RewardPictures.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "presentation/FXManager.h"
#include "round/GamePlayBonusManager.h"
#include "round/GameplayMenu.h"
#include "round/RoundHooks.h"
#include "services/GameInfo.h"
#include "shell/AlertManager.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/PlaceholderMenu.h"

namespace tavik {

namespace {

struct PlaceholderSpec {
    const char* name;
    const char* title;
};

// The screens whose real content comes later, with the title each shows meanwhile.
constexpr PlaceholderSpec PLACEHOLDER_SCREENS[] = {
    {menus::MI_END_MENU, "Fin de l'indice"},   {menus::MS_END_MENU, "Mot secret"},
    {menus::INFO_MENU, "Informations"},        {menus::CADEAU_WIN_MENU, "Cadeau"},
    {menus::CADEAU_WIN_MENU_INDICE, "Cadeau"},
};

// A stand-in for a gift screen: carried along as an overlay it stays out of sight, as the gift
// screen does until it is opened.
class GiftPlaceholder final : public PlaceholderMenu {
public:
    using PlaceholderMenu::PlaceholderMenu;
    void Init(const OptionalParameters& hash) override {
        SetAlpha(1);
        PlaceholderMenu::Init(hash);
    }
    using Menu::Init;

protected:
    void OnEnable() override { SetAlpha(0); }
};

// Screens slide over the screen they replace: overlays above their screens, popups above all.
constexpr int SCREEN_DEPTH = 0;
constexpr int GIFT_DEPTH = 5;
constexpr int TUTORIAL_OVERLAY_DEPTH = 8;
constexpr int ALERT_DEPTH = 20;

} // namespace

MainScene::MainScene(const std::filesystem::path& assetFolder, std::string contentFolder,
                     Vec2 screenSize, bool alertDemo, bool roundDemo)
    : Node("Main"), managers(assetFolder, std::move(contentFolder), &levelListHooks),
      clipFrames(assetFolder / "miniclips") {
    BuildSound();
    if (GameInfo::instance != nullptr && GameInfo::instance->bonusName.empty()) {
        GameInfo::instance->bonusName = GamePlayBonusManager::BonusPictures();
    }
    uiRoot = &AddChild<Panel>("UIRoot");
    uiRoot->SetSize(screenSize.x, screenSize.y);
    navigation = &AddChild<NavigationManager>("NavigationManager");
    BuildScreens();
    BuildOverlays();
    WireScreens();
    alerts = &uiRoot->AddChild<AlertManager>("AlertManager");
    alerts->SetAnchor(*uiRoot);
    alerts->SetDepth(ALERT_DEPTH);
    navigation->RegisterOverlay("AlertManager", *alerts);
    BuildPresentation();
    BuildGrids();
    if (roundDemo) {
        auto& demo = mainMenu->AddChild<RoundDemo>("RoundDemo");
        demo.BottomAnchor() = Anchor::To(*mainMenu, 0, 330);
    }
    if (alertDemo) {
        auto& demo = mainMenu->AddChild<AlertDemo>("AlertDemo");
        // Above the main menu's own buttons along the bottom.
        demo.BottomAnchor() = Anchor::To(*mainMenu, 0, 230);
        auto& outcomes = mainMenu->AddChild<OutcomeDemo>("OutcomeDemo");
        outcomes.BottomAnchor() = Anchor::To(*mainMenu, 0, 450);
    }
}

MainScene::~MainScene() {
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
        scene->OnApplicationQuit().Remove(this);
    }
}

Menu& MainScene::AddScreen(std::unique_ptr<Menu> screen, bool registered) {
    Menu& added = uiRoot->AdoptChild(std::move(screen));
    added.SetAnchor(*uiRoot);
    added.SetDepth(SCREEN_DEPTH);
    for (int axis = 0; axis < 2; ++axis) {
        auto& move = added.AddComponent<PositionTween>();
        move.SetDuration(MOVE_SECONDS);
        move.SetCurve(AnimationCurve::EaseInOut());
    }
    if (registered) {
        navigation->RegisterMenu(added.Name(), added);
    }
    return added;
}

void MainScene::BuildScreens() {
    mainMenu = static_cast<MainMenu*>(&AddScreen(std::make_unique<MainMenu>(menus::MAIN_MENU)));
    // The map's level screen and the rules screen before a round.
    AddScreen(std::make_unique<ChoseLevelMenu>(menus::CHOSE_LEVEL_MENU));
    AddScreen(std::make_unique<RulesMenu>(menus::RULES_MENU));
    AddScreen(std::make_unique<GameplayMenu>(menus::GAMEPLAY_MENU));
    for (const PlaceholderSpec& spec : PLACEHOLDER_SCREENS) {
        const std::string name = spec.name;
        if (name == menus::CADEAU_WIN_MENU || name == menus::CADEAU_WIN_MENU_INDICE) {
            AddScreen(std::make_unique<GiftPlaceholder>(spec.name, spec.title));
        } else {
            AddScreen(std::make_unique<PlaceholderMenu>(spec.name, spec.title));
        }
    }
    quizEnd = static_cast<MQEndMenu*>(
        &AddScreen(std::make_unique<MQEndMenu>(menus::MQ_END_MENU, managers.Texts())));
    if (GameInfo::instance != nullptr) {
        RewardPictures::AddTo(GameInfo::instance->bonusName);
    }
}

void MainScene::BuildOverlays() {
    auto& tutorial =
        AddScreen(std::make_unique<PlaceholderMenu>(menus::FTUE_OVERLAY_MENU, "Tutoriel",
                                                    PlaceholderMenu::Look::Banner),
                  false);
    tutorial.SetDepth(TUTORIAL_OVERLAY_DEPTH);
    const auto carry = [this](const char* screen, std::vector<const char*> overlays) {
        Menu* carrier = navigation->GetMenu(screen);
        for (const char* name : overlays) {
            Menu* shown = name == std::string(menus::FTUE_OVERLAY_MENU)
                              ? static_cast<Menu*>(uiRoot->FindAs<Menu>(name))
                              : navigation->GetMenu(name);
            carrier->overlay.push_back(shown);
        }
    };
    for (const char* gift : {menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE}) {
        navigation->GetMenu(gift)->SetDepth(GIFT_DEPTH);
    }
    // The quiz end screen and the round screen carry no overlay while the gift screen and the
    // tutorial layer are placeholders that would cover them.
    carry(menus::MS_END_MENU, {menus::CADEAU_WIN_MENU});
    carry(menus::MI_END_MENU, {menus::CADEAU_WIN_MENU_INDICE, menus::FTUE_OVERLAY_MENU});
    carry(menus::CHOSE_LEVEL_MENU, {menus::CADEAU_WIN_MENU});
}

void MainScene::WireScreens() {
    // The quiz end reads the round just played.
    OutcomeHooks::CurrentRoundIndex = [] { return RoundHooks::CurrentRoundIndex; };
    // A round's result refreshes the level screen's entries.
    RoundHooks::UpdateRounds = [] {
        if (ChoseLevelMenu::instance != nullptr) {
            ChoseLevelMenu::instance->UpdateRounds();
        }
    };
    // The gift screen stands in for the real one: it leads where the quiz end's gift button
    // said, the next quiz or, after a level's last quiz, the level list.
    auto* gift = static_cast<PlaceholderMenu*>(navigation->GetMenu(menus::CADEAU_WIN_MENU));
    gift->SetBackAction([this] {
        const OptionalParameters table = quizEnd->LastGiftTable();
        const bool end = GetParameter<bool>(table, params::END).value_or(true);
        NavigationManager::GoToNextMenuStatic(end ? menus::CHOSE_LEVEL_MENU : menus::RULES_MENU,
                                              Side::TOP, table);
    });
    auto* info = static_cast<PlaceholderMenu*>(navigation->GetMenu(menus::INFO_MENU));
    info->SetBackAction([] {
        NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::BOTTOM, std::nullopt);
    });
}

void MainScene::Start() {
    Scene& scene = *GetScene();
    scene.OnApplicationPause().Remove(this);
    scene.OnApplicationPause().Add(this,
                                   [this](bool paused) { managers.OnApplicationPause(paused); });
    scene.OnApplicationQuit().Remove(this);
    scene.OnApplicationQuit().Add(this, [this] { managers.OnApplicationQuit(); });
    sceneAudio.SetTarget(scene.Audio());
    managers.Start();
    mainMenu->RefreshCounters();
}

void MainScene::Update(const FrameTime& /*time*/) {
    managers.Update();
}

} // namespace tavik
