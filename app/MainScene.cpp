#include "app/MainScene.h"

#include "BuildSettings.h"
#include "app/AlertDemo.h"
#include "app/OutcomeDemo.h"
#include "app/RoundDemo.h"
#include "content/LevelsLoader.h"
#include "levels/ChoseLevelMenu.h"
#include "levels/RulesMenu.h"
#include "outcomes/MIEndMenu.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/MSEndMenu.h"
#include "outcomes/OutcomeHooks.h"
#include "outcomes/RewardManager.h"
#include "outcomes/RewardPictures.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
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
    {menus::INFO_MENU, "Informations"},
    {menus::CADEAU_WIN_MENU, "Cadeau"},
    {menus::CADEAU_WIN_MENU_INDICE, "Cadeau"},
};

// A stand-in for a gift screen: carried along as an overlay it stays out of sight, as the gift
// screen does until it is opened; it keeps the table it was opened with, to lead on from it.
class GiftPlaceholder final : public PlaceholderMenu {
public:
    using PlaceholderMenu::PlaceholderMenu;
    void Init(const OptionalParameters& hash) override {
        SetAlpha(1);
        received = hash.value_or(ParameterTable{});
        PlaceholderMenu::Init(hash);
    }
    using Menu::Init;
    const ParameterTable& Received() const { return received; }

protected:
    void OnEnable() override { SetAlpha(0); }

private:
    ParameterTable received;
};

// A stand-in for the tutorial layer: carried along as an overlay, it says what it will be only
// while the tutorial runs, and stays out of sight over the screens of a standard game.
class TutorialPlaceholder final : public PlaceholderMenu {
public:
    using PlaceholderMenu::PlaceholderMenu;

protected:
    void OnEnable() override { SetAlpha(PlayerManager::HasEndedTuto() ? 0.0f : 1.0f); }
};

// Where a gift leads once shown: the secret word's result, the level list, or the next round
// (a clue round paid with a key, as the gift path pays it).
void LeaveGift(const ParameterTable& table) {
    const OptionalParameters hash = table;
    if (GetParameter<bool>(hash, params::MS_MENU).value_or(false)) {
        NavigationManager::GoToNextMenuStatic(menus::MS_END_MENU, Side::TOP, hash,
                                              {menus::CADEAU_WIN_MENU});
        return;
    }
    const bool end = GetParameter<bool>(hash, params::END).value_or(true);
    const auto type = GetParameter<RoundType>(hash, params::ROUND_TYPE);
    if (end || !type) {
        NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::TOP, hash);
        return;
    }
    if (*type == RoundType::CLUE) {
        ProgressionDatas* progression = LevelsLoader::ProgressionSave();
        SequenceDatas* save =
            progression != nullptr
                ? progression->FindSequenceSaveDatas(LevelsLoader::CurrentSequence.numSequence)
                : nullptr;
        const int index = GetParameter<int>(hash, params::INDEX).value_or(-1);
        const bool paid =
            PlayerManager::instance != nullptr && PlayerManager::instance->TryConsumeKey(1, "gift");
        if (!paid || save == nullptr || index < 0 ||
            index >= static_cast<int>(save->clueListUnlocked.size())) {
            NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::TOP, hash);
            return;
        }
        save->clueListUnlocked[static_cast<std::size_t>(index)] = RoundState::PLAY;
        if (LevelsLoader::instance != nullptr) {
            LevelsLoader::instance->SaveProgression();
        }
    }
    NavigationManager::GoToNextMenuStatic(menus::RULES_MENU, Side::TOP, hash);
}

// Screens slide over the screen they replace: overlays above their screens, popups above all.
constexpr int SCREEN_DEPTH = 0;
constexpr int GIFT_DEPTH = 5;
constexpr int TUTORIAL_OVERLAY_DEPTH = 8;
constexpr int ALERT_DEPTH = 20;

} // namespace

MainScene::MainScene(std::string contentFolder, Vec2 screenSize, bool alertDemo, bool roundDemo)
    : Node("Main"), managers(std::move(contentFolder), &levelListHooks),
      clipFrames(std::string(settings::ASSETS_DIR) + "/miniclips") {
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
    AddScreen(std::make_unique<MIEndMenu>(menus::MI_END_MENU, managers.Texts()));
    AddScreen(std::make_unique<MSEndMenu>(menus::MS_END_MENU, managers.Texts()));
    if (GameInfo::instance != nullptr) {
        RewardPictures::AddTo(GameInfo::instance->bonusName);
    }
}

void MainScene::BuildOverlays() {
    auto& tutorial =
        AddScreen(std::make_unique<TutorialPlaceholder>(menus::FTUE_OVERLAY_MENU, "Tutoriel",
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
    // The gift screens stand in for the real ones: they lead where the end screen's gift
    // button said.
    for (const char* name : {menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE}) {
        auto* gift = static_cast<GiftPlaceholder*>(navigation->GetMenu(name));
        gift->SetBackAction([gift] { LeaveGift(gift->Received()); });
    }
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
