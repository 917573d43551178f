#pragma once

#include "levels/LevelListStartupHooks.h"

namespace tavik {

// What the content start-up hands over in the assembled game: the level list and its gradient,
// and the rewarded videos.
class GameStartupHooks final : public LevelListStartupHooks {
public:
    void InitAds() override;
};

} // namespace tavik
