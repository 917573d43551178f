#pragma once

#include "platform/engine/DrawOrder.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Widget.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik::testing {

inline void CollectEmitters(const Node& node, std::vector<const Widget*>& emitters) {
    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&node)) {
        emitters.push_back(emitter);
    }
    for (const Node* child : node.Children()) {
        CollectEmitters(*child, emitters);
    }
}

// Every part of an end screen's effect is drawn after `under` and before each widget of
// `overPaths` (found below `screen`), so that it falls over the tips but never over a title.
inline void ExpectEffectBetween(const Node& root, const ParticleEmitter& effect,
                                const Widget& under, const Node& screen,
                                const std::vector<std::string>& overPaths) {
    const std::vector<const Widget*> order = WidgetsInDrawOrder(root);
    const auto place = [&order](const Widget* widget) {
        return std::find(order.begin(), order.end(), widget) - order.begin();
    };
    std::vector<const Widget*> emitters;
    CollectEmitters(effect, emitters);
    for (const Widget* emitter : emitters) {
        EXPECT_GT(place(emitter), place(&under)) << effect.Name();
        for (const std::string& path : overPaths) {
            const auto* text = screen.FindAs<Widget>(path);
            ASSERT_NE(text, nullptr) << path;
            EXPECT_LT(place(emitter), place(text)) << emitter->Name() << " over " << path;
        }
    }
}

} // namespace tavik::testing
