#pragma once

#include "platform/engine/Node.h"

#include <vector>

namespace tavik {

class GamePlayRingManager;

// Keeps the ring cloud centred: placed under the rings' container after the rings, so its late
// update comes once every ring has turned this frame.
class RingCloudCentre final : public Node {
public:
    RingCloudCentre(std::string name, const std::vector<GamePlayRingManager*>& rings)
        : Node(std::move(name)), rings(&rings) {}

protected:
    void LateUpdate(const FrameTime& time) override;

private:
    const std::vector<GamePlayRingManager*>* rings;
};

} // namespace tavik
