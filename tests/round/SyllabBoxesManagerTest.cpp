/*
 * Checks how the syllab boxes are made, hidden and laid out in a row centred on x = 0. Boxes are
 * created inactive at their places in the full row, and UpdateBoxesPositions then centres only the
 * active ones, so it has to be called after the boxes are shown.
 */
#include "round/SyllabBoxesManager.h"

#include "platform/engine/Engine.h"
#include "shell/AnswerBox.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SyllabBoxesManagerTest : public ::testing::Test {
protected:
    AnswerBox& BoxAt(std::size_t i) const { return *manager.boxes.at(i).BoxObject.Get(); }
    // Distance between the centres of two neighbouring boxes.
    float Pitch() const { return manager.boxTemplate.width + manager.offsetBetweenCases; }

    testing::TestServices services;
    Scene scene{services.gameClock};
    SyllabBoxesManager& manager = scene.Root().AddChild<SyllabBoxesManager>("SyllabBoxes");
};

TEST_F(SyllabBoxesManagerTest, OneHiddenBoxPerRing) {
    manager.CreateSyllabBoxes({{0, "LO"}, {1, "CO"}, {2, "MO"}});
    ASSERT_EQ(manager.boxes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.boxes[i].Index, static_cast<int>(i));
        EXPECT_FALSE(BoxAt(i).ActiveSelf());
        EXPECT_FALSE(BoxAt(i).TextLabel()->ActiveSelf());
        // For three boxes the middle one is at 0 and the others one pitch to each side.
        EXPECT_FLOAT_EQ(BoxAt(i).LocalPosition().x, Pitch() * (static_cast<float>(i) - 1));
    }
    EXPECT_EQ(manager.boxes[1].Syllab, "CO");
    // Init drops the boxes, so the empty list created next starts from nothing.
    manager.Init();
    EXPECT_TRUE(manager.boxes.empty());
    manager.CreateSyllabBoxes({});
    EXPECT_TRUE(manager.boxes.empty());
}

TEST_F(SyllabBoxesManagerTest, ShownBoxesAreCentredInListOrder) {
    struct Case {
        std::vector<std::size_t> shown;
        std::vector<float> expected; // x of every box, in pitches
    };
    // Hidden boxes keep their places (the creation row of four: -1.5 … 1.5).
    const std::vector<Case> cases{
        {{}, {-1.5f, -0.5f, 0.5f, 1.5f}},     {{0}, {0, -0.5f, 0.5f, 1.5f}},
        {{2, 0}, {-0.5f, -0.5f, 0.5f, 1.5f}}, {{0, 1, 2, 3}, {-1.5f, -0.5f, 0.5f, 1.5f}},
        {{3}, {-1.5f, -0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        manager.Init();
        manager.CreateSyllabBoxes({{0, "LO"}, {1, "CO"}, {2, "MO"}, {3, "TIVE"}});
        // Showing 2 before 0 must not matter: box 0 still goes to -0.5 pitch and box 2 to 0.5.
        for (const std::size_t i : c.shown) {
            BoxAt(i).SetActive(true);
        }
        manager.UpdateBoxesPositions();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(BoxAt(i).LocalPosition().x, c.expected[i] * Pitch()) << i;
        }
    }
}

} // namespace
} // namespace tavik
