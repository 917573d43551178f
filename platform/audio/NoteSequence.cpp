/*
 * Parses a small text notation for tunes into notes with a start, a length and a frequency. Tokens
 * are split on white space, each holding pitches joined by "+" or the rest "r", then a colon and a
 * length in beats. The running length of the sequence serves as the start of the next token's
 * notes.
 */
#include "platform/audio/NoteSequence.h"

#include <cmath>
#include <sstream>

namespace tavik {

namespace {

std::optional<int> SemitoneOfLetter(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return std::nullopt;
    }
}

std::optional<double> ParseBeats(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The whole text must be a number, so "1x" is refused; writing the test as !(value > 0) also
    // refuses NaN.
    if (used != text.size() || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> PitchFrequency(const std::string& name) {
    if (name.size() < 2) {
        return std::nullopt;
    }
    const auto letter = SemitoneOfLetter(name[0]);
    if (!letter) {
        return std::nullopt;
    }
    int semitone = *letter;
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        // Cb goes to -1, which falls into the octave below: Cb4 is 12 * 5 - 1 = 59, the same as
        // B3.
        --semitone;
        ++at;
    }
    // Exactly one digit must remain. The length is tested first, so "C#" is refused before
    // name[at] is read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return std::nullopt;
    }
    const int octave = name[at] - '0';
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; C4 gives 60, about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Text without tokens gives an empty sequence of length 0; error is written only on failure.
std::optional<NoteSequence> ParseNoteSequence(const std::string& text, std::string& error) {
    NoteSequence sequence;
    std::istringstream words(text);
    std::string token;
    while (words >> token) {
        const auto colon = token.find(':');
        const auto beats =
            colon == std::string::npos ? std::nullopt : ParseBeats(token.substr(colon + 1));
        if (!beats) {
            error = "bad note length in \"" + token + "\"";
            return std::nullopt;
        }
        const std::string pitches = token.substr(0, colon);
        if (pitches != "r") {
            std::size_t begin = 0;
            // The <= lets an empty last piece through to be refused, as in "C4+:1"; after a good
            // last pitch begin is size + 1 and the loop ends.
            while (begin <= pitches.size()) {
                auto end = pitches.find('+', begin);
                if (end == std::string::npos) {
                    end = pitches.size();
                }
                const auto frequency = PitchFrequency(pitches.substr(begin, end - begin));
                if (!frequency) {
                    error = "bad pitch in \"" + token + "\"";
                    return std::nullopt;
                }
                sequence.notes.push_back({sequence.lengthInBeats, *beats, *frequency});
                begin = end + 1;
            }
        }
        // Added once per token, so chord notes start together and rests take time: "C4+E4:2 r:1
        // G4:1" starts at 0, 0 and 3 and lasts 4 beats.
        sequence.lengthInBeats += *beats;
    }
    return sequence;
}

} // namespace tavik
