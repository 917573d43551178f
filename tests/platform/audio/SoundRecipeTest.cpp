/*
 * Checks ParseSoundRecipe, which reads a JSON sound recipe into layers, tracks, an echo and
 * overall settings. Good input must fill the fields and leave the defaults for what is absent. Bad
 * input must give an empty optional and an error text that names the faulty field by its path,
 * such as "layers[1].from".
 */
#include "platform/audio/SoundRecipe.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(SoundRecipeTest, ReadsLayersTracksAndEcho) {
    std::string error;
    const auto recipe = ParseSoundRecipe(R"({
        "volume": 0.8, "loop": true, "tempo": 90,
        "echo": {"delay": 0.2, "feedback": 0.4, "mix": 0.3},
        "layers": [{"wave": "noise", "duration": 0.3, "cutoffFrom": 400, "cutoffTo": 4000,
                    "attack": 0.01, "release": 0.2, "sweep": "linear"}],
        "tracks": [{"wave": "square", "volume": 0.1, "notes": "C4:1 r:1"}]
    })",
                                         error);
    ASSERT_TRUE(recipe.has_value()) << error;
    EXPECT_DOUBLE_EQ(recipe->volume, 0.8);
    EXPECT_TRUE(recipe->loop);
    EXPECT_DOUBLE_EQ(recipe->tempo, 90);
    EXPECT_DOUBLE_EQ(recipe->echo.feedback, 0.4);
    ASSERT_EQ(recipe->layers.size(), 1u);
    EXPECT_EQ(recipe->layers[0].wave, Waveform::Noise);
    // "linear" turns the flag off; exponential is the other kind of sweep.
    EXPECT_FALSE(recipe->layers[0].exponentialSweep);
    EXPECT_DOUBLE_EQ(recipe->layers[0].cutoffTo, 4000);
    EXPECT_DOUBLE_EQ(recipe->layers[0].envelope.release, 0.2);
    // The recipe gives no sustain, so the default is expected. Taking it from Envelope keeps the
    // test right if that default changes.
    EXPECT_DOUBLE_EQ(recipe->layers[0].envelope.sustain, Envelope{}.sustain);
    ASSERT_EQ(recipe->tracks.size(), 1u);
    EXPECT_EQ(recipe->tracks[0].wave, Waveform::Square);
}

// With just "from" given, the end follows it, so the tone holds its pitch instead of sliding to a
// fixed default.
TEST(SoundRecipeTest, SweepEndDefaultsToItsStart) {
    std::string error;
    const auto recipe = ParseSoundRecipe(R"({"layers": [{"from": 660}]})", error);
    ASSERT_TRUE(recipe.has_value()) << error;
    EXPECT_DOUBLE_EQ(recipe->layers[0].to, 660);
}

struct BadRecipe {
    const char* json;
    const char* named; // what the error line must mention
};

class SoundRecipeErrorTest : public ::testing::TestWithParam<BadRecipe> {};

// Checks for a part of the message, so its wording may change as long as the field is still named.
TEST_P(SoundRecipeErrorTest, NamesTheFaultyField) {
    std::string error;
    EXPECT_FALSE(ParseSoundRecipe(GetParam().json, error).has_value());
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// An empty layer {} is valid, so in the cases that contain one the fault lies elsewhere. "[]" is
// correct JSON but not an object and is reported like broken JSON. A start of 0 is refused because
// an exponential sweep multiplies its way to the end and cannot leave zero. A feedback of 1 is
// refused as well: such an echo would repeat without fading. A 1 does not pass for true in "loop",
// and a track without notes is an error.
INSTANTIATE_TEST_SUITE_P(
    Faults, SoundRecipeErrorTest,
    ::testing::Values(BadRecipe{"{", "JSON"}, BadRecipe{"[]", "JSON"}, BadRecipe{"{}", "no layers"},
                      BadRecipe{R"({"layers": [{"wave": "saw"}]})", "layers[0].wave"},
                      BadRecipe{R"({"layers": [{}, {"from": "high"}]})", "layers[1].from"},
                      BadRecipe{R"({"layers": [{"duration": -1}]})", "layers[0].duration"},
                      BadRecipe{R"({"layers": [{"sustain": 2}]})", "sustain"},
                      BadRecipe{R"({"layers": [{"from": 0}]})", "exp sweep"},
                      BadRecipe{R"({"layers": 3})", "layers is not a list"},
                      BadRecipe{R"({"layers": [7]})", "layers[0] is not an object"},
                      BadRecipe{R"({"tracks": [{"notes": "C4:1 Q2:1"}]})", "tracks[0].notes"},
                      BadRecipe{R"({"tracks": [{}]})", "tracks[0].notes"},
                      BadRecipe{R"({"tempo": 0, "layers": [{}]})", "tempo"},
                      BadRecipe{R"({"loop": 1, "layers": [{}]})", "loop"},
                      BadRecipe{R"({"echo": {"feedback": 1}, "layers": [{}]})", "echo.feedback"}));

} // namespace
} // namespace tavik
