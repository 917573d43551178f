/*
 * Passes the start-up calls on to the level map and the gradient through their instance pointers.
 * A call that comes while its target has no instance is dropped, not kept for later.
 */
#include "home/LevelListStartupHooks.h"

#include "home/LevelsManager.h"
#include "shell/LevelGradientAnimationHandler.h"

namespace tavik {

void LevelListStartupHooks::InitLevelList(LevelDesign& LD) {
    if (LevelsManager::instance != nullptr) {
        LevelsManager::instance->Init(LD);
    }
}

void LevelListStartupHooks::UpdateLevelList() {
    if (LevelsManager::instance != nullptr) {
        LevelsManager::instance->UpdateLevels();
    }
}

void LevelListStartupHooks::InitializeLevelGradient(int nbOfLevel) {
    if (LevelGradientAnimationHandler::instance != nullptr) {
        LevelGradientAnimationHandler::instance->Initalize(nbOfLevel);
    }
}

} // namespace tavik
