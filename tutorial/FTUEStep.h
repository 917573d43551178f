#pragma once

#include "platform/engine/Node.h"

namespace tavik {

class Button;
class FTUEHand;
class FTUEManager;
class FTUEOverlayMenu;
class TutorialRound;
class Widget;

// What the step scripts lead: the tutorial layer with its panels and hands, and the round screen.
struct FTUEStepContext {
    FTUEManager* manager = nullptr;
    FTUEOverlayMenu* overlay = nullptr;
    TutorialRound* round = nullptr;
};

// The script of one tutorial step: small phases that the round screen and the end screens call
// at set points (and the panels' buttons), each showing or hiding a panel, holding back or
// freeing a button, moving a hand or holding the round's timer. A scene object, so that its
// timed phases are routines it owns.
class FTUEStep : public Node {
public:
    FTUEStep(std::string name, FTUEStepContext& context) : Node(std::move(name)), ctx(context) {}

    // The step begins; most steps wait for the screens to call their phases.
    virtual void StartStep() {}

protected:
    // Held back: the disabled look (at once or through its transition) and no touch.
    static void DisableButton(Button* button, bool immediate = false);
    static void EnableButton(Button* button, bool immediate = false);
    static bool IsNormal(const Button* button);
    // The hand the ring carries for the tutorial, made on the first call.
    static FTUEHand& RingHand(Widget& ring);
    void DisplayPanel(const char* panelName);
    void PlayNeutralMood();

    FTUEStepContext& ctx;
};

} // namespace tavik
