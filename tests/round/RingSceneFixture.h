#pragma once

#include "content/LevelsLoader.h"
#include "platform/Text.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Widget.h"
#include "progression/PlayerManager.h"
#include "round/GamePlayRingManager.h"
#include "round/RingSetup.h"
#include "round/RingTemplate.h"
#include "tests/support/TestServices.h"

#include <vector>

#include <gtest/gtest.h>

namespace tavik::testing {

// A ring area in a scene, with the game-wide round state the rings read, reset for each test.
class RingSceneFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    RingSceneFixture() {
        PlayerManager::HasEndedTuto(true);
        area.SetSize(1000, 800);
        GamePlayRingManager::OnRingTouched.Clear();
    }
    ~RingSceneFixture() override {
        GamePlayRingManager::OnRingTouched.Clear();
        LevelsLoader::CurrentRoundPattern = {};
    }

    // The round plays a copy of the pattern, kept here (the current pattern is a pointer).
    void UseQuizz(const QuizzCategory& pattern, const QuizzQuestion& question) {
        quizzPattern = pattern;
        LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(quizzPattern);
        LevelsLoader::CurrentQuizzQuestion(question);
    }
    void UseClue(const ClueCategory& pattern, const ClueQuestion& question) {
        cluePattern = pattern;
        LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(cluePattern);
        LevelsLoader::CurrentClueQuestion(question);
    }

    void Load() {
        RingSetupContext context{parentRings, area, ringTemplate, rings, masse};
        RingSetup::LoadRings(context);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }

    static std::vector<Ring> RingsOf(const std::vector<std::string>& syllabs) {
        std::vector<Ring> result;
        for (std::size_t i = 0; i < syllabs.size(); ++i) {
            result.push_back({static_cast<int>(i), syllabs[i]});
        }
        return result;
    }

    TestServices services;
    LevelsLoader loader;
    QuizzCategory quizzPattern;
    ClueCategory cluePattern;
    // Before the scene: the rings leave it when the scene tears them down.
    std::vector<GamePlayRingManager*> rings;
    Scene scene{services.gameClock};
    Widget& area = scene.Root().AddChild<Widget>("RingBackgroundWidget");
    Widget& parentRings = area.AddChild<Widget>("ParentRings");
    RingTemplate ringTemplate;
    float masse = 2.4f;
};

} // namespace tavik::testing
