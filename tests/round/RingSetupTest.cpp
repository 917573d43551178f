/*
 * Loads the rings of a round from a question and a pattern, then inspects the resulting list:
 * order, parent chain, sizes, hidden or masked state, decoys and placement. A test usually picks
 * the round with UseQuizz or UseClue, calls Load and reads `rings`. The round pattern and the
 * saved progression are static state of LevelsLoader, so they must be set before Load. Tests that
 * load more than once clear `rings` in between, so that they read one round at a time.
 */
#include "round/RingSetup.h"

#include "platform/LogCapture.h"
#include "round/RingSetDraws.h"
#include "tests/round/RingSceneFixture.h"

#include <algorithm>
#include <numeric>

namespace tavik {
namespace {

// Adds short makers for questions and clue patterns, and readers that turn the loaded rings into
// plain values to compare.
class RingSetupTest : public testing::RingSceneFixture {
protected:
    static QuizzQuestion Quizz(const std::string& answer, const std::vector<std::string>& syllabs) {
        QuizzQuestion question;
        question.id = 1001;
        question.roundAnswer = answer;
        question.roundRings = RingsOf(syllabs);
        return question;
    }
    static ClueQuestion Clue(const std::string& answer, const std::vector<std::string>& syllabs) {
        ClueQuestion question;
        question.id = 5001;
        question.roundAnswer = answer;
        question.roundRings = RingsOf(syllabs);
        return question;
    }
    // The parameter is the number of rings the variation touches: rings to mask for EMPTY_RINGS,
    // decoys to add for MORE_RINGS.
    static ClueCategory Variant(const std::string& name, int param) {
        ClueCategory pattern;
        pattern.variationName = name;
        pattern.variationParam = param;
        return pattern;
    }

    // Keeps the order of the list and does not filter, so a decoy's letter would appear among the
    // syllabs.
    std::vector<std::string> Syllabs() const {
        std::vector<std::string> result;
        for (const auto* ring : rings) {
            result.push_back(ring->Ring.syllab);
        }
        return result;
    }

    // Masses of the real rings: their scale over the template's.
    std::vector<float> RealMasses() const {
        std::vector<float> masses;
        for (const auto* ring : rings) {
            // Decoys have a fixed size outside the round mass, so counting them would push the sum
            // over the total.
            if (ring->RingVariant != GamePlayRingManager::VARIANT_MORE_RINGS) {
                masses.push_back(ring->LocalScale().x / ringTemplate.scale.x);
            }
        }
        return masses;
    }
};

TEST_F(RingSetupTest, RingsAreMadeInDisplayOrderAsAChain) {
    QuizzQuestion question = Quizz("ÉLÉPHANT", {});
    // Given out of order on purpose: the keys 2, 0, 1 must be loaded as 0, 1, 2.
    question.roundRings = {{2, "PHANT"}, {0, "É"}, {1, "LÉ"}};
    UseQuizz(QuizzCategory{}, question);
    Load();
    ASSERT_EQ(Syllabs(), (std::vector<std::string>{"É", "LÉ", "PHANT"}));
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->Name(), std::to_string(i));
        // Two different links: every ring is a direct child of the same node in the scene, while
        // parentRing points to the ring before it in the chain and is null for the first.
        EXPECT_EQ(rings[i]->Parent(), &parentRings);
        EXPECT_EQ(rings[i]->parentRing, i == 0 ? nullptr : rings[i - 1]);
    }
}

TEST_F(RingSetupTest, RealRingSizesAddUpToTheRoundMass) {
    const std::vector<std::vector<std::string>> sets{
        {"MOT"},
        {"SA", "BLE"},
        {"BI", "BLI", "O", "THÈ", "QUE"},
        {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}};
    for (const float total : {2.4f, 3.0f}) {
        for (const auto& set : sets) {
            // Set before Load, which shares this total out among the real rings.
            masse = total;
            rings.clear();
            // The variation adds a decoy to each set, so the sum also shows that decoys take
            // nothing from the mass of the real rings.
            UseClue(Variant("MORE_RINGS", 1), Clue("ZZZ", set));
            Load();
            const std::vector<float> masses = RealMasses();
            ASSERT_EQ(masses.size(), set.size());
            EXPECT_NEAR(std::accumulate(masses.begin(), masses.end(), 0.0f), total, 1e-4f)
                << set.size() << " rings";
            // With one ring there is nothing to share, so its mass is the total itself, within
            // float precision.
            if (set.size() == 1) {
                EXPECT_FLOAT_EQ(masses.front(), total);
            }
        }
    }
}

TEST_F(RingSetupTest, AClueQuestionPlayedTooOftenUsesItsEasierSet) {
    struct Case {
        bool hasEasySet;
        int amountPlayed;
        bool easier;
    };
    // The switch comes after more than 5 plays: 6 uses the easier set, 5 does not. Without an
    // easier set the normal one stays in use, even at 6 plays.
    const std::vector<Case> cases{
        {true, 6, true}, {true, 5, false}, {false, 6, false}, {false, 0, false}};
    for (const Case& c : cases) {
        ClueQuestion question = Clue("SABLE", {"SA", "BLE"});
        if (c.hasEasySet) {
            question.roundRingEasy = {{0, "S"}, {1, "A"}, {2, "BLE"}};
        }
        ProgressionDatas record;
        // The play count is found through the question's id, so the entry must carry the same id
        // as the question loaded below.
        record.cluesHistory.push_back({question.id, c.amountPlayed, false, 0});
        LevelsLoader::ProgressionSave(record);
        UseClue(Variant("NORMAL", 0), question);
        rings.clear();
        Load();
        const std::vector<std::string> expected = c.easier
                                                      ? std::vector<std::string>{"S", "A", "BLE"}
                                                      : std::vector<std::string>{"SA", "BLE"};
        EXPECT_EQ(Syllabs(), expected) << c.hasEasySet << " " << c.amountPlayed;
    }
}

TEST_F(RingSetupTest, QuizzRingsFromTheFirstHiddenPositionOnStartHidden) {
    struct Case {
        int availableRingBegin;
        std::string answer;
        std::vector<std::string> syllabs;
        std::vector<bool> hidden;
    };
    const std::vector<std::string> five{"BI", "BLI", "O", "THÈ", "QUE"};
    // However large the pattern's count, the start keeps a ring of a cut answer hidden.
    const std::vector<Case> cases{
        {2, "BIBLIOTHÈQUE", five, {false, false, true, true, true}},
        {0, "BIBLIOTHÈQUE", five, {true, true, true, true, true}},
        {5, "BIBLIOTHÈQUE", five, {false, false, false, false, true}},
        {9, "BIBLIOTHÈQUE", five, {false, false, false, false, true}},
        {2, "SABLE", {"SA", "BLE"}, {false, true}},
        {1, "SABLE", {"SA", "BLE"}, {false, true}},
        {2, "OR", {"OR"}, {false}},
        {0, "OR", {"OR"}, {true}},
    };
    for (const Case& c : cases) {
        QuizzCategory pattern;
        // With five rings, a start of 2 leaves positions 0 and 1 visible and hides 2 to 4. Starts
        // of 5 and 9 are past the end and are brought back to 4, so the last ring stays hidden. An
        // answer made of one ring is not cut, so a start of 2 leaves it visible and only 0 hides
        // it.
        pattern.quizzAvailableRingBegin = c.availableRingBegin;
        UseQuizz(pattern, Quizz(c.answer, c.syllabs));
        rings.clear();
        Load();
        std::vector<bool> hidden;
        for (const auto* ring : rings) {
            hidden.push_back(ring->Hidden);
            // A hidden ring must not react to touch, so its trigger is on exactly when the ring is
            // visible.
            EXPECT_EQ(ring->mainTrigger->TouchZoneEnabled(), !ring->Hidden);
        }
        EXPECT_EQ(hidden, c.hidden) << c.answer << " " << c.availableRingBegin;
    }
}

TEST_F(RingSetupTest, ClueRingsAreNeverHidden) {
    UseClue(Variant("NORMAL", 0), Clue("LOCOMOTIVE", {"LO", "CO", "MO", "TI", "VE"}));
    Load();
    // Stops here on a wrong count, since the loop below would pass on an empty list.
    ASSERT_EQ(rings.size(), 5u);
    for (const auto* ring : rings) {
        EXPECT_FALSE(ring->Hidden);
        EXPECT_TRUE(ring->ShadowObject->ActiveSelf());
        EXPECT_EQ(ring->RingSpriteObject->SpriteName(), ringTemplate.clueSprite);
    }
}

TEST_F(RingSetupTest, EmptyRingsShowOneQuestionMarkPerCharacter) {
    struct Case {
        int param;
        std::size_t masked;
    };
    // The answer has three rings, so asking for 8 masks 3, and 0 masks none.
    for (const Case& c : std::vector<Case>{{1, 1}, {2, 2}, {3, 3}, {8, 3}, {0, 0}}) {
        UseClue(Variant("EMPTY_RINGS", c.param), Clue("ÉLÉPHANT", {"É", "LÉ", "PHANT"}));
        rings.clear();
        Load();
        std::size_t masked = 0;
        for (const auto* ring : rings) {
            const bool empty = ring->RingVariant == GamePlayRingManager::VARIANT_EMPTY_RINGS;
            masked += empty ? 1 : 0;
            // The label and the question marks take each other's place: exactly one of the two is
            // active on a ring.
            EXPECT_EQ(ring->mainLabel->ActiveSelf(), !empty);
            EXPECT_EQ(ring->AsteriskObject->ActiveSelf(), empty);
            // Counted in characters, not bytes: É gives one mark and PHANT five. The text is
            // checked on unmasked rings too, where the object is merely inactive.
            EXPECT_EQ(ring->AsteriskObject->Text(),
                      std::string(text::Length(ring->Ring.syllab), '?'));
        }
        EXPECT_EQ(masked, c.masked) << c.param;
    }
}

TEST_F(RingSetupTest, DecoysFollowTheirRingWithAStrayLetterAtHalfSize) {
    // Letters and positions of decoys are drawn at random, so the checks are repeated over several
    // loads.
    for (int round = 0; round < 20; ++round) {
        UseClue(Variant("MORE_RINGS", 2), Clue("LOCOMOTIVE", {"LO", "CO", "MO", "TI", "VE"}));
        rings.clear();
        Load();
        ASSERT_EQ(rings.size(), 7u);
        // Counts the real rings met so far. For a decoy after the third real ring it is 3, so the
        // decoy's displayOrder must be 2.
        int real = 0;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const auto* ring = rings[i];
            // Decoys are links of the chain like the others: the real ring after a decoy has that
            // decoy as its parent.
            EXPECT_EQ(ring->parentRing, i == 0 ? nullptr : rings[i - 1]);
            if (ring->RingVariant != GamePlayRingManager::VARIANT_MORE_RINGS) {
                ++real;
                continue;
            }
            EXPECT_EQ(ring->Name(), "Fake");
            ASSERT_GT(i, 0u) << "a decoy follows a real ring";
            // Its order is the sorted position of the real ring it follows.
            EXPECT_EQ(ring->Ring.displayOrder, real - 1);
            EXPECT_EQ(text::Length(ring->Ring.syllab), 1u);
            // The distinct letters of LOCOMOTIVE, plus X, which is never drawn as a decoy.
            EXPECT_EQ(std::string("LOCMTIVEX").find(ring->Ring.syllab), std::string::npos);
            // Half the template's scale, whatever the masses of the real rings.
            EXPECT_FLOAT_EQ(ring->LocalScale().x, ringTemplate.scale.x * 0.5f);
            EXPECT_FALSE(ring->Hidden);
        }
        EXPECT_EQ(real, 5);
    }
}

TEST_F(RingSetupTest, ADecoyWithNoLetterLeftIsLeftOutWithAnError) {
    LogCapture log;
    // The answer uses each letter a decoy could take, so the one decoy asked for cannot be made
    // and only the two real rings remain.
    UseClue(Variant("MORE_RINGS", 1), Clue("ABCDEFGHIJKLMNOPQRSTUVWYZ", {"ABC", "DEF"}));
    Load();
    EXPECT_EQ(rings.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No decoy letter left for the answer "
                                              "ABCDEFGHIJKLMNOPQRSTUVWYZ: no decoy ring"));
}

TEST_F(RingSetupTest, NoQuestionLoadsNoRing) {
    // Sets a bare pattern with no question attached, which Load must accept without making a ring.
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(quizzPattern);
    Load();
    EXPECT_TRUE(rings.empty());
}

TEST_F(RingSetupTest, PlacedRingsDoNotOverlapApartFromTheirParent) {
    for (int round = 0; round < 40; ++round) {
        UseClue(Variant("MORE_RINGS", 2), Clue("BIBLIOTHÈQUE", {"BI", "BLI", "O", "THÈ", "QUE"}));
        rings.clear();
        // Clearing `rings` only drops the pointers. The nodes still hang under parentRings and are
        // destroyed here, so that the next load starts from an empty parent.
        for (Node* child : parentRings.Children()) {
            child->Destroy();
        }
        Load();
        for (const auto* a : rings) {
            EXPECT_LE(a->numberOfSet, GamePlayRingManager::MAX_PLACEMENTS);
            if (a->parentRing != nullptr) {
                // A ring sits right against its parent: the distance between centres is the sum of
                // both radii plus a gap of 2.
                EXPECT_NEAR(Vec2::Distance(a->LocalPosition(), a->parentRing->LocalPosition()),
                            a->PlacementRadius() + a->parentRing->PlacementRadius() + 2, 0.01f);
            }
            for (const auto* b : rings) {
                // Neighbours in the chain are left out, because they keep the smaller gap checked
                // above.
                if (a == b || a->parentRing == b || b->parentRing == a) {
                    continue;
                }
                // Two unrelated rings need their scaled collider radii plus a gap of 4 between
                // centres.
                const float needed =
                    b->MainCollider->Radius() * (a->LocalScale().x + b->LocalScale().x) + 4;
                // A ring that has used up its tries stays where the last search left it and may
                // overlap, so only rings placed in fewer tries are held to the distance.
                if (a->numberOfSet < GamePlayRingManager::MAX_PLACEMENTS) {
                    EXPECT_GE(Vec2::Distance(a->LocalPosition(), b->LocalPosition()) + 1e-3f,
                              needed)
                        << "round " << round << ": " << a->Name() << " and " << b->Name();
                }
            }
        }
    }
}

TEST_F(RingSetupTest, PlacementEndsWhenTheAreaIsFilledPastWhatFits) {
    // The area and its surroundings packed with rings closer than any ring may come to another:
    // no spot around the parent is free, so every try overlaps.
    LogCapture log;
    UseQuizz(QuizzCategory{}, Quizz("MOT", {"MOT"}));
    const Vec2 scale = ringTemplate.scale * 0.3f;
    const float needed = ringTemplate.colliderRadius * 2 * scale.x + 4;
    // In a square grid no point is farther from the nearest node than 0.71 of the pitch. With a
    // pitch of 0.7 times the needed distance, that is about 0.5 of it, so any spot inside the grid
    // is too close to a blocker.
    const float pitch = needed * 0.7f;
    GamePlayRingManager& parent = ringTemplate.Instantiate(parentRings, "Parent");
    parent.SetLocalScale(scale);
    rings.push_back(&parent);
    for (float x = -700; x <= 700; x += pitch) {
        for (float y = -600; y <= 600; y += pitch) {
            GamePlayRingManager& blocker = ringTemplate.Instantiate(parentRings, "Blocker");
            blocker.SetLocalScale(scale);
            blocker.SetLocalPosition({x + pitch / 2, y + pitch / 2});
            rings.push_back(&blocker);
        }
    }
    GamePlayRingManager& ring = ringTemplate.Instantiate(parentRings, "Crowded");
    ring.SetLocalScale(scale);
    // The ring needs the list before SetRing, which searches for a place by comparing with the
    // rings in it.
    ring.SetRoundRings(&rings);
    rings.push_back(&ring);
    ring.SetRing({1, "MOT"}, &parent, false, area, RoundType::QUIZZ, "NORMAL");

    // Read straight after SetRing, without advancing a frame: the whole search runs inside that
    // call.
    EXPECT_EQ(ring.numberOfSet, GamePlayRingManager::MAX_PLACEMENTS);
    // It settles on one of its tries: still against its parent.
    EXPECT_NEAR(ring.relativeDistance.Length(),
                parent.PlacementRadius() + ring.PlacementRadius() + 2, 0.01f);
    const auto warnings = log.Texts(LogLevel::Warning);
    // One warning for the whole search, not one per try. The text checked below contains the
    // number 64, so it must follow any change of MAX_PLACEMENTS.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings.front().starts_with("Ring Crowded found no free place after 64 tries"))
        << warnings.front();
}

TEST_F(RingSetupTest, LoadingEndsWhateverTheNumberOfRings) {
    area.SetSize(400, 300);
    // Shared among 60 rings this gives a mean mass of 0.4, far too much for an area of 400 by 300.
    // The test asks only that the search stops, not that the rings fit.
    masse = 24;
    std::vector<std::string> syllabs;
    for (int i = 0; i < 60; ++i) {
        // Appended: GCC 12 at -O3 warns of a false overlap in `"S" + std::to_string(i)`.
        syllabs.push_back("S");
        syllabs.back() += std::to_string(i);
    }
    UseQuizz(QuizzCategory{}, Quizz("MOT", syllabs));
    Load();
    ASSERT_EQ(rings.size(), 60u);
    for (const auto* ring : rings) {
        EXPECT_GE(ring->numberOfSet, 1);
        EXPECT_LE(ring->numberOfSet, GamePlayRingManager::MAX_PLACEMENTS);
    }
}

TEST_F(RingSetupTest, TheRingCloudStaysCentredOnTheArea) {
    UseClue(Variant("NORMAL", 0), Clue("LOCOMOTIVE", {"LO", "CO", "MO", "TI", "VE"}));
    Load();
    // The frames add up, so the checks fall after 1, 31 and 331 frames.
    for (const int frames : {1, 30, 300}) {
        Frames(frames);
        Vec2 mean;
        for (const auto* ring : rings) {
            mean += ring->LocalPosition();
        }
        mean = mean / static_cast<float>(rings.size());
        // The parent is shifted by the opposite of the mean: if the rings average (10, -4), it
        // stands at (-10, 4) and the cloud's centre falls on the origin.
        EXPECT_NEAR(parentRings.LocalPosition().x, -mean.x, 1e-3f);
        EXPECT_NEAR(parentRings.LocalPosition().y, -mean.y, 1e-3f);
        // With a mean of zero the two checks above would hold even if the parent never moved.
        EXPECT_GT(mean.Length(), 0.0f);
    }
}

TEST_F(RingSetupTest, TheAreaGetsOneRingBoundsBorder) {
    UseClue(Variant("NORMAL", 0), Clue("SABLE", {"SA", "BLE"}));
    Load();
    rings.clear();
    // The second load uses the same area and must not add another border to it.
    Load();
    const auto borders = area.GetComponents<BorderCollider>();
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_EQ(borders.front()->Tag(), "RingBounds");
}

} // namespace
} // namespace tavik
