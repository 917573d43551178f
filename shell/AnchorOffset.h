#pragma once

#include "platform/engine/Component.h"

#include <cstdint>

namespace tavik {

// Phone adjustments of a grid anchoring: once, when it starts on a phone, each offset is added to
// the index of the matching side of the UpdateAnchorEditor on the same object, before that
// editor first applies its anchors.
class AnchorOffset : public Component {
public:
    explicit AnchorOffset(Node& owner) : Component(owner) {}

    std::int32_t leftAnchorOffset = 0;
    std::int32_t rightAnchorOffset = 0;
    std::int32_t bottomAnchorOffset = 0;
    std::int32_t topAnchorOffset = 0;

    // Adds the offsets the first time it is called after the first activation.
    void ApplyOnce();

protected:
    void OnOwnerActivation(bool active) override;
    void Step(const FrameTime&) override { ApplyOnce(); }

private:
    bool activated = false;
    bool applied = false;
};

} // namespace tavik
