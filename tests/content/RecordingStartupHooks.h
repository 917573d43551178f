#pragma once

#include "content/LevelDesign.h"
#include "content/StartupHooks.h"

#include <string>
#include <vector>

namespace tavik::testing {

// Keeps every call the start-up makes into the level list, the tutorial and the videos.
class RecordingStartupHooks final : public StartupHooks {
public:
    void InitLevelList(LevelDesign& LD) override {
        calls.push_back("InitLevelList " + std::to_string(LD.sequences.size()));
    }
    void UpdateLevelList() override { calls.push_back("UpdateLevelList"); }
    void InitializeLevelGradient(int nbOfLevel) override {
        calls.push_back("InitializeLevelGradient " + std::to_string(nbOfLevel));
    }
    void StartTuto(bool forcedRestart) override {
        calls.push_back(forcedRestart ? "StartTuto forced" : "StartTuto");
    }
    void InitAds() override { calls.push_back("InitAds"); }

    std::vector<std::string> calls;
};

} // namespace tavik::testing
