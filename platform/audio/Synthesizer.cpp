/*
 * Renders a recipe by flattening its layers and notes into voices, adding each voice into one
 * buffer of doubles, and converting that buffer to 16-bit samples at the end. The steps depend on
 * their order: the buffer is sized first for the longest voice and the echo tail, echo is added to
 * the finished mix, and a loop is folded only after that, so that echoes wrap too. The peak is
 * measured last, because folding and echo can both raise it.
 */
#include "platform/audio/Synthesizer.h"

#include "platform/audio/NoteSequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavik {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
// Echoes quieter than this are not worth their length.
constexpr double ECHO_FLOOR = 0.01;
// Checked before each repeat is added, so a tail can pass this by up to one delay.
constexpr double MAX_ECHO_TAIL = 3.0;
// The shortest fade at a voice's end: a cut to silence would click.
constexpr double MIN_RELEASE = 0.004;

// The common form of a layer and a note. VoicesOf fills it by position, so the order of the fields
// must match the lists there.
struct Voice {
    Waveform wave = Waveform::Sine;
    double start = 0;
    double duration = 0;
    double from = 0;
    double to = 0;
    bool exponentialSweep = true;
    double volume = 0;
    double vibratoRate = 0;
    double vibratoDepth = 0;
    double cutoffFrom = 0;
    double cutoffTo = 0;
    Envelope envelope;

    double Release() const { return std::max(envelope.release, MIN_RELEASE); }
    double End() const { return start + duration + Release(); }
};

// The level before release, for t from the voice's start. With attack 0.1, decay 0.2 and sustain
// 0.5, t = 0.2 is halfway down the decay and gives 0.75. A zero attack or decay skips its branch,
// so nothing divides by zero.
double HeldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack) {
        return t / envelope.attack;
    }
    t -= envelope.attack;
    if (t < envelope.decay) {
        return 1 - (1 - envelope.sustain) * t / envelope.decay;
    }
    return envelope.sustain;
}

double Level(const Voice& voice, double t) {
    if (t < voice.duration) {
        return HeldLevel(voice.envelope, t);
    }
    const double released = (t - voice.duration) / voice.Release();
    // The release starts from the level reached when the note ended, not from sustain: a 0.05 s
    // note with a 0.1 s attack fades from 0.5. Otherwise short notes would jump in level.
    return released >= 1 ? 0 : HeldLevel(voice.envelope, voice.duration) * (1 - released);
}

// Halfway from 220 to 880 Hz is 440 when exponential (equal musical steps) and 550 when linear. An
// end at 0 falls back to linear, since the ratio would fail.
double Sweep(double from, double to, bool exponential, double progress) {
    if (exponential && from > 0 && to > 0) {
        return from * std::pow(to / from, progress);
    }
    return from + (to - from) * progress;
}

// Expects phase as a fraction of a cycle, from 0 up to but not including 1. Noise ignores it and
// advances the caller's generator state instead.
double Wave(Waveform wave, double phase, std::uint32_t& noise) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(TWO_PI * phase);
    case Waveform::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
        return 4 * std::abs(phase - 0.5) - 1;
    case Waveform::Noise:
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits span 0 to just under 2 after the division, so the result lies from -1 to
        // just under 1.
        return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
    }
    return 0;
}

void Render(const Voice& voice, std::vector<double>& out, int sampleRate) {
    const auto first = static_cast<std::size_t>(voice.start * sampleRate);
    const auto count = static_cast<std::size_t>((voice.End() - voice.start) * sampleRate);
    const double step = 1.0 / sampleRate;
    double phase = 0;
    double filtered = 0;
    std::uint32_t noise = 0x2545F491u;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) * step;
        // Held at 1 through the release, so the voice fades out at its final pitch and cutoff.
        const double progress = voice.duration > 0 ? std::min(t / voice.duration, 1.0) : 1;
        double frequency = Sweep(voice.from, voice.to, voice.exponentialSweep, progress);
        if (voice.vibratoDepth > 0) {
            frequency *=
                std::pow(2.0, voice.vibratoDepth * std::sin(TWO_PI * voice.vibratoRate * t) / 12);
        }
        double sample = Wave(voice.wave, phase, noise);
        // The phase is summed sample by sample, since computing it as frequency times t would make
        // it jump whenever the pitch changes.
        phase += frequency * step;
        phase -= std::floor(phase);
        if (voice.cutoffFrom > 0) {
            const double cutoff = Sweep(voice.cutoffFrom, voice.cutoffTo, true, progress);
            // Moves the filter's output part of the way to the new sample. The share grows with
            // the cutoff and stays below 1, so the filter remains stable.
            filtered += (1 - std::exp(-TWO_PI * cutoff * step)) * (sample - filtered);
            sample = filtered;
        }
        out[first + i] += sample * voice.volume * Level(voice, t);
    }
}

// Sets loopLength to the latest end of a layer or track without its release, because releases are
// wrapped round in a loop.
std::vector<Voice> VoicesOf(const SoundRecipe& recipe, double& loopLength) {
    std::vector<Voice> voices;
    loopLength = 0;
    for (const Layer& layer : recipe.layers) {
        voices.push_back({layer.wave, layer.start, layer.duration, layer.from, layer.to,
                          layer.exponentialSweep, layer.volume, layer.vibratoRate,
                          layer.vibratoDepth, layer.cutoffFrom, layer.cutoffTo, layer.envelope});
        loopLength = std::max(loopLength, layer.start + layer.duration);
    }
    const double secondsPerBeat = 60.0 / recipe.tempo;
    for (const Track& track : recipe.tracks) {
        std::string error;
        const auto sequence = ParseNoteSequence(track.notes, error);
        if (!sequence) {
            continue; // recipes are checked when parsed
        }
        for (const NoteEvent& note : sequence->notes) {
            voices.push_back({track.wave, note.beat * secondsPerBeat, note.beats * secondsPerBeat,
                              note.frequency, note.frequency, false, track.volume,
                              track.vibratoRate, track.vibratoDepth, 0, 0, track.envelope});
        }
        loopLength = std::max(loopLength, sequence->lengthInBeats * secondsPerBeat);
    }
    return voices;
}

// Counts repeats until they drop to the floor. With mix 0.5, feedback 0.5 and delay 0.25, six
// repeats are louder than 0.01, which gives 1.5 s.
double EchoTail(const Echo& echo) {
    if (echo.delay <= 0 || echo.mix <= 0) {
        return 0;
    }
    double level = echo.mix;
    double tail = 0;
    while (level > ECHO_FLOOR && tail < MAX_ECHO_TAIL) {
        tail += echo.delay;
        level *= echo.feedback;
    }
    return tail;
}

void AddEcho(const Echo& echo, std::vector<double>& out, int sampleRate) {
    const auto delay = static_cast<std::size_t>(echo.delay * sampleRate);
    if (delay == 0 || echo.mix <= 0) {
        return;
    }
    std::vector<double> wet(out.size(), 0.0);
    for (std::size_t i = delay; i < out.size(); ++i) {
        // Each wet sample takes the dry sound one delay back plus the faded echo from there: a
        // single click repeats at 1, 0.5, 0.25 for a feedback of 0.5. Writing to a separate buffer
        // keeps the input dry until the loop is done.
        wet[i] = out[i - delay] + echo.feedback * wet[i - delay];
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += echo.mix * wet[i];
    }
}

// Folds everything past the loop's end back onto its start, so the end flows into the start.
void WrapTails(std::vector<double>& out, std::size_t loopSamples) {
    if (loopSamples == 0) {
        return;
    }
    for (std::size_t i = loopSamples; i < out.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap several times: with 100 loop
        // samples, sample 250 lands on 50.
        out[i % loopSamples] += out[i];
    }
    out.resize(loopSamples);
}

} // namespace

Pcm Synthesize(const SoundRecipe& recipe, int sampleRate) {
    double loopLength = 0;
    const std::vector<Voice> voices = VoicesOf(recipe, loopLength);
    double end = loopLength;
    for (const Voice& voice : voices) {
        end = std::max(end, voice.End());
    }
    end += EchoTail(recipe.echo);

    std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * sampleRate)), 0.0);
    for (const Voice& voice : voices) {
        Render(voice, mix, sampleRate);
    }
    AddEcho(recipe.echo, mix, sampleRate);
    if (recipe.loop) {
        WrapTails(mix, static_cast<std::size_t>(std::round(loopLength * sampleRate)));
    }

    double peak = 0;
    for (double& sample : mix) {
        sample *= recipe.volume;
        peak = std::max(peak, std::abs(sample));
    }
    // Only scales down; a quiet mix keeps its level. After this no sample exceeds 1 in size, so
    // the product with 32767 fits 16 bits.
    const double fit = peak > 1 ? 1 / peak : 1;

    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.loop = recipe.loop;
    pcm.samples.reserve(mix.size());
    for (double sample : mix) {
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(sample * fit * 32767)));
    }
    return pcm;
}

} // namespace tavik
