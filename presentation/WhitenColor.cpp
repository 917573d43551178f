/*
 * On the first step after each activation, Step calls Refresh, which gathers the scene's buttons
 * and sets their state colours from the colour they show now. Refresh clears forceRefresh once it
 * has applied, so later calls do nothing until it is set again.
 */
#include "presentation/WhitenColor.h"

#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "presentation/Tools.h"

namespace tavik {

namespace {

void CollectButtons(Node& node, std::vector<Button*>& found) {
    // A destroyed button is left out, but the walk still goes down into its children.
    if (auto* button = dynamic_cast<Button*>(&node); button && !button->IsDestroyed()) {
        found.push_back(button);
    }
    for (Node* child : node.Children()) {
        CollectButtons(*child, found);
    }
}

} // namespace

void WhitenColor::Step(const FrameTime&) {
    if (pending) {
        pending = false;
        Refresh();
    }
}

void WhitenColor::Refresh() {
    Scene* scene = Owner().GetScene();
    // Without a scene the request stays set, so a later Refresh can still apply it.
    if (!forceRefresh || scene == nullptr) {
        return;
    }
    uibuttons.clear();
    CollectButtons(scene->Root(), uibuttons);
    for (Button* button : uibuttons) {
        const Widget* target = button->ColorTarget();
        const Color current = target != nullptr ? target->GetColor() : button->GetColor();
        button->SetHoverColor(current);
        if (isKeyboardKey && isKeyboardKey(*button)) {
            continue;
        }
        button->SetPressedColor(Tools::ChangeColorBrightness(current, percentBrightness));
        button->SetTransitionDuration(TRANSITION_SECONDS);
    }
    forceRefresh = false;
}

} // namespace tavik
