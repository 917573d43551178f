/*
 * Checks how effects are launched, placed, ordered, stopped and removed, then checks the effect
 * table itself. The first tests give the manager three small made-up effects, so that lengths and
 * positions can be worked out by hand. Launch and stop are static calls that reach the manager
 * living in the scene. A launch returns a handle that turns false once its effect is destroyed,
 * and the tests advance the scene's time to see when that happens. The EffectLibrary tests hold
 * the real table to rules on names, seeds, looping, length, sprites and visible particles.
 */
#include "presentation/FXManager.h"

#include "platform/LogCapture.h"
#include "platform/engine/Panel.h"
#include "presentation/EffectLibrary.h"
#include "tests/presentation/PresentationScene.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Side = FXManager::Side;
using Mode = FXManager::RenderQueueMode;

class FXManagerTest : public ::testing::Test {
protected:
    FXManagerTest() {
        // A cycle of 1 s, a constant start delay of 0.5 s, lifetimes between 1 s and 2 s.
        EmitterDesc shot;
        shot.duration = 1;
        shot.looping = false;
        shot.startDelay = FloatRange::Constant(0.5f);
        shot.lifetime = FloatRange::Between(1, 2);
        EmitterDesc loop;
        loop.duration = 1;
        loop.looping = true;
        loop.lifetime = FloatRange::Constant(0.5f);
        loop.rate = 20;
        // Two entries share the name "Shot" and the later one loops, so a lookup that picked the
        // wrong entry would show in Desc().looping. "Loop" carries a rotation of 30, and the first
        // "Shot" has one child offset by 5 along x.
        manager.fxDatas = {FXData("Shot", {shot, 0, {{"Child", {5, 0}, shot}}}),
                           FXData("Loop", {loop, 30, {}}), FXData("Shot", {loop, 0, {}})};
        anchor.SetSize(200, 80);
    }

    // Members are built in the order they are declared, so world must stay first: the three
    // references below it are nodes inside its scene. The constructor body runs after them and can
    // already use manager and anchor.
    testing::PresentationScene world;
    FXManager& manager = world.ui.AddChild<FXManager>("FX");
    Widget& anchor = world.screen.AddChild<Widget>("Anchor");
    Widget& reference = world.screen.AddChild<Widget>("Reference");
};

TEST_F(FXManagerTest, OneShotIsDestroyedOnceItsDelayCycleAndLongestLifetimeHavePassed) {
    const auto effect =
        FXManager::LaunchFXStatic("Shot", anchor, Side::CENTER, true, Mode::InFront, nullptr);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Parent(), &anchor);
    EXPECT_EQ(manager.FXs.size(), 1u);
    // Start delay 0.5 + cycle 1 + longest lifetime 2 = 3.5 s. The upper end of the lifetime range
    // counts, because the last particle born may draw it.
    EXPECT_DOUBLE_EQ(FXManager::ComputeDuration(effect->Desc()), 3.5);
    // 349 frames of 0.01 s leave the effect alive; the 350th completes the 3.5 s and takes away
    // both the node and its entry in FXs.
    world.Step(3.49);
    EXPECT_TRUE(effect);
    world.Step(0.01);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(manager.FXs.empty());
}

TEST_F(FXManagerTest, PanelAnchorPlacesEffectsAroundItsClipRegion) {
    auto& panel = world.screen.AddChild<Panel>("Top");
    // Centre (10, 20) and size 100 by 50 give half extents of 50 and 25. TOP keeps the centre's x
    // and adds half the height: 20 + 25 = 45.
    panel.SetClipRegion({10, 20}, {100, 50});
    const auto top =
        FXManager::LaunchFXStatic("Loop", panel, Side::TOP, false, Mode::InFront, nullptr);
    EXPECT_EQ(top->LocalPosition(), (Vec2{10, 45}));
    struct Case {
        Side side;
        Vec2 panel;
        Vec2 widget;
    };
    // A corner shifts both axes: BOTTOM_LEFT on the panel is (10 - 50, 20 - 25) = (-40, -5). The
    // 200 by 80 anchor is measured from its own origin, so the same side gives (-100, -40). The
    // value 9 matches none of the nine sides and gives the origin even for the panel, not the
    // region's centre.
    const Case cases[] = {
        {Side::TOP, {10, 45}, {0, 40}},     {Side::TOP_RIGHT, {60, 45}, {100, 40}},
        {Side::RIGHT, {60, 20}, {100, 0}},  {Side::BOTTOM_RIGHT, {60, -5}, {100, -40}},
        {Side::BOTTOM, {10, -5}, {0, -40}}, {Side::BOTTOM_LEFT, {-40, -5}, {-100, -40}},
        {Side::LEFT, {-40, 20}, {-100, 0}}, {Side::TOP_LEFT, {-40, 45}, {-100, 40}},
        {Side::CENTER, {10, 20}, {0, 0}},   {static_cast<Side>(9), {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FXManager::PanelOffset(c.side, {10, 20}, {100, 50}), c.panel);
        // The effects are loops, so those of earlier rows stay on the anchor while later ones are
        // launched; their number does not affect the position.
        const auto effect =
            FXManager::LaunchFXStatic("Loop", anchor, c.side, false, Mode::InFront, nullptr);
        EXPECT_EQ(effect->LocalPosition(), c.widget) << static_cast<int>(c.side);
    }
}

TEST_F(FXManagerTest, EffectTakesTheTemplatesRotationChildrenAndTheFirstEntryOfItsName) {
    const auto shot =
        FXManager::LaunchFXStatic("Shot", anchor, Side::CENTER, true, Mode::InFront, nullptr);
    ASSERT_EQ(shot->ChildCount(), 1u);
    EXPECT_EQ(shot->Child(0)->LocalPosition(), (Vec2{5, 0}));
    // The second "Shot" entry loops, so a false value here proves that the first match was used.
    EXPECT_FALSE(shot->Desc().looping);
    const auto loop =
        FXManager::LaunchFXStatic("Loop", anchor, Side::CENTER, false, Mode::InFront, nullptr);
    EXPECT_FLOAT_EQ(loop->LocalRotation(), 30);
}

TEST_F(FXManagerTest, EffectAndItsChildrenAreDrawnBesideTheReferenceWidget) {
    const auto behind =
        FXManager::LaunchFXStatic("Shot", anchor, Side::CENTER, true, Mode::Behind, &reference);
    // The child is its own particle system, so it needs its own modifier and reference; ordering
    // the parent alone would leave the child at its own depth.
    for (const Widget* system : {static_cast<const Widget*>(behind.Get()),
                                 dynamic_cast<const Widget*>(behind->Child(0))}) {
        const auto* order = system->GetComponent<RenderQueueModifier>();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->mode, Mode::Behind);
        EXPECT_EQ(system->DrawOrderReference(), &reference);
        EXPECT_EQ(system->DrawOrderSide(), -1);
    }
    // Without a reference widget the effect is ordered against the manager's own node, and InFront
    // gives side 1 where Behind gave -1.
    const auto front =
        FXManager::LaunchFXStatic("Loop", anchor, Side::CENTER, false, Mode::InFront, nullptr);
    EXPECT_EQ(front->DrawOrderReference(), &manager);
    EXPECT_EQ(front->DrawOrderSide(), 1);
}

TEST_F(FXManagerTest, UnknownNameIsLoggedAndGivesNoEffect) {
    LogCapture log;
    const auto none =
        FXManager::LaunchFXStatic("PFX_Nothing", anchor, Side::TOP, true, Mode::InFront, nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(anchor.ChildCount(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"[FXManager] FX not found : PFX_Nothing"}));
    // The handle of a failed launch is empty, and stopping it must be harmless, so callers need
    // not check the result of a launch first.
    FXManager::StopFXStatic(none, true);
    FXManager::LaunchFXStatic("Loop", anchor, Side::TOP, false, Mode::InFront, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[FXManager] Launch : Loop"));
}

TEST_F(FXManagerTest, StoppingALoopLetsItsParticlesLiveOut) {
    const auto effect =
        FXManager::LaunchFXStatic("Loop", anchor, Side::CENTER, false, Mode::InFront, nullptr);
    // Three full cycles pass, twice the 1.5 s that a single play would last, which shows that a
    // loop is not removed on a timer while it runs.
    world.Step(3.0);
    ASSERT_TRUE(effect);
    ASSERT_FALSE(effect->Particles().empty());
    // A soft stop clears the looping flag on this effect's own description. The effect then ends
    // like a one-shot: 1 s of cycle plus 0.5 s of lifetime, so it goes 1.5 s after the stop (1.2 +
    // 0.29 + 0.01).
    FXManager::StopFXStatic(effect, false);
    EXPECT_FALSE(effect->Desc().looping);
    world.Step(1.2);
    ASSERT_TRUE(effect);
    // 1.2 s after the stop the last cycle is over, but its particles may still be alive, so the
    // node has to stay.
    EXPECT_FALSE(effect->IsEmitting());
    world.Step(0.29);
    EXPECT_TRUE(effect);
    world.Step(0.01);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(manager.FXs.empty());
}

TEST_F(FXManagerTest, StoppingInstantlyRemovesTheEffectAtOnceAndTwiceDoesNothing) {
    const auto effect =
        FXManager::LaunchFXStatic("Loop", anchor, Side::CENTER, false, Mode::InFront, nullptr);
    world.Step(0.5);
    FXManager::StopFXStatic(effect, true);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(manager.FXs.empty());
    // The handle is already empty here. Both forms of stop must accept that, since an effect can
    // end by itself before its owner stops it.
    FXManager::StopFXStatic(effect, true);
    FXManager::StopFXStatic(effect, false);
    world.Step(0.1);
    EXPECT_EQ(anchor.ChildCount(), 0u);
}

// Uses no fixture, because the fixture would add a manager. With none in the scene a launch gives
// an empty handle, and a stop has nothing to do.
TEST(FXManagerWithoutInstance, LaunchAndStopDoNothing) {
    testing::PresentationScene world;
    auto& anchor = world.screen.AddChild<Widget>("Anchor");
    EXPECT_FALSE(FXManager::LaunchFXStatic(std::string(EffectName::FLASH_OUT), anchor, Side::TOP,
                                           true, Mode::InFront, nullptr));
    FXManager::StopFXStatic({}, false);
}

// The effect table as the game ships it.
TEST(EffectLibrary, HoldsEveryEffectTheGameLaunchesEachWithItsOwnLook) {
    using namespace EffectName;
    const std::set<std::string_view> launched = {COTILLON_TOP_RONDS,
                                                 COTILLON_TOP_SQUARE,
                                                 COTILLON_TOP_TAVIK,
                                                 COTILLON_BOTTOM_STARS,
                                                 COTILLON_BOTTOM_KEYS,
                                                 COTILLON_FAIL_TAVIK,
                                                 COTILLON_FAIL_RAIN,
                                                 BACKGROUND_STAR_SECRET,
                                                 BACKGROUND_STAR_GIFT,
                                                 FLASH_IN,
                                                 CHRONO_BURN_GAUGE_LOOP,
                                                 CHRONO_BURN_TIMER_LOOP,
                                                 CHRONO_BURN_SHOT,
                                                 CHRONO_END,
                                                 CIRCLE_BIG_SHOT,
                                                 FLASH_OUT_BIG,
                                                 FLASH_OUT,
                                                 LUCIOLES_RECTANGLE,
                                                 LUCIOLES_CIRCLE,
                                                 LUCIOLES_CIRCLE_IN,
                                                 LEVEL_UNLOCK,
                                                 LUCIOLES_WALL};
    // A set drops duplicates, so the count fails if two of the constants hold the same text.
    ASSERT_EQ(launched.size(), 22u);
    const auto all = EffectLibrary::All();
    std::set<std::string_view> names;
    std::set<std::uint64_t> seeds;
    for (const FXData& data : all) {
        EXPECT_TRUE(names.insert(data.name).second) << data.name;
        EXPECT_TRUE(data.name.starts_with("PFX_"));
        // Every look draws from its own seed, so no two effects scatter the same way.
        EXPECT_TRUE(seeds.insert(data.fxGameobject.system.seed).second) << data.name;
    }
    // Comparing whole sets works both ways: it fails on a launched name that has no entry and on
    // an entry that is not in the list above.
    EXPECT_EQ(names, launched);
}

TEST(EffectLibrary, LoopsEmitUntilStoppedAndShotsEndWithinAFewSeconds) {
    for (const FXData& data : EffectLibrary::All()) {
        // Whether an entry should loop is read from its name, with LUCIOLES_WALL as the one loop
        // that lacks the "_LOOP" part. A new loop must carry that part or be added here.
        const bool loop =
            data.name.find("_LOOP") != std::string::npos || data.name == EffectName::LUCIOLES_WALL;
        const auto& main = data.fxGameobject.system;
        EXPECT_EQ(main.looping, loop) << data.name;
        for (const auto& child : data.fxGameobject.children) {
            EXPECT_EQ(child.system.looping, loop) << data.name << "/" << child.name;
        }
        // For a loop this is the length of one play, which is also how long it takes to fade after
        // a soft stop begun at the start of a cycle.
        const double played = FXManager::ComputeDuration(main);
        EXPECT_GT(played, 0.3) << data.name;
        EXPECT_LT(played, 6.0) << data.name;
        // The main system's play covers its children, so a one-shot does not cut them short.
        for (const auto& child : data.fxGameobject.children) {
            // The small tolerance absorbs rounding when the child's sum of delay, cycle and
            // lifetime equals the parent's.
            EXPECT_LE(FXManager::ComputeDuration(child.system), played + 1e-9)
                << data.name << "/" << child.name;
        }
    }
}

TEST(EffectLibrary, EveryParticleSpriteIsInTheAtlas) {
    std::ifstream file(std::string(TAVIK_SOURCE_DIR) + "/assets/sprites/atlas.json");
    // A missing or broken atlas file makes parse throw, which fails the test instead of letting it
    // pass with nothing checked.
    const auto atlas = nlohmann::json::parse(file);
    const auto& sprites = atlas.at("sprites");
    for (const FXData& data : EffectLibrary::All()) {
        std::vector<const EmitterDesc*> systems = {&data.fxGameobject.system};
        for (const auto& child : data.fxGameobject.children) {
            systems.push_back(&child.system);
        }
        for (const EmitterDesc* system : systems) {
            EXPECT_TRUE(sprites.contains(system->sprite)) << data.name << ": " << system->sprite;
            EXPECT_GT(system->maxParticles, 0);
        }
    }
}

TEST(EffectLibrary, EveryEffectShowsParticlesSoonAfterItsLaunch) {
    testing::PresentationScene world;
    auto& manager = world.ui.AddChild<FXManager>("FX");
    auto& anchor = world.screen.AddChild<Widget>("Anchor");
    // The table is not filled here, so the loop runs over the entries a new manager starts with.
    for (const FXData& data : manager.fxDatas) {
        const auto effect = manager.LaunchFX(data.name, anchor, {}, true, Mode::InFront, nullptr);
        std::size_t seen = 0;
        // Gives each effect at most 60 frames, one second, and leaves as soon as a particle is
        // seen in the main system or a child. Start delays are why the first frame alone is not
        // enough.
        for (int frame = 0; frame < 60 && seen == 0; ++frame) {
            world.Frame(1.0 / 60);
            seen = effect->Particles().size();
            for (const Node* child : effect->Children()) {
                seen += dynamic_cast<const ParticleEmitter*>(child)->Particles().size();
            }
        }
        EXPECT_GT(seen, 0u) << data.name;
        // Removes the effect at once, so the next entry starts on an empty anchor.
        FXManager::StopFXStatic(effect, true);
    }
}

} // namespace
} // namespace tavik
