#pragma once

#include "app/GameManagers.h"
#include "app/GameStartupHooks.h"
#include "app/SceneAudioOutput.h"
#include "platform/engine/Node.h"
#include "presentation/FolderClipFrames.h"
#include "services/GameTexts.h"
#include "tutorial/FTUEGuide.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tavik {

class AlertManager;
class AudioManager;
class FXManager;
class MainMenu;
class Menu;
class MQEndMenu;
class NavigationManager;
class Panel;
class ContentPreload;
class FTUEManager;
class RewardedVideoClip;
class VideoClipHandler;

// The main scene: every screen and overlay of the game under one full-screen panel, the
// navigation between them, the alert popups over them, and the game's managers. Built once
// behind the loading screen; the managers start with the scene's first frame.
class MainScene : public Node {
public:
    // assetFolder: the game's assets (texts, mood clips); contentFolder: its content documents,
    // taken from `preload` when one reads them already.
    MainScene(const std::filesystem::path& assetFolder, std::string contentFolder, Vec2 screenSize,
              ContentPreload* preload = nullptr);
    ~MainScene() override;

    NavigationManager& Navigation() { return *navigation; }
    AlertManager& Alerts() { return *alerts; }
    GameManagers& Managers() { return managers; }
    Panel& UIRoot() { return *uiRoot; }
    FXManager& Effects() { return *effects; }
    AudioManager& Sound() { return *sound; }
    VideoClipHandler& MoodClips() { return *moodClips; }
    // Where the desktop's rewarded videos play.
    RewardedVideoClip& VideoClip() { return *videoClip; }

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void BuildScreens();
    void BuildOverlays();
    void WireScreens();
    // Registers a screen with its two move tweens (horizontal, then vertical).
    Menu& AddScreen(std::unique_ptr<Menu> screen, bool registered = true);
    // The sound bank, first of the scene's objects so that it plays from the first Start on.
    void BuildSound();
    // The effects between the screens and the popups, and the mood clips on the popups' picture.
    void BuildPresentation();
    // A layout grid on every screen, overlay and popup layer that has none of its own.
    void BuildGrids();

    GameStartupHooks startupHooks;
    GameManagers managers;
    // Before the screens: their labels take the texts when they are built.
    GameTexts texts{managers.Texts()};
    Panel* uiRoot = nullptr;
    NavigationManager* navigation = nullptr;
    AlertManager* alerts = nullptr;
    MainMenu* mainMenu = nullptr;
    MQEndMenu* quizEnd = nullptr;
    FTUEManager* tutorialManager = nullptr;
    std::unique_ptr<FTUEGuide> tutorialGuide;

    FolderClipFrames clipFrames;
    SceneAudioOutput sceneAudio;
    AudioManager* sound = nullptr;
    FXManager* effects = nullptr;
    VideoClipHandler* moodClips = nullptr;
    RewardedVideoClip* videoClip = nullptr;
};

} // namespace tavik
