/*
 * Checks the two text parsers behind the music tracks: PitchFrequency turns a note name into
 * hertz, and ParseNoteSequence turns tokens such as "E4+G4:2" into notes with a start and a length
 * in beats. Both return an empty optional for bad input, and the sequence parser also fills in an
 * error text.
 */
#include "platform/audio/NoteSequence.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct PitchCase {
    const char* name;
    double frequency; // 0: not a pitch
};

class PitchFrequencyTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchFrequencyTest, NamesMapToEqualTemperament) {
    const auto& param = GetParam();
    const auto frequency = PitchFrequency(param.name);
    // Zero marks a name that must be refused; no real pitch has that frequency.
    if (param.frequency == 0) {
        EXPECT_FALSE(frequency.has_value()) << param.name;
    } else {
        ASSERT_TRUE(frequency.has_value()) << param.name;
        EXPECT_NEAR(*frequency, param.frequency, 0.01) << param.name;
    }
}

// The octave number belongs to the letter, before the accidental is applied, so Cb4 is a semitone
// below C4, at 246.94 Hz, and not near C5. Lower case letters, a missing octave, octave 9 and
// two-digit octaves are refused.
INSTANTIATE_TEST_SUITE_P(Names, PitchFrequencyTest,
                         ::testing::Values(PitchCase{"A4", 440}, PitchCase{"C4", 261.63},
                                           PitchCase{"C#5", 554.37}, PitchCase{"Bb3", 233.08},
                                           PitchCase{"A0", 27.5}, PitchCase{"Cb4", 246.94},
                                           PitchCase{"H4", 0}, PitchCase{"C9", 0},
                                           PitchCase{"C", 0}, PitchCase{"c4", 0},
                                           PitchCase{"C#", 0}, PitchCase{"C44", 0}));

TEST(NoteSequenceTest, ChordsShareTheirBeatAndRestsMoveTime) {
    std::string error;
    // C4 takes beats 0 to 1 and the rest moves time to 1.5. E4 and G4 both start there and last 2
    // beats, so A4 starts at 3.5 and the whole ends at 3.75. The rest adds no note, and the double
    // blank is skipped.
    const auto sequence = ParseNoteSequence("C4:1 r:0.5 E4+G4:2  A4:0.25", error);
    ASSERT_TRUE(sequence.has_value()) << error;
    ASSERT_EQ(sequence->notes.size(), 4u);
    EXPECT_DOUBLE_EQ(sequence->notes[0].beat, 0);
    EXPECT_DOUBLE_EQ(sequence->notes[1].beat, 1.5);
    EXPECT_DOUBLE_EQ(sequence->notes[2].beat, 1.5);
    EXPECT_DOUBLE_EQ(sequence->notes[2].beats, 2);
    EXPECT_NEAR(sequence->notes[2].frequency, 392.0, 0.01);
    EXPECT_DOUBLE_EQ(sequence->notes[3].beat, 3.5);
    EXPECT_DOUBLE_EQ(sequence->lengthInBeats, 3.75);
}

// A length must be a whole number token above zero, and one bad token spoils the sequence even
// after a good one.
TEST(NoteSequenceTest, BadTokensAreNamed) {
    for (const char* text :
         {"C4", "C4:", "C4:x", "C4:0", "C4:-1", "X4:1", "C4+:1", "C4:1 E4:1.5.5"}) {
        std::string error;
        EXPECT_FALSE(ParseNoteSequence(text, error).has_value()) << text;
        // Looks for a double quote because the parser quotes the token it refuses.
        EXPECT_NE(error.find('"'), std::string::npos) << text << " gave: " << error;
    }
}

} // namespace
} // namespace tavik
