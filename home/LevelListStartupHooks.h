#pragma once

#include "content/StartupHooks.h"

namespace tavik {

// Hands the content start-up's calls to the level map and its background gradient, when they
// are in the scene.
class LevelListStartupHooks : public StartupHooks {
public:
    void InitLevelList(LevelDesign& LD) override;
    void UpdateLevelList() override;
    void InitializeLevelGradient(int nbOfLevel) override;
};

} // namespace tavik
