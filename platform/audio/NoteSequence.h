#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// One note of a track, in beats from the track's start; frequency in Hz.
struct NoteEvent {
    double beat = 0;
    double beats = 1;
    double frequency = 0;
};

// A track's notes laid out in time.
struct NoteSequence {
    std::vector<NoteEvent> notes;
    double lengthInBeats = 0;
};

// Parses "C4:1 E4:0.5 r:0.5 C4+G4:2" (scientific pitch names with optional # or b, chords joined
// by +, "r" for a rest). On bad input returns nothing and sets `error` to the faulty token.
std::optional<NoteSequence> ParseNoteSequence(const std::string& text, std::string& error);

// The frequency of a pitch name ("A4" = 440 Hz, "C#5", "Bb3"), or nothing when it is not one.
std::optional<double> PitchFrequency(const std::string& name);

} // namespace tavik
