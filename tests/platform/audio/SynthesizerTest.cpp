/*
 * Checks Synthesize, which renders a SoundRecipe into samples, by measuring the result instead of
 * comparing it with stored audio. Crossings estimates the pitch in a time window and Peak the
 * loudness, while Tone builds simple layers to measure. The tests cover timing, sweeps, loudness
 * scaling, echo, looping music and repeatable noise.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr int RATE = 8000;

// Upward zero crossings in [from, to) seconds: about the frequency times the span for a tone.
int Crossings(const Pcm& pcm, double from, double to) {
    // A tone crosses zero upwards once per cycle, so 200 Hz over one second gives about 200. The
    // count can be off by one or so at the edges of the window, hence the tolerances in the tests.
    int count = 0;
    // Starts one sample late because the loop also reads the sample before.
    const auto first = static_cast<std::size_t>(from * pcm.sampleRate) + 1;
    const auto last = std::min(pcm.samples.size(), static_cast<std::size_t>(to * pcm.sampleRate));
    for (std::size_t i = first; i < last; ++i) {
        count += pcm.samples[i - 1] < 0 && pcm.samples[i] >= 0;
    }
    return count;
}

// Returns the largest absolute sample in the window. A window past the end of the clip gives 0 as
// well, so a check for silence says little unless the length is known.
int Peak(const Pcm& pcm, double from, double to) {
    int peak = 0;
    const auto first = static_cast<std::size_t>(from * pcm.sampleRate);
    const auto last = std::min(pcm.samples.size(), static_cast<std::size_t>(to * pcm.sampleRate));
    for (std::size_t i = first; i < last; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
    }
    return peak;
}

Layer Tone(double start, double duration, double from, double to) {
    Layer layer;
    layer.start = start;
    layer.duration = duration;
    layer.from = from;
    layer.to = to;
    // Nearly instant attack, full sustain and a release of 0.01 s, so the tone keeps its level for
    // its whole duration and ends 0.01 s after it.
    layer.envelope = {0.001, 0, 1, 0.01};
    return layer;
}

TEST(SynthesizerTest, ToneSoundsAtItsPitchBetweenItsStartAndItsRelease) {
    SoundRecipe recipe;
    recipe.layers = {Tone(0.25, 1.0, 200, 200)};
    const Pcm pcm = Synthesize(recipe, RATE);

    // 0.25 s of delay, 1 s of tone and 0.01 s of release make 1.26 s, or 10080 samples.
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(1.26 * RATE));
    EXPECT_EQ(Peak(pcm, 0, 0.25), 0);
    EXPECT_NEAR(Crossings(pcm, 0.25, 1.25), 200, 2);
    EXPECT_GT(Peak(pcm, 0.5, 1.0), 32767 * 0.45);
}

TEST(SynthesizerTest, SweepRisesFromItsStartToItsEnd) {
    SoundRecipe recipe;
    // The default sweep is exponential, so the pitch at time t is 100 * 8^t. That makes about 11
    // cycles in the first tenth of a second and about 72 in the last.
    recipe.layers = {Tone(0, 1.0, 100, 800)};
    const Pcm pcm = Synthesize(recipe, RATE);
    const int early = Crossings(pcm, 0, 0.1);
    const int late = Crossings(pcm, 0.9, 1.0);
    EXPECT_NEAR(early, 11, 2);
    EXPECT_NEAR(late, 75, 4);
}

TEST(SynthesizerTest, LoudMixIsScaledDownNotClipped) {
    SoundRecipe recipe;
    // Three equal tones in phase at full volume add up to three times full scale, which forces the
    // synthesizer to scale.
    recipe.layers = {Tone(0, 0.5, 300, 300), Tone(0, 0.5, 300, 300), Tone(0, 0.5, 300, 300)};
    for (Layer& layer : recipe.layers) {
        layer.volume = 1;
    }
    const Pcm pcm = Synthesize(recipe, RATE);
    const int peak = Peak(pcm, 0, 1);
    EXPECT_GE(peak, 32700);
    // A clipped sine would hold full scale for many samples in a row.
    int heldAtTop = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
        // Counts neighbouring samples that both sit at the peak. Cut off at a third of its height,
        // this 300 Hz sine would stay at the top for about 10 samples in every cycle.
        heldAtTop += pcm.samples[i] == peak && pcm.samples[i - 1] == peak;
    }
    EXPECT_LT(heldAtTop, 5);
}

TEST(SynthesizerTest, EchoRepeatsAfterTheSoundEnds) {
    SoundRecipe recipe;
    recipe.layers = {Tone(0, 0.1, 400, 400)};
    const Pcm dry = Synthesize(recipe, RATE);
    // Delay 0.3 s, feedback 0.5 and mix 0.5: the repeats start at 0.3 s and 0.6 s, each quieter
    // than the one before.
    recipe.echo = {0.3, 0.5, 0.5};
    const Pcm wet = Synthesize(recipe, RATE);

    EXPECT_LT(dry.Seconds(), 0.2);
    ASSERT_GT(wet.Seconds(), 0.7);
    // The dry sound ends at 0.11 s, so nothing sounds until the first repeat.
    EXPECT_EQ(Peak(wet, 0.15, 0.29), 0);
    EXPECT_GT(Peak(wet, 0.3, 0.4), 0);
    EXPECT_GT(Peak(wet, 0.3, 0.4), Peak(wet, 0.6, 0.7));
    EXPECT_GT(Peak(wet, 0.6, 0.7), 0);
}

TEST(SynthesizerTest, MusicLoopsOnItsBarLengthWithTheTailWrappedToTheStart) {
    SoundRecipe recipe;
    recipe.loop = true;
    recipe.tempo = 120; // half a second a beat
    Track track;
    track.envelope = {0.001, 0, 1, 0.2};
    // Three beats of rest put the note at 1.5 s, and its one beat ends at 2.0 s, which is the loop
    // length. The 0.2 s release has no room left there and wraps round to the start.
    track.notes = "r:3 A4:1";
    recipe.tracks = {track};
    const Pcm pcm = Synthesize(recipe, RATE);

    EXPECT_TRUE(pcm.loop);
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(2.0 * RATE));
    // The last note's release sounds at the start, where the loop goes on.
    EXPECT_GT(Peak(pcm, 0, 0.1), 0);
    // Silent from the end of the wrapped release to shortly before the note.
    EXPECT_EQ(Peak(pcm, 0.3, 1.4), 0);
    // 440 Hz for half a second is 220 cycles.
    EXPECT_NEAR(Crossings(pcm, 1.5, 2.0), 220, 2);
}

TEST(SynthesizerTest, SameRecipeGivesSameSamples) {
    SoundRecipe recipe;
    Layer noise = Tone(0, 0.2, 1, 1);
    noise.wave = Waveform::Noise;
    noise.cutoffFrom = 300;
    noise.cutoffTo = 3000;
    recipe.layers = {noise, Tone(0.05, 0.1, 500, 900)};
    recipe.echo = {0.05, 0.3, 0.2};
    const Pcm first = Synthesize(recipe, RATE);
    // Noise has to start from the same state on each call, or the two renderings would differ.
    EXPECT_EQ(first.samples, Synthesize(recipe, RATE).samples);
    // Two silent clips would be equal too, so this makes sure that there is sound.
    EXPECT_GT(Peak(first, 0, 0.2), 0);
}

} // namespace
} // namespace tavik
