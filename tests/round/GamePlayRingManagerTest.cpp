/*
 * Checks how the rings of a round orbit, turn back on contact, answer taps, lay out their labels
 * and hide or reveal themselves. Most tests build rings through Add or Chain, which clone
 * ringTemplate, append the clone to the shared `rings` list and then configure it with SetRing;
 * Chain makes each ring the parent of the next. A test then advances frames, raises a contact
 * event by hand or taps the scene, and reads the rings' public state. Tests that build several
 * sets of rings clear `rings` and destroy the old nodes between cases, so that indices in the list
 * keep matching display orders.
 */
#include "round/GamePlayRingManager.h"

#include "presentation/FXManager.h"
#include "tests/round/RingSceneFixture.h"
#include "tests/shell/RecordingTutorialGuide.h"

#include <cmath>
#include <set>

namespace tavik {
namespace {

class GamePlayRingManagerTest : public testing::RingSceneFixture {
protected:
    // A clue question is in place before a test adds its first ring. Tests that depend on other
    // syllables replace it through UseClue or UseQuizz before calling Add.
    GamePlayRingManagerTest() {
        ClueQuestion question;
        question.roundAnswer = "LOCOMOTIVE";
        question.roundRings = RingsOf({"LO", "CO", "MO", "TI", "VE"});
        UseClue(ClueCategory{}, question);
    }

    // A ring made from the template and added to the round, configured against `parent`.
    GamePlayRingManager& Add(const tavik::Ring& record, GamePlayRingManager* parent,
                             float mass = 0.5f, bool hidden = false,
                             RoundType kind = RoundType::CLUE) {
        // The name is taken before the push, so a ring's name equals its index in `rings`: "0",
        // then "1".
        GamePlayRingManager& ring =
            ringTemplate.Instantiate(parentRings, std::to_string(rings.size()));
        // The full size has to be set before SetRing: a hidden ring comes out of that call already
        // smaller than this, and grows back to exactly this scale when revealed.
        ring.SetLocalScale(ringTemplate.scale * mass);
        // The ring receives a pointer to the list, not a copy, which is how its destruction can
        // later take it out of `rings`.
        ring.SetRoundRings(&rings);
        rings.push_back(&ring);
        ring.SetRing(record, parent, hidden, area, kind, GamePlayRingManager::VARIANT_NORMAL);
        return ring;
    }

    // A chain of `count` rings with display orders 0 … count−1.
    void Chain(int count) {
        for (int i = 0; i < count; ++i) {
            // Appended: GCC 12 at -O3 warns of a false overlap in `"R" + std::to_string(i)`.
            std::string syllable = "R";
            syllable += std::to_string(i);
            // `rings.back()` is evaluated before Add appends the new ring, so it is the previous
            // ring. Starting from an empty list, ring i sits at index i with display order i.
            Add({i, syllable}, i == 0 ? nullptr : rings.back());
        }
    }

    // A snapshot in list order, so that two of them can be compared index by index to see which
    // rings turned back.
    std::vector<int> Directions() const {
        std::vector<int> result;
        for (const auto* ring : rings) {
            result.push_back(ring->direction);
        }
        return result;
    }

    Vec2 ScreenPointOf(const Widget& widget) const {
        return scene.WorldToScreen(widget.WorldPosition());
    }
};

// Speed is in degrees per frame at time scale 1. Over ten frames the case {-1, 0.05, 1} must turn
// -0.5 degrees, {1, 0.05, 2} a full degree, and a time scale of 0 none at all.
TEST_F(GamePlayRingManagerTest, RingsTurnAroundTheirParentByTheirSpeedEachFrame) {
    struct Case {
        int direction;
        float speed;
        double timeScale;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0.02f, 1}, {-1, 0.05f, 1}, {1, 0.05f, 2}, {-1, 0.03f, 0.5}, {1, 0.05f, 0}}) {
        rings.clear();
        Chain(2);
        GamePlayRingManager& child = *rings[1];
        // Overwrites the direction and speed the ring was configured with, so that the expected
        // angle is known.
        child.direction = c.direction;
        child.speed = c.speed;
        services.gameClock.SetTimeScale(c.timeScale);
        // Measured relative to the parent, so any movement of the parent itself would drop out of
        // the result.
        const Vec2 before = child.LocalPosition() - rings[0]->LocalPosition();
        Frames(10);
        const Vec2 after = child.LocalPosition() - rings[0]->LocalPosition();
        // Wraps the difference into half a turn either way. A ring going from 179.8 to -179.7
        // degrees gives a raw difference of -359.5, which becomes the 0.5 it really turned.
        const double turned =
            std::remainder(std::atan2(after.y, after.x) - std::atan2(before.y, before.x), 2 * M_PI);
        EXPECT_NEAR(turned * 180 / M_PI, c.direction * c.speed * c.timeScale * 10, 1e-3)
            << c.direction << " " << c.speed << " " << c.timeScale;
        EXPECT_NEAR(after.Length(), before.Length(), 1e-2f);
        // The ring travels around its parent without rotating itself, which keeps its text
        // upright.
        EXPECT_EQ(child.LocalRotation(), 0.0f);
        for (Node* node : parentRings.Children()) {
            node->Destroy();
        }
    }
}

TEST_F(GamePlayRingManagerTest, TheFirstRingTurnsFastestAndTheOthersWithinTheirRange) {
    Chain(12);
    EXPECT_FLOAT_EQ(rings[0]->speed, GamePlayRingManager::ROOT_SPEED);
    EXPECT_EQ(rings[0]->LocalPosition(), Vec2{});
    // A set drops duplicates, so the final comparison needs at least one of the eleven children
    // turning each way, and no direction other than 1 or -1.
    std::set<int> directions;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        EXPECT_GE(rings[i]->speed, 0.02f);
        EXPECT_LE(rings[i]->speed, 0.05f);
        directions.insert(rings[i]->direction);
    }
    EXPECT_EQ(directions, (std::set<int>{-1, 1}));
}

// Placement varies from ring to ring, so each parent position gets 200 tries. The parent is merely
// positioned and scaled, and the rings get no list of siblings, which leaves the parent's quarter
// as the influence under test.
TEST_F(GamePlayRingManagerTest, EarlyPlacementsPointAwayFromTheParentsQuarter) {
    struct Case {
        Vec2 parent;
        int xSign;
        int ySign;
    };
    const std::vector<Case> cases{
        {{200, 150}, 1, 1}, {{200, -150}, 1, -1}, {{-200, 150}, -1, 1}, {{-200, -150}, -1, -1}};
    for (const Case& c : cases) {
        GamePlayRingManager& parent = ringTemplate.Instantiate(parentRings, "P");
        parent.SetLocalPosition(c.parent);
        parent.SetLocalScale(ringTemplate.scale * 0.4f);
        for (int i = 0; i < 200; ++i) {
            GamePlayRingManager& ring = ringTemplate.Instantiate(parentRings, "R");
            ring.SetLocalScale(ringTemplate.scale * 0.4f);
            ring.SetRing({1, "A"}, &parent, false, area, RoundType::QUIZZ, "NORMAL");
            // The rule concerns early placements, so the offset is examined only while the ring
            // counts a single one.
            ASSERT_EQ(ring.numberOfSet, 1);
            const Vec2 offset = ring.LocalPosition() - parent.LocalPosition();
            // Fails only when the offset leads further into the parent's own quarter on both axes.
            // For the parent at (200, -150), an offset of (30, -40) gives 30 and 40 and fails,
            // while (30, 40) gives 30 and -40 and passes. The margin of 1 tolerates offsets lying
            // almost along an axis.
            EXPECT_FALSE(offset.x * static_cast<float>(c.xSign) > 1 &&
                         offset.y * static_cast<float>(c.ySign) > 1)
                << "parent at " << c.parent.x << "," << c.parent.y << ": offset " << offset.x << ","
                << offset.y;
            // Removed at once, so that the next try does not share the area with earlier rings.
            ring.Destroy();
        }
        parent.Destroy();
    }
}

TEST_F(GamePlayRingManagerTest, AContactTurnsTheRestOfTheChainOnce) {
    struct Case {
        const char* name;
        int toucher; // the ring whose collider reports the contact
        int touched; // the other ring, or -1 for the border
        std::vector<int> flipped;
    };
    // The ring that acts keeps its direction and the rings after it reverse, including those
    // beyond the one touched: when 1 meets 3, ring 4 turns as well. The last ring has nothing
    // after it, so its contact with the border changes nothing.
    const std::vector<Case> cases{
        {"ring 1 meets ring 3", 1, 3, {2, 3, 4}},
        // Each ring of a pair hears of the contact; only the earlier one acts.
        {"ring 3 meets ring 1", 3, 1, {}},
        {"ring 0 meets ring 4", 0, 4, {1, 2, 3, 4}},
        {"ring 2 meets the border", 2, -1, {3, 4}},
        {"ring 4 meets the border", 4, -1, {}},
    };
    auto& border = area.AddComponent<BorderCollider>();
    border.SetTag("RingBounds");
    for (const Case& c : cases) {
        // Fresh rings also start without a running cooldown. No frame passes between cases, so
        // reusing a chain that has just turned would block the next contact.
        rings.clear();
        for (Node* node : parentRings.Children()) {
            node->Destroy();
        }
        Chain(5);
        const std::vector<int> before = Directions();
        GamePlayRingManager& toucher = *rings[static_cast<std::size_t>(c.toucher)];
        // The event is invoked by hand below, which would work even on a collider that reports no
        // contacts in play; this assertion covers that gap.
        ASSERT_TRUE(toucher.MainCollider->ContactEvents());
        // The cast gives both branches of the conditional the same type, Collider&; without it
        // they would be a Collider and a BorderCollider.
        Collider& other = c.touched >= 0 ? *rings[static_cast<std::size_t>(c.touched)]->MainCollider
                                         : static_cast<Collider&>(border);
        toucher.MainCollider->OnBeginContact().Invoke(other);
        std::vector<int> flipped;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            if (rings[i]->direction != before[i]) {
                flipped.push_back(static_cast<int>(i));
            }
        }
        EXPECT_EQ(flipped, c.flipped) << c.name;
    }
}

TEST_F(GamePlayRingManagerTest, TheFirstRingMeetingTheBorderTurnsTheWholeChain) {
    area.SetSize(5000, 5000);
    area.AddComponent<BorderCollider>().SetTag("RingBounds");
    // With game time stopped the rings hold their places, so the resize below is what brings the
    // border to a ring. Contacts are still detected while the clock stands still.
    services.gameClock.SetTimeScale(0);
    Chain(5);
    Frames(1);
    const std::vector<int> before = Directions();
    // Only the first ring, at the area's centre, reaches the edges of so small an area.
    area.SetSize(100, 100);
    Frames(1);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->direction, i == 0 ? before[i] : -before[i]) << i;
    }
}

TEST_F(GamePlayRingManagerTest, ContactsWithinASecondFlipTheChainOnlyOnce) {
    Chain(4);
    const std::vector<int> start = Directions();
    // Ring 1 is the earlier of the pair, so an accepted contact reverses rings 2 and 3.
    auto touch = [&] { rings[1]->MainCollider->OnBeginContact().Invoke(*rings[3]->MainCollider); };
    touch();
    const std::vector<int> once = Directions();
    EXPECT_EQ(once[2], -start[2]);
    EXPECT_EQ(once[3], -start[3]);
    Frames(30);
    touch(); // half a second later
    EXPECT_EQ(Directions(), once);
    // The cooldown is game time: a clock that stands still keeps it running.
    services.gameClock.SetTimeScale(0);
    Frames(120);
    touch();
    EXPECT_EQ(Directions(), once);
    services.gameClock.SetTimeScale(1);
    // 30 frames before the pause and 31 after it make 61 at 60 per second, just over one second of
    // game time. The refused contact at half a second must not restart the cooldown, or these 31
    // frames would be too few.
    Frames(31);
    touch();
    EXPECT_EQ(Directions(), start);
}

TEST_F(GamePlayRingManagerTest, ATapIsAnnouncedBeforeTheRingMarksItself) {
    auto& effects = scene.Root().AddChild<FXManager>("FXManager");
    Chain(2);
    Frames(1);
    std::vector<std::string> seen;
    GamePlayRingManager::OnRingTouched.Add(this, [&](tavik::Ring& ring,
                                                     const std::string& variant) {
        // Looking the ring up by display order works because Chain numbers the rings by their
        // index.
        const auto* tapped = rings[static_cast<std::size_t>(ring.displayOrder)];
        seen.push_back(
            ring.syllab + " " + variant + " " +
            (tapped->RingState == GamePlayRingManager::State::Selected ? "selected" : "not yet"));
    });
    // The second tap is still announced, now with the ring already selected, but must not add
    // another burst.
    for (int tap = 0; tap < 2; ++tap) {
        scene.Tap(ScreenPointOf(*rings[1]));
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"R1 NORMAL not yet", "R1 NORMAL selected"}));
    ASSERT_EQ(effects.FXs.size(), 1u) << "one burst, for the tap that selected the ring";
    EXPECT_EQ(effects.FXs.front()->Name(), "PFX_CircleBIGShot_01");
    EXPECT_EQ(rings[1]->RingState, GamePlayRingManager::State::Selected);
    EXPECT_FLOAT_EQ(rings[1]->Alpha(), 0.5f);
    EXPECT_EQ(rings[0]->RingState, GamePlayRingManager::State::NotSelected);
    rings[1]->UnSelectRing();
    EXPECT_FLOAT_EQ(rings[1]->Alpha(), 1.0f);
    EXPECT_EQ(rings[1]->RingState, GamePlayRingManager::State::NotSelected);
}

TEST_F(GamePlayRingManagerTest, HiddenRingsAndQuizzRingsTakeNoTapAction) {
    int announced = 0;
    GamePlayRingManager::OnRingTouched.Add(this,
                                           [&](tavik::Ring&, const std::string&) { ++announced; });
    GamePlayRingManager& hidden = Add({0, "LO"}, nullptr, 0.5f, true);
    Frames(1);
    scene.Tap(ScreenPointOf(hidden));
    Frames(1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(hidden.RingState, GamePlayRingManager::State::NotSelected);

    // Rings without a parent sit at the centre, so the hidden ring has to go before the quizz ring
    // takes the same spot and is tapped.
    rings.clear();
    hidden.Destroy();
    QuizzQuestion question;
    question.roundRings = RingsOf({"LO"});
    UseQuizz(QuizzCategory{}, question);
    GamePlayRingManager& quizzRing = Add({0, "LO"}, nullptr, 0.5f, false, RoundType::QUIZZ);
    Frames(1);
    scene.Tap(ScreenPointOf(quizzRing));
    Frames(1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(quizzRing.RingState, GamePlayRingManager::State::NotSelected);
}

TEST_F(GamePlayRingManagerTest, TheTutorialsFirstClueStepTakesTapsOnlyWhereTheHandPoints) {
    PlayerManager::HasEndedTuto(false);
    LevelsLoader::CurrentSequence.quizzList = {1, 1, 1};
    RecordingTutorialGuide guide;
    guide.step = 3;
    int announced = 0;
    GamePlayRingManager::OnRingTouched.Add(this,
                                           [&](tavik::Ring&, const std::string&) { ++announced; });
    Chain(2);
    // RingTouched is called directly, bypassing the touch zone, so the refusal comes from the
    // tutorial check and not from a missed tap.
    rings[0]->RingTouched();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(rings[0]->RingState, GamePlayRingManager::State::NotSelected);
    guide.pointedRings.push_back(rings[0]);
    rings[0]->RingTouched();
    rings[0]->RingTouched();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(guide.Count("GoToNextRing"), 1) << "only the first tap moves the hand on";
    EXPECT_EQ(rings[0]->RingState, GamePlayRingManager::State::Selected);
}

// The mask has one question mark per character, not per byte: "é" takes two bytes in UTF-8 but
// gives a single "?". A one-character syllable gets the larger text box; longer ones share the
// smaller.
TEST_F(GamePlayRingManagerTest, LabelsFollowTheSyllable) {
    struct Case {
        std::string syllab;
        std::string shown;
        std::string mask;
        Vec2 box;
    };
    const std::vector<Case> cases{
        {"é", "É", "?", {233, 182}},
        {"lé", "LÉ", "??", {187, 146}},
        {"Phant", "PHANT", "?????", {187, 146}},
        {"œu", "ŒU", "??", {187, 146}},
    };
    for (const Case& c : cases) {
        GamePlayRingManager& ring = Add({0, c.syllab}, nullptr);
        EXPECT_EQ(ring.mainLabel->Text(), c.shown);
        EXPECT_EQ(ring.AsteriskObject->Text(), c.mask);
        EXPECT_EQ(ring.mainLabel->Size(), c.box) << c.syllab;
        EXPECT_EQ(ring.AsteriskObject->Size(), c.box) << c.syllab;
        ring.Destroy();
        rings.clear();
    }
}

TEST_F(GamePlayRingManagerTest, SyllablesStayReadableOnTheSmallestRings) {
    for (const float mass : {0.06f, 0.12f, 0.3f, 1.2f}) {
        for (const std::string syllab : {"O", "QUE", "PHANT"}) {
            GamePlayRingManager& ring = Add({0, syllab}, nullptr, mass);
            // Font size times the accumulated scale is the size seen on screen. To look equally
            // large, text on a ring of mass 0.06 needs a font twenty times that of mass 1.2.
            const float onScreen = ring.mainLabel->PrintedFontSize() * ring.LossyScale().y;
            EXPECT_GE(onScreen, ringTemplate.minScreenFontSize - 0.5f) << syllab << " " << mass;
            ring.Destroy();
            rings.clear();
        }
    }
}

TEST_F(GamePlayRingManagerTest, SyllablesKeepTheirSizeWhileTheRingAreaShrinks) {
    GamePlayRingManager& ring = Add({0, "PHANT"}, nullptr, 0.12f);
    // At 0.6 the font must grow by about 1.67 to stay at the minimum. Back at scale 1 it has to
    // shrink again, which the upper bound checks.
    area.SetLocalScale(0.6f);
    Frames(1);
    EXPECT_GE(ring.mainLabel->PrintedFontSize() * ring.mainLabel->LossyScale().y,
              ringTemplate.minScreenFontSize - 0.5f);
    area.SetLocalScale(1);
    Frames(1);
    EXPECT_LE(ring.mainLabel->PrintedFontSize() * ring.mainLabel->LossyScale().y,
              ringTemplate.minScreenFontSize + 1);
}

TEST_F(GamePlayRingManagerTest, ARevealedRingFadesInAndGrowsToItsSize) {
    GamePlayRingManager& ring = Add({0, "LO"}, nullptr, 0.5f, true);
    const Vec2 size = ringTemplate.scale * 0.5f;
    EXPECT_TRUE(ring.Hidden);
    EXPECT_FALSE(ring.mainTrigger->TouchZoneEnabled());
    EXPECT_FLOAT_EQ(ring.Alpha(), ringTemplate.hiddenRingAlpha);
    EXPECT_FLOAT_EQ(ring.mainLabel->Alpha(), 0.0f);
    EXPECT_LT(ring.LocalScale().x, size.x);
    ring.ShowSyllab();
    ring.ShowAnimation();
    EXPECT_FALSE(ring.Hidden);
    EXPECT_TRUE(ring.mainTrigger->TouchZoneEnabled());
    // Visibility and touch change at once, whereas opacity and size are given these 30 frames to
    // arrive. HideSyllab below takes effect without any frame passing.
    Frames(30);
    EXPECT_FLOAT_EQ(ring.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ring.mainLabel->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ring.LocalScale().x, size.x);
    ring.HideSyllab();
    EXPECT_FLOAT_EQ(ring.Alpha(), ringTemplate.hiddenRingAlpha);
    EXPECT_LT(ring.LocalScale().x, size.x);
}

// Places count from 1 and the last occurrence wins: "CO" stands second and fourth, so its mark is
// "4". The text is ready from the start, but its object stays inactive until DisplaySyllabOrder.
TEST_F(GamePlayRingManagerTest, TheOrderMarkShowsTheSyllablesLastPlaceInTheAnswer) {
    ClueQuestion question;
    question.roundRings = RingsOf({"LO", "CO", "MO", "CO", "VE"});
    UseClue(ClueCategory{}, question);
    struct Case {
        std::string syllab;
        std::string mark;
    };
    for (const Case& c : std::vector<Case>{{"LO", "1"}, {"CO", "4"}, {"VE", "5"}}) {
        GamePlayRingManager& ring = Add({0, c.syllab}, nullptr);
        EXPECT_EQ(ring.BonusSyllabLabel->Text(), c.mark) << c.syllab;
        EXPECT_FALSE(ring.BonusSyllabObject->ActiveSelf());
        ring.DisplaySyllabOrder();
        EXPECT_TRUE(ring.IsABonusSyllabEnabled);
        EXPECT_TRUE(ring.BonusSyllabObject->ActiveSelf());
        ring.Destroy();
        rings.clear();
    }
}

TEST_F(GamePlayRingManagerTest, ADestroyedRingLeavesTheRoundsRings) {
    Chain(3);
    GamePlayRingManager* middle = rings[1];
    middle->Destroy();
    // No frame runs after Destroy, so the ring must leave the list immediately. The search that
    // follows compares pointers without dereferencing the destroyed ring.
    EXPECT_EQ(rings.size(), 2u);
    EXPECT_EQ(std::find(rings.begin(), rings.end(), middle), rings.end());
}

} // namespace
} // namespace tavik
