/*
 * Checks the mapping between a drawable's pixels and the 1080 x 1920 logical space: the scale and
 * bars chosen for several window shapes, the conversion both ways, and a drawable with no area.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

// The scale is in pixels per logical unit; the offsets are the left and top bars in pixels.
struct FitCase {
    const char* name;
    int width;
    int height;
    double scale;
    double offsetX;
    double offsetY;
};

class LetterboxFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFitTest, FitsTheLogicalSpaceCentredWithBars) {
    const FitCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    EXPECT_NEAR(box.scale, c.scale, 1e-9) << c.name;
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-9) << c.name;
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-9) << c.name;
    // The logical corners land inside the drawable.
    EXPECT_GE(box.ToPixelX(0), 0);
    // The slack absorbs rounding when the scaled picture exactly fills the drawable.
    EXPECT_LE(box.ToPixelX(1080), c.width + 1e-9);
    EXPECT_GE(box.ToPixelY(0), 0);
    EXPECT_LE(box.ToPixelY(1920), c.height + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFitTest,
                         ::testing::Values(FitCase{"exact", 1080, 1920, 1, 0, 0},
                                           FitCase{"half", 540, 960, 0.5, 0, 0},
                                           // A 3:4 tablet: full height, bars left and right.
                                           FitCase{"tablet", 1536, 2048, 2048.0 / 1920,
                                                   (1536 - 1080 * 2048.0 / 1920) / 2, 0},
                                           // A taller phone: full width, bars above and below.
                                           FitCase{"tall", 1080, 2340, 1, 0, 210},
                                           FitCase{"landscape", 1920, 1080, 1080.0 / 1920,
                                                   (1920 - 1080 * 0.5625) / 2, 0}));

TEST(LetterboxTest, PixelsAndLogicalUnitsRoundTripAndBarsAreOutside) {
    const Letterbox box = Letterbox::Fit(1536, 2048);
    for (double x : {0.0, 17.5, 540.0, 1079.0}) {
        EXPECT_NEAR(box.ToLogicalX(box.ToPixelX(x)), x, 1e-9);
        EXPECT_NEAR(box.ToLogicalY(box.ToPixelY(x)), x, 1e-9);
    }
    // The left bar is 192 pixels wide, so pixel 10 maps to a negative logical x, while 768 is the
    // centre, logical 540.
    EXPECT_FALSE(box.Contains(box.ToLogicalX(10), box.ToLogicalY(1000)));
    EXPECT_TRUE(box.Contains(box.ToLogicalX(768), box.ToLogicalY(1000)));
}

TEST(LetterboxTest, EmptyDrawableMapsNothing) {
    // A zero width gives scale 0, and converting back must yield 0 instead of dividing by it.
    const Letterbox box = Letterbox::Fit(0, 600);
    EXPECT_EQ(box.scale, 0);
    EXPECT_EQ(box.ToLogicalX(100), 0);
}

} // namespace
} // namespace tavik
