#pragma once

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/DrawOrder.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "shell/ConsumeFeedback.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tavik::testing {

// A label that names what a tap does: on a button, or under a tap zone laid over the widget
// that holds it (the level screen's round entries).
inline bool IsButtonCaption(const Label& label) {
    if (dynamic_cast<const Button*>(label.Parent()) != nullptr) {
        return true;
    }
    const Vec2 middle = label.WorldBounds().Center();
    int levels = 0;
    for (const Node* up = label.Parent(); up != nullptr && levels < 2; up = up->Parent()) {
        ++levels;
        for (const Node* child : up->Children()) {
            const auto* zone = dynamic_cast<const Button*>(child);
            if (zone != nullptr && zone->ActiveInHierarchy() &&
                zone->WorldBounds().Contains(middle)) {
                return true;
            }
        }
    }
    return false;
}

// The button captions that a cost feedback is drawn over, somewhere along its flight: it
// is started with `name`, then `frame` runs frames until the flight is over. A caption is
// covered when it is shown with a text, its box meets the picture's or the count's, and it is
// drawn before them.
inline std::set<std::string> CaptionsCoveredInFlight(const Node& root, ConsumeFeedback& feedback,
                                                     const std::string& name,
                                                     const std::function<void()>& frame) {
    std::set<std::string> covered;
    feedback.ActivateFeedback(name, -1);
    const Widget* parts[] = {feedback.FeedbackSprite, feedback.FeedbackLabel};
    do {
        frame();
        if (!feedback.ActiveInHierarchy() || feedback.FinalAlpha() <= 0) {
            continue;
        }
        const std::vector<const Widget*> order = WidgetsInDrawOrder(root);
        const auto place = [&order](const Widget* widget) {
            return std::find(order.begin(), order.end(), widget) - order.begin();
        };
        for (const Widget* part : parts) {
            const Rect box = part->WorldBounds();
            for (const Widget* widget : order) {
                const auto* caption = dynamic_cast<const Label*>(widget);
                if (caption == nullptr || caption->Text().empty() || caption->FinalAlpha() <= 0 ||
                    Rect::Intersection(box, caption->WorldBounds()).IsEmpty() ||
                    !IsButtonCaption(*caption)) {
                    continue;
                }
                if (place(caption) < place(part)) {
                    covered.insert(caption->Parent()->Name() + " \"" + caption->Text() + "\"");
                }
            }
        }
    } while (feedback.AlphaTween->IsEnabled());
    return covered;
}

} // namespace tavik::testing
