/*
 * Checks the level map: how many packs and entries it builds, how they are ordered, layered and
 * labelled, what an entry shows for a level's saved state, and what a press on it does. Each test
 * makes a LevelsWorld from generated content, some with a callback that edits the player's record
 * first, and then reads the map. Entry 0 stands for the tutorials, so entry k shows the level
 * whose numSequence is k - 1, which is Level(k - 1) in the record.
 */
#include "home/LevelPackManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "tests/levels/LevelsWorld.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::LevelsContent;
using testing::LevelsWorld;

// One content size and the packs it must give. The tutorials take one entry, so 60 levels need 61
// entries: three packs of 27 hold 81, and the last 20 are surplus.
struct PackCase {
    int levels;
    std::size_t packs;
    // Entries destroyed at the end of the last pack.
    int surplus;
};

class MapPacksTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(MapPacksTest, OneEntryPerLevelAfterTheTutorialsInPacksOf27) {
    const PackCase c = GetParam();
    LevelsWorld world(LevelsContent(c.levels));
    LevelsManager& map = world.Map();

    ASSERT_EQ(map.levelPacks.size(), c.packs);
    EXPECT_EQ(map.levelList.size(), static_cast<std::size_t>(c.levels + 1));
    for (std::size_t i = 0; i < c.packs; ++i) {
        // Packs are stacked 7566 units apart, which is the height of a full pack, so they join
        // without a gap.
        EXPECT_FLOAT_EQ(map.levelPacks[i]->LocalPosition().y, 7566.0f * static_cast<float>(i));
    }
    const LevelPackManager& last = *map.levelPacks.back();
    // Each destroyed entry shortens the last pack by 280 units: with a surplus of 20 it is 7566 -
    // 5600 = 1966 high, and the whole map is 2 * 7566 + 1966 = 17098.
    EXPECT_FLOAT_EQ(last.RootWidget->Height(), 7566.0f - static_cast<float>(c.surplus) * 280);
    EXPECT_EQ(last.levels.size(), static_cast<std::size_t>(27 - c.surplus));
    // The destroyed entries are gone from the scene, not only from the lists.
    const auto live = last.FindAllInChildren<LevelManager>();
    EXPECT_EQ(live.size(), last.levels.size());
    EXPECT_FLOAT_EQ(map.Packs().Height(),
                    7566.0f * static_cast<float>(c.packs - 1) + last.RootWidget->Height());
}

// Several sizes sit at the edge of a pack: 26 levels and the tutorials fill one pack exactly,
// while one level more opens a second pack in which 26 of the 27 entries are destroyed.
INSTANTIATE_TEST_SUITE_P(LevelCounts, MapPacksTest,
                         ::testing::Values(PackCase{60, 3, 20}, PackCase{53, 2, 0},
                                           PackCase{24, 1, 2}, PackCase{26, 1, 0},
                                           PackCase{27, 2, 26}));

TEST(LevelsManagerTest, LevelsAreShownInNumberOrderAfterTheTutorialsEntry) {
    LevelDesign content = LevelsContent(4);
    // The content now runs 3, 2, 1, 0, so the right order on the map can only come from sorting.
    std::reverse(content.sequences.begin(), content.sequences.end());
    LevelsWorld world(std::move(content));

    EXPECT_FALSE(world.Entry(0).ShowsLevel());
    EXPECT_EQ(world.Entry(0).NumLevelLabel->Text(), "TUTO");
    for (std::size_t k = 1; k <= 4; ++k) {
        // Entry 1 holds numSequence 0 and reads "1": labels count from one, sequences from zero.
        EXPECT_EQ(world.Entry(k).sequence.numSequence, static_cast<int>(k - 1));
        EXPECT_EQ(world.Entry(k).NumLevelLabel->Text(), std::to_string(k));
    }
    // The content itself is left sorted for the rest of the game.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(LevelsLoader::LD->sequences[i].numSequence, static_cast<int>(i));
    }
}

TEST(LevelsManagerTest, LowerEntriesDrawAboveHigherOnesAndEveryLabelAboveEveryRing) {
    LevelsWorld world(LevelsContent(5));
    // Five levels and the tutorials entry. Ring depths run from 6 for entry 0 down to 1 for entry
    // 5, so labels at depth 7 lie above all the rings.
    const int count = 6;
    for (int k = 0; k < count; ++k) {
        const LevelManager& entry = world.Entry(static_cast<std::size_t>(k));
        EXPECT_EQ(entry.LevelSprite->Depth(), count - k);
        EXPECT_EQ(entry.LightedSprite->Depth(), count - k + 2);
        EXPECT_EQ(entry.SmileSprite->Depth(), count - k + 3);
        EXPECT_EQ(entry.FullSmileSprite->Depth(), count - k + 3);
        EXPECT_EQ(entry.NumLevelLabel->Depth(), count + 1);
    }
}

TEST(LevelsManagerTest, LabelLayoutsFollowTheNumberOfDigits) {
    LevelsWorld world(LevelsContent(100));
    const auto& layouts = world.Map().ringContentDatas;
    // Pairs of entry and layout: layout 0 belongs to the tutorials, and the others are indexed by
    // the count of digits, tried on both sides of each change.
    for (const auto& [position, layout] :
         {std::pair{0u, 0u}, {1u, 1u}, {9u, 1u}, {10u, 2u}, {99u, 2u}, {100u, 3u}}) {
        const Label& label = *world.Entry(position).NumLevelLabel;
        EXPECT_FLOAT_EQ(label.FontSize(), static_cast<float>(layouts[layout].fontSize))
            << "entry " << position;
        EXPECT_FLOAT_EQ(label.Width(), layouts[layout].areaSize.x) << "entry " << position;
        EXPECT_EQ(label.LocalPosition(), layouts[layout].localPosition) << "entry " << position;
    }
}

TEST(LevelsManagerTest, EveryLabelStaysInsideItsEntrysFace) {
    LevelsWorld world(LevelsContent(100));
    // One entry for each of the four layouts. Only the horizontal extent is checked, against the
    // lighted sprite.
    for (const unsigned position : {0u, 1u, 10u, 100u}) {
        const LevelManager& entry = world.Entry(position);
        const Rect face = entry.LightedSprite->WorldBounds();
        const Rect label = entry.NumLevelLabel->WorldBounds();
        EXPECT_GE(label.MinX(), face.MinX()) << "entry " << position;
        EXPECT_LE(label.MaxX(), face.MaxX()) << "entry " << position;
    }
}

// A saved state and the look it must give. shape edits the record of the level with numSequence 1,
// which entry 2 shows; fill is the fill amount of the lighted sprite, and opens tells whether a
// press has a handler.
struct LookCase {
    const char* name;
    std::function<void(SequenceDatas&)> shape;
    bool labelShown;
    float labelAlpha;
    bool smile;
    bool fullSmile;
    bool lock;
    const char* ring;
    float fill;
    bool pulses;
    bool opens;
};

class EntryLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(EntryLookTest, TheEntryShowsTheLevelAsTheRecordHasIt) {
    const LookCase& c = GetParam();
    LevelsWorld world(LevelsContent(3), [&c](ProgressionDatas& record) {
        c.shape(*record.FindSequenceSaveDatas(1));
    });
    // Time passes before the checks, so an entry whose scale should rest would have left saveScale
    // if its tween were running.
    world.Wait(0.3);
    LevelManager& entry = world.Entry(2);

    EXPECT_EQ(entry.NumLevelLabel->ActiveSelf(), c.labelShown);
    EXPECT_FLOAT_EQ(entry.NumLevelLabel->Alpha(), c.labelAlpha);
    EXPECT_EQ(entry.SmileSprite->ActiveSelf(), c.smile);
    EXPECT_EQ(entry.FullSmileSprite->ActiveSelf(), c.fullSmile);
    EXPECT_EQ(entry.LockSprite->ActiveSelf(), c.lock);
    EXPECT_EQ(entry.LevelSprite->SpriteName(), c.ring);
    EXPECT_NEAR(entry.LightedSprite->FillAmount(), c.fill, 1e-5);
    EXPECT_EQ(entry.tweenScale->IsEnabled(), c.pulses);
    if (!c.pulses) {
        EXPECT_EQ(entry.LocalScale(), entry.saveScale);
    }
    EXPECT_EQ(entry.OnPress().HasHandlers(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    States, EntryLookTest,
    ::testing::Values(
        LookCase{"Locked", [](SequenceDatas&) {}, true, 0.5f, false, false, true, "map_level", 0,
                 false, false},
        LookCase{"Open", [](SequenceDatas& level) { level.isLocked = false; }, true, 1, false,
                 false, false, "map_level", 0, true, true},
        LookCase{
            "UnderWay",
            [](SequenceDatas& level) {
                level.isLocked = false;
                // DONE and MISS both count towards the fill and PLAY does not, which gives 2 of 7.
                level.quizzListUnlocked = {RoundState::DONE, RoundState::MISS, RoundState::PLAY};
            },
            true, 1, false, false, false, "map_level", 2.0f / 7, true, true},
        LookCase{
            "SecretWordToFind",
            [](SequenceDatas& level) {
                level.isLocked = false;
                // Three rounds and two clues make 5 of 7; the clue still at LOCK adds nothing. The
                // label gives way to the smile in this state.
                level.quizzListUnlocked.assign(3, RoundState::DONE);
                level.clueListUnlocked = {RoundState::DONE, RoundState::DONE, RoundState::LOCK};
            },
            false, 1, true, false, false, "map_level", 5.0f / 7, true, true},
        LookCase{"Done",
                 [](SequenceDatas& level) {
                     level.isLocked = false;
                     // A finished level shows no partial fill: it has its own ring sprite and does
                     // not pulse, but it can still be opened.
                     level.isDone = true;
                 },
                 false, 1, false, true, false, "map_level_done", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelsManagerTest, ALockedLevelAfterADoneLevelIsUnlockedAndSavedWhenTheMapIsBuilt) {
    LevelsWorld world(LevelsContent(3), [](ProgressionDatas& record) {
        record.FindSequenceSaveDatas(0)->isDone = true;
    });
    // Unlocking goes one level at a time: level 1 is now open but not done, so level 2 stays
    // locked.
    EXPECT_FALSE(world.Level(1).isLocked);
    EXPECT_TRUE(world.Level(2).isLocked);
    EXPECT_FLOAT_EQ(world.Entry(2).NumLevelLabel->Alpha(), 1);
    EXPECT_TRUE(world.Entry(2).OnPress().HasHandlers());
    EXPECT_NE(world.Stored().find(R"("numSequence":1,"quizzListUnlocked":[4,0,0],)"
                                  R"("clueListUnlocked":[3,3,3])"),
              std::string::npos);
    // The searched text ends with the start of level 2's data, which ties these flags to level 1
    // and not to another level.
    EXPECT_NE(world.Stored().find(R"("isLocked":false,"isDone":false,"messageShown":false,)"
                                  R"("secretWordBoxesSave":[],"currentPointsAmount":0},)"
                                  R"({"numSequence":2)"),
              std::string::npos);
}

TEST(LevelsManagerTest, ARefreshUnlocksTheLevelAfterALevelDoneSince) {
    LevelsWorld world(LevelsContent(3));
    ASSERT_TRUE(world.Level(1).isLocked);
    world.Level(0).isDone = true;
    // isDone was set straight in the record; this call both unlocks the next level and gives its
    // entry a handler.
    world.Map().UpdateLevels();
    EXPECT_FALSE(world.Level(1).isLocked);
    EXPECT_TRUE(world.Entry(2).OnPress().HasHandlers());
    EXPECT_TRUE(world.Level(2).isLocked);
}

TEST(LevelsManagerTest, AnOpenLevelOpensItsLevelScreenAndALockedOneNothing) {
    LevelsWorld world(LevelsContent(3));
    // Entry 2 is still locked and has no handler, so the press must leave the main menu in place.
    // The first level is open from the start, so entry 1 leads to its screen.
    world.Entry(2).Press();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::MAIN_MENU);

    world.Entry(1).Press();
    world.Settle();
    EXPECT_EQ(world.Screen(), menus::CHOSE_LEVEL_MENU);
    EXPECT_EQ(LevelsLoader::CurrentSequence.numSequence, 0);
    EXPECT_EQ(world.levelScreen->NumLevelLabel->Text(), "Niveau 1");
}

TEST(LevelsManagerTest, TheTutorialsEntryOffersTheTutorialAgain) {
    LevelsWorld world(LevelsContent(3));
    world.Entry(0).Press();
    world.Frames(1);
    ASSERT_TRUE(world.alerts->root->ActiveInHierarchy());
    EXPECT_EQ(world.alerts->AlertContentLabel->Text(),
              "Vous avez déjà fait le tutoriel, voulez vous le recommencer ?");

    // "NON" only closes the question.
    world.alerts->DoubleAnswerMode.Buttons[1].button->Press();
    world.Settle();
    EXPECT_FALSE(world.alerts->root->ActiveInHierarchy());
    EXPECT_TRUE(PlayerManager::HasEndedTuto());

    // "OUI" goes back to the tutorial's content.
    world.Entry(0).Press();
    world.Frames(1);
    world.alerts->DoubleAnswerMode.Buttons[0].button->Press();
    world.Settle();
    EXPECT_FALSE(world.alerts->root->ActiveInHierarchy());
    // The tutorial's content is current again and the stored mark of a finished tutorial is gone,
    // whereas the first answer left that mark alone.
    EXPECT_EQ(LevelsLoader::LD, &LevelsLoader::save_FTUE_LD);
    EXPECT_FALSE(world.services.store.HasKey(prefs::HAS_ENDED_TUTO));
}

} // namespace
} // namespace tavik
