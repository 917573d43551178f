/*
 * Plays the cost feedback in a small scene and checks its picture, its count text and its flight.
 * The fixture fills an atlas, places the feedback and runs one frame; the tests then start it with
 * ActivateFeedback and move time on through Step. A parameterised fixture built on the first one
 * runs the same check for each picture name.
 */
#include "shell/ConsumeFeedback.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/MemorySpriteAtlas.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// A feedback placed at (100, -300) of a screen, over an atlas where the key picture is twice as
// wide as high once its transparent margins count and the bonus pictures are square.
class ConsumeFeedbackTest : public ::testing::Test {
protected:
    ConsumeFeedbackTest() {
        // The two margins of 10 widen the picture to 120 by 60. Fitted to a width of 116, that
        // gives the height of 58 expected for "key".
        atlas.Add("key", {{100, 60}, {}, {10, 10, 0, 0}});
        for (const char* bonus :
             {"BonusRing", "BonusTime", "RefillGauge", "BonusLetter", "BonusClue", "BonusSyllab"}) {
            atlas.Add(bonus, {{140, 140}, {}, {}});
        }
        scene.SetSpriteAtlas(&atlas);
        // The place is set before the first frame and before any play, because the flight test
        // expects the rise to start from here.
        feedback.SetLocalPosition({100, -300});
        scene.Advance(0.01);
    }
    void Step(double seconds) {
        // Adding 0.5 rounds to the nearest frame count. Plain truncation would lose a frame
        // whenever the division lands just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
            scene.Advance(0.01);
        }
    }

    // The declaration order matters: the scene takes its clock from the services and is given the
    // atlas's address, so both must be built before it and destroyed after it.
    testing::TestServices services;
    MemorySpriteAtlas atlas;
    Scene scene{services.gameClock};
    Panel& screen = scene.Root().AddChild<Panel>("Screen");
    ConsumeFeedback& feedback = screen.AddChild<ConsumeFeedback>("ConsumeFeedback");
};

struct PictureCase {
    std::string name;
    std::string picture;
    float width;
    float height;
};

class ConsumeFeedbackPictureTest : public ConsumeFeedbackTest,
                                   public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ConsumeFeedbackPictureTest, PictureByNameAtItsOwnProportions) {
    // A first play with another picture and count gives the unknown names a known picture to keep,
    // and shows that the count text is replaced.
    feedback.ActivateFeedback("BonusClue", 3);
    feedback.ActivateFeedback(GetParam().name, -1);
    EXPECT_EQ(feedback.FeedbackSprite->SpriteName(), GetParam().picture);
    EXPECT_FLOAT_EQ(feedback.FeedbackSprite->Width(), GetParam().width);
    EXPECT_FLOAT_EQ(feedback.FeedbackSprite->Height(), GetParam().height);
    EXPECT_EQ(feedback.FeedbackLabel->Text(), "-1");
}

INSTANTIATE_TEST_SUITE_P(Names, ConsumeFeedbackPictureTest,
                         ::testing::Values(PictureCase{"key", "key", 116, 58},
                                           PictureCase{"BonusRing", "BonusRing", 116, 116},
                                           PictureCase{"BonusTime", "BonusTime", 116, 116},
                                           PictureCase{"RefillGauge", "RefillGauge", 116, 116},
                                           PictureCase{"BonusLetter", "BonusLetter", 116, 116},
                                           PictureCase{"BonusSyllab", "BonusSyllab", 116, 116},
                                           // Unknown names keep the picture shown last.
                                           PictureCase{"Bonus", "BonusClue", 116, 116},
                                           PictureCase{"", "BonusClue", 116, 116}));

TEST_F(ConsumeFeedbackTest, RisesTwoHundredUnitsAndFadesOut) {
    EXPECT_EQ(feedback.FinalAlpha(), 0.0f);
    feedback.ActivateFeedback("key", 1);
    Step(0.02);
    EXPECT_GT(feedback.Alpha(), 0.9f);
    // With the two frames already run, this goes past the end of the rise, so the final place is
    // exact: -300 + 200 = -100.
    Step(ConsumeFeedback::RISE_SECONDS);
    EXPECT_FLOAT_EQ(feedback.LocalPosition().y, -100);
    EXPECT_FLOAT_EQ(feedback.LocalPosition().x, 100);
    EXPECT_EQ(feedback.Alpha(), 0.0f);

    // Played again from where it stood first.
    feedback.ActivateFeedback("key", 2);
    Step(0.02);
    // Two frames into the second flight it is still within 20 units of -300. A flight that started
    // from where the first one ended would be near -100.
    EXPECT_LT(feedback.LocalPosition().y, -280);
    EXPECT_EQ(feedback.FeedbackLabel->Text(), "2");
}

} // namespace
} // namespace tavik
