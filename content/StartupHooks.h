#pragma once

namespace tavik {

struct LevelDesign;

// What the content start-up and the tutorial transitions hand over to the level list, the
// tutorial and the rewarded videos. Every call does nothing until those are assembled.
class StartupHooks {
public:
    virtual ~StartupHooks() = default;

    // Builds the level list of that content (it may sort the content's levels).
    virtual void InitLevelList(LevelDesign& /*LD*/) {}
    // Asks the level list to refresh.
    virtual void UpdateLevelList() {}
    // Sets up the level list's colour gradient for that many levels.
    virtual void InitializeLevelGradient(int /*nbOfLevel*/) {}
    // Starts or resumes the tutorial; forcedRestart starts over with a new tutorial record.
    virtual void StartTuto(bool /*forcedRestart*/) {}
    // Starts the rewarded-video service.
    virtual void InitAds() {}
};

} // namespace tavik
