#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// How loud a voice is over its life: attack to full level, decay to the sustain level, held until
// the note ends, then released to silence. Times in seconds, levels 0..1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.08;
};

enum class Waveform { Sine, Square, Triangle, Noise };

// One synthesised voice: a waveform whose frequency sweeps from `from` to `to` Hz over its
// duration, shaped by an envelope and, when cutoffFrom > 0, a one-pole low-pass filter whose
// cutoff sweeps likewise (noise bursts become wooshes).
struct Layer {
    Waveform wave = Waveform::Sine;
    double start = 0;
    double duration = 0.2;
    double from = 440;
    double to = 440;
    bool exponentialSweep = true;
    double volume = 0.5;
    double vibratoRate = 0;
    double vibratoDepth = 0; // in semitones
    double cutoffFrom = 0;
    double cutoffTo = 0;
    Envelope envelope;
};

// A melodic line: the instrument (waveform, envelope, level) and its notes, written as
// "C4:1 E4:0.5 r:0.5 C4+G4:2" (note or chord, colon, length in beats; "r" is a rest).
struct Track {
    Waveform wave = Waveform::Triangle;
    double volume = 0.3;
    double vibratoRate = 0;
    double vibratoDepth = 0;
    Envelope envelope;
    std::string notes;
};

// A repeated echo mixed into the output.
struct Echo {
    double delay = 0;
    double feedback = 0;
    double mix = 0;
};

// Everything needed to synthesise one clip: short effects are layers, music is tracks at a
// tempo. A looping clip wraps its tails (echo, releases) round to its start so it repeats
// without a seam.
struct SoundRecipe {
    double volume = 1;
    bool loop = false;
    double tempo = 120;
    Echo echo;
    std::vector<Layer> layers;
    std::vector<Track> tracks;
};

// Reads a recipe from JSON text. On bad input returns nothing and sets `error` to a line that
// names the faulty field.
std::optional<SoundRecipe> ParseSoundRecipe(const std::string& json, std::string& error);

} // namespace tavik
