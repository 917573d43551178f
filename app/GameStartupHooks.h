#pragma once

#include "home/LevelListStartupHooks.h"

namespace tavik {

// What the content start-up hands over in the assembled game: the level list and its gradient,
// the rewarded videos and the tutorial.
class GameStartupHooks final : public LevelListStartupHooks {
public:
    void InitAds() override;
    void StartTuto(bool forcedRestart) override;
};

} // namespace tavik
