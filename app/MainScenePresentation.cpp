// The main scene's presentation services and layout grids, beside the screens' assembly.

#include "app/MainScene.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "presentation/VideoClipHandler.h"
#include "shell/AlertManager.h"
#include "shell/GridManager.h"
#include "shell/NavigationManager.h"

namespace tavik {

namespace {

// Over the screens and their overlays, under the popups.
constexpr int EFFECTS_DEPTH = 15;

GridManager& AddGrid(Widget& panel) {
    // The grid is built from the panel's size when it starts: the panel takes it now.
    panel.UpdateAnchors();
    return panel.AddChild<GridManager>("Grid");
}

} // namespace

void MainScene::BuildSound() {
    sound = &AddChild<AudioManager>("AudioManager", sceneAudio);
}

void MainScene::BuildPresentation() {
    // Effects are launched on the widgets they decorate; those drawn beside no widget of their
    // own follow the manager's place.
    effects = &uiRoot->AddChild<FXManager>("FXManager");
    effects->SetAnchor(*uiRoot);
    effects->SetDepth(EFFECTS_DEPTH);

    moodClips = &AddChild<VideoClipHandler>("VideoClipHandler", clipFrames);
    moodClips->SetSprite(*alerts->moodPicture);
}

void MainScene::BuildGrids() {
    for (const NavigationManager::MenuData& screen : navigation->menuDatas) {
        for (Menu* carried : screen.menu->overlay) {
            if (carried->gridManager == nullptr) {
                carried->gridManager = &AddGrid(*carried);
            }
        }
        if (screen.menu->gridManager == nullptr) {
            screen.menu->gridManager = &AddGrid(*screen.menu);
        }
    }
    for (const NavigationManager::OverlayData& layer : navigation->overlayDatas) {
        if (layer.overlay->gridManager == nullptr) {
            layer.overlay->gridManager = &AddGrid(*layer.overlay);
        }
    }
}

} // namespace tavik
