#pragma once

#include "platform/engine/Panel.h"
#include "platform/engine/Routine.h"
#include "services/ParameterTable.h"
#include "shell/Side.h"

#include <string>
#include <vector>

namespace tavik {

class Button;
class GridManager;
class Sequencer;
class PositionTween;

// The base of every screen: a full-screen panel that NavigationManager slides in and out. The
// screen object carries two position tweens, the first for horizontal switches and the second
// for vertical ones; its overlays are other screen objects shown and moved with it.
//
// All screens are active when the scene opens: each lays itself out on its first frame, frees
// its edges from their anchors one frame later and, except the main menu, hides itself then.
class Menu : public Panel {
public:
    explicit Menu(std::string name = {}) : Panel(std::move(name)) {}

    // The screen's opening and closing sequencers, found on its object when it starts.
    Sequencer* startAnimation = nullptr;
    Sequencer* endAnimation = nullptr;
    GridManager* gridManager = nullptr;
    PositionTween* moveTweenHorizontal = nullptr;
    PositionTween* moveTweenVertical = nullptr;
    Panel* myPanel = nullptr;
    // The overlays this screen can show, in order.
    std::vector<Menu*> overlay;
    // Hidden while the tutorial runs, on screens that have one.
    Button* closeMenuButton = nullptr;
    // The button that takes the player back from this screen, which Escape taps; none when the
    // screen has no way back.
    Button* wayBack = nullptr;

    // Called on the new screen once a switch to it has finished.
    virtual void StartAfterAnimation() {}
    // Runs the opening animation.
    virtual void SetParameters();
    virtual void Init() { SetParameters(); }
    // Called by every switch to this screen with the parameter table (or nothing).
    virtual void Init(const OptionalParameters& hash);
    // Called on the old screen as a switch leaves it.
    virtual void Close();
    // Called on the old screen once the switch has finished: hides it.
    virtual void CloseAfterAnimation();

    // Hides every overlay of this screen, then shows again those named in the list.
    void EnableAllOverlay(const std::vector<std::string>& overlayToEnable);
    // Plays the overlays' tweens of the switch's axis, then this screen's own.
    void PlayMoveTween(Side moveType);
    // The tween this screen moves with along the axis of that direction (nullptr when missing).
    PositionTween* MoveTween(Side moveType) const;

protected:
    void Start() override;

private:
    Routine WaitBeforeReplace();
    Routine WaitBeforeDesactive();
};

} // namespace tavik
