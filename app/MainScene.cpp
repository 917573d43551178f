/*
 * Assembles the whole game under one node and ties the managers to the scene's life. The
 * constructor builds in dependency order: sound, navigation, screens, the overlays they carry,
 * popups, effects, then grids over everything registered. Start connects the application events
 * and the audio output before the managers start, and Update passes each frame to them. Screens
 * find one another through the navigation by menu name, so a screen must be added before anything
 * looks it up.
 */
#include "app/MainScene.h"

#include "content/RoueOdds.h"
#include "home/InfoMenu.h"
#include "home/MainMenu.h"
#include "levels/ChoseLevelMenu.h"
#include "levels/RulesMenu.h"
#include "outcomes/CadeauWinMenu.h"
#include "outcomes/MIEndMenu.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/MSEndMenu.h"
#include "outcomes/RewardPictures.h"
#include "platform/Log.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "services/AdsManager.h"
#include "services/GameInfo.h"
#include "services/RewardManager.h"
#include "shell/AlertManager.h"
#include "shell/BackKey.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/RewardedVideoClip.h"
#include "tutorial/FTUEManager.h"
#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

namespace {

// Screens slide over the screen they replace: overlays above their screens, popups above all.
constexpr int SCREEN_DEPTH = 0;
// Gift screens rise over the end screens that carry them but stay under the tutorial overlay,
// which can be carried along with them.
constexpr int GIFT_DEPTH = 5;
constexpr int TUTORIAL_OVERLAY_DEPTH = 8;
constexpr int ALERT_DEPTH = 20;
// A video request covers everything, popups included; its clip plays above all.
constexpr int ADS_COVER_DEPTH = 30;
constexpr int VIDEO_CLIP_DEPTH = 40;

// The wheel's odds beside the content played, else the shipped ones (content made for a test or
// generated carries none of its own).
std::vector<RoueDataLevels> LoadRoueDatas(const std::filesystem::path& contentFolder,
                                          const std::filesystem::path& assetFolder) {
    // The first folder whose odds load wins outright; the two are not merged. A content folder
    // without odds costs one warning and the shipped odds are used; the error below is reached
    // only when both fail.
    for (const std::filesystem::path& folder : {contentFolder, assetFolder / "content"}) {
        std::string error;
        if (auto odds = RoueOdds::Load(folder, error)) {
            return odds->roueDatas;
        }
        Log::Warning("[MainScene] wheel odds: " + error);
    }
    Log::Error("[MainScene] no wheel odds: the wheel cannot be spun");
    return {};
}

} // namespace

// The managers take the address of startupHooks, which the header therefore declares before them.
// contentFolder is copied rather than moved into them because the body reads it again for the
// wheel odds.
MainScene::MainScene(const std::filesystem::path& assetFolder, std::string contentFolder,
                     Vec2 screenSize, ContentPreload* preload)
    : Node("Main"), managers(assetFolder, contentFolder, &startupHooks, preload),
      clipFrames(assetFolder / "miniclips") {
    BuildSound();
    // Done before BuildScreens, which passes the same bonusName to RewardPictures: entries added
    // there first could make this emptiness test skip the fill.
    if (GameInfo::instance != nullptr && GameInfo::instance->bonusName.empty()) {
        GameInfo::instance->bonusName = GamePlayBonusManager::BonusPictures();
    }
    uiRoot = &AddChild<Panel>("UIRoot");
    uiRoot->SetSize(screenSize.x, screenSize.y);
    navigation = &AddChild<NavigationManager>("NavigationManager");
    AddChild<BackKey>("BackKey", *navigation);
    BuildScreens();
    // Needs the main menu that BuildScreens has just created.
    mainMenu->roueDatas = LoadRoueDatas(contentFolder, assetFolder);
    BuildOverlays();
    WireScreens();
    alerts = &uiRoot->AddChild<AlertManager>("AlertManager");
    alerts->SetAnchor(*uiRoot);
    alerts->SetDepth(ALERT_DEPTH);
    navigation->RegisterOverlay("AlertManager", *alerts);
    auto& ads = uiRoot->AddChild<AdsManager>("AdsManager");
    ads.SetAnchor(*uiRoot);
    ads.SetDepth(ADS_COVER_DEPTH);
    videoClip = &uiRoot->AddChild<RewardedVideoClip>("RewardedVideoClip");
    videoClip->SetAnchor(*uiRoot);
    videoClip->SetDepth(VIDEO_CLIP_DEPTH);
    // Comes after the alerts, whose mood picture it gives to the clip handler.
    BuildPresentation();
    // Last, because it walks the menus and overlays registered with the navigation, and the
    // overlays each menu carries; a screen added later would get no grid.
    BuildGrids();
}

// Clears what others still hold of this scene: the installed guide pointer, whose object is a
// member here, and the event handlers keyed by this. The scene may be absent if the node was never
// attached or is already detached.
MainScene::~MainScene() {
    TutorialGuide::Install(nullptr);
    AdsManager::OnTimerReleased.Remove(this);
    if (Scene* scene = GetScene()) {
        scene->OnApplicationPause().Remove(this);
        scene->OnApplicationQuit().Remove(this);
    }
}

// Hands ownership to the UI root and returns the same object, which is why callers may cast the
// result back to its own type. The depth is set to the plain screen depth here, so a caller
// wanting another must set it afterwards.
Menu& MainScene::AddScreen(std::unique_ptr<Menu> screen, bool registered) {
    Menu& added = uiRoot->AdoptChild(std::move(screen));
    added.SetDepth(SCREEN_DEPTH);
    NavigationManager::PrepareSlides(added, *uiRoot);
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
    AddScreen(std::make_unique<InfoMenu>(menus::INFO_MENU));
    AddScreen(std::make_unique<MIEndMenu>(menus::MI_END_MENU, managers.Texts()));
    AddScreen(std::make_unique<MSEndMenu>(menus::MS_END_MENU, managers.Texts()));
    // The same class is built twice under two names: the quiz and MS end screens carry the first,
    // the MI end screen the second.
    for (const char* gift : {menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE}) {
        AddScreen(std::make_unique<CadeauWinMenu>(gift));
    }
    quizEnd = static_cast<MQEndMenu*>(
        &AddScreen(std::make_unique<MQEndMenu>(menus::MQ_END_MENU, managers.Texts())));
    if (GameInfo::instance != nullptr) {
        RewardPictures::AddTo(GameInfo::instance->bonusName);
    }
}

void MainScene::BuildOverlays() {
    // Not registered as a menu of its own: it appears only as an overlay carried by other screens,
    // and receives its grid through them.
    auto& tutorial = static_cast<FTUEOverlayMenu&>(
        AddScreen(std::make_unique<FTUEOverlayMenu>(menus::FTUE_OVERLAY_MENU), false));
    tutorial.SetDepth(TUTORIAL_OVERLAY_DEPTH);
    // The tutorial manager is given the round screen directly, so BuildScreens must have run.
    auto* round = static_cast<GameplayMenu*>(navigation->GetMenu(menus::GAMEPLAY_MENU));
    tutorialManager = &AddChild<FTUEManager>("FTUEManager", tutorial, round);
    tutorialGuide = std::make_unique<FTUEGuide>(*tutorialManager);
    TutorialGuide::Install(tutorialGuide.get());
    const auto carry = [this](const char* screen, std::vector<const char*> overlays) {
        // Carrier and overlays must all exist by now, as the pointers are stored as found. The
        // tutorial overlay is unknown to the navigation and is looked up under the UI root
        // instead. Comparing with a std::string compares the text, not the pointers.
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
    // The level screen carries no gift screen: a gift screen leaving for it would be carried in
    // again with it.
    carry(menus::RULES_MENU, {menus::FTUE_OVERLAY_MENU});
    carry(menus::GAMEPLAY_MENU, {menus::FTUE_OVERLAY_MENU});
    // With both overlays in, the end screen is at depth 0, the gift at 5 and the tutorial at 8.
    carry(menus::MQ_END_MENU, {menus::CADEAU_WIN_MENU, menus::FTUE_OVERLAY_MENU});
    carry(menus::MS_END_MENU, {menus::CADEAU_WIN_MENU});
    carry(menus::MI_END_MENU, {menus::CADEAU_WIN_MENU_INDICE, menus::FTUE_OVERLAY_MENU});
}

void MainScene::WireScreens() {
    // The ads alerts' "COMPRIS" lets the round's clock run again.
    AdsManager::OnTimerReleased.Remove(this);
    // The event is static, so this serves only as the key for removal. The handler captures
    // nothing and looks the round up when it fires, doing nothing if there is none.
    AdsManager::OnTimerReleased.Add(this, [] {
        if (GameplayMenu::instance != nullptr &&
            GameplayMenu::instance->RewardsManager != nullptr) {
            GameplayMenu::instance->RewardsManager->UnpauseTimerAfterAlert();
        }
    });
}

void MainScene::Start() {
    Scene& scene = *GetScene();
    // Removing before adding keeps a single handler per event even if Start runs again.
    scene.OnApplicationPause().Remove(this);
    scene.OnApplicationPause().Add(this,
                                   [this](bool paused) { managers.OnApplicationPause(paused); });
    scene.OnApplicationQuit().Remove(this);
    scene.OnApplicationQuit().Add(this, [this] { managers.OnApplicationQuit(); });
    // The sound manager received sceneAudio in the constructor; the scene's real output is
    // connected here, before the managers start.
    sceneAudio.SetTarget(scene.Audio());
    managers.Start();
    // After the managers, so the counters are refreshed once the player's resources have started.
    mainMenu->RefreshCounters();
}

void MainScene::Update(const FrameTime& /*time*/) {
    managers.Update();
}

} // namespace tavik
