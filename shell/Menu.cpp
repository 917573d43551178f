/*
 * Gives screens their shared life cycle: Start looks up the tweens and sequencers, Init runs the
 * opening animation, and Close ends it and runs the closing one. PlayMoveTween moves a screen
 * together with its overlays. Until Start has run these pointers are null, and the methods then
 * skip the missing animation or tween.
 */
#include "shell/Menu.h"

#include "platform/engine/PositionTween.h"
#include "presentation/Sequencer.h"
#include "shell/MenuNames.h"

#include <algorithm>

namespace tavik {

void Menu::Start() {
    // The index is the order in which the tweens were added: horizontal first, vertical second.
    moveTweenHorizontal = GetComponent<PositionTween>(0);
    moveTweenVertical = GetComponent<PositionTween>(1);
    myPanel = this;
    startAnimation = Sequencer::FindOnObject(*this, SequencerType::START);
    endAnimation = Sequencer::FindOnObject(*this, SequencerType::END);
    StartRoutine(WaitBeforeReplace());
    // The main menu is the screen the game opens on, so it must stay visible.
    if (Name() != menus::MAIN_MENU) {
        StartRoutine(WaitBeforeDesactive());
    }
}

void Menu::SetParameters() {
    if (startAnimation != nullptr) {
        startAnimation->RunSequence();
    }
}

void Menu::Init(const OptionalParameters& /*hash*/) {
    SetParameters();
}

void Menu::Close() {
    if (startAnimation != nullptr) {
        startAnimation->animSequence.Running = false;
    }
    if (endAnimation != nullptr) {
        endAnimation->RunSequence();
    }
}

void Menu::CloseAfterAnimation() {
    SetActive(false);
}

// An empty list hides every overlay, and a listed name that matches none is ignored.
void Menu::EnableAllOverlay(const std::vector<std::string>& overlayToEnable) {
    for (Menu* shown : overlay) {
        shown->SetActive(false);
        const bool listed = std::find(overlayToEnable.begin(), overlayToEnable.end(),
                                      shown->Name()) != overlayToEnable.end();
        if (listed) {
            shown->SetActive(true);
        }
    }
}

PositionTween* Menu::MoveTween(Side moveType) const {
    const bool horizontal = moveType == Side::LEFT || moveType == Side::RIGHT;
    return horizontal ? moveTweenHorizontal : moveTweenVertical;
}

void Menu::PlayMoveTween(Side moveType) {
    for (Menu* shown : overlay) {
        if (PositionTween* tween = shown->MoveTween(moveType)) {
            tween->PlayForward();
        }
    }
    if (PositionTween* tween = MoveTween(moveType)) {
        tween->PlayForward();
    }
}

Routine Menu::WaitBeforeReplace() {
    co_await next_frame();
    // Anchored edges would pull the screen back into place while it slides.
    ClearAnchors();
}

Routine Menu::WaitBeforeDesactive() {
    co_await next_frame();
    SetActive(false);
}

} // namespace tavik
