/*
 * Reads JSON text into a recipe, checking the values as it goes so that synthesis can divide by
 * the tempo and sweep frequencies without checking again. ParseSoundRecipe reads the root fields,
 * then passes each list entry to LayerOf or TrackOf, which share the small field readers. A reader
 * that meets bad input throws a RecipeError, and the first one ends the parse: a recipe is
 * returned whole or not at all. Absent optional fields keep the defaults of the recipe structs,
 * and unknown fields are ignored.
 */
#include "platform/audio/SoundRecipe.h"

#include "platform/audio/NoteSequence.h"

#include <nlohmann/json.hpp>

namespace tavik {

namespace {

using nlohmann::json;

// Thrown inside the parser only, turned into the error line at its edge.
struct RecipeError {
    std::string message;
};

// Only an absent key gives the fallback; a key with the wrong type, null included, is an error.
// The where text is a path ending in a dot, such as "layers[2].", so the message reads
// "layers[2].volume is not a number". At the root it is empty.
double Number(const json& object, const char* key, double fallback, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        throw RecipeError{where + key + " is not a number"};
    }
    return found->get<double>();
}

double NonNegative(const json& object, const char* key, double fallback, const std::string& where) {
    const double value = Number(object, key, fallback, where);
    if (value < 0) {
        throw RecipeError{where + key + " is negative"};
    }
    return value;
}

// A wave that is present but not text ends in the same error as an unknown name. Names are matched
// exactly, so "Sine" is refused.
Waveform WaveOf(const json& object, Waveform fallback, const std::string& where) {
    const auto found = object.find("wave");
    if (found == object.end()) {
        return fallback;
    }
    const std::string name = found->is_string() ? found->get<std::string>() : "";
    if (name == "sine") {
        return Waveform::Sine;
    }
    if (name == "square") {
        return Waveform::Square;
    }
    if (name == "triangle") {
        return Waveform::Triangle;
    }
    if (name == "noise") {
        return Waveform::Noise;
    }
    throw RecipeError{where + "wave must be sine, square, triangle or noise"};
}

Envelope EnvelopeOf(const json& object, const std::string& where) {
    Envelope envelope;
    envelope.attack = NonNegative(object, "attack", envelope.attack, where);
    envelope.decay = NonNegative(object, "decay", envelope.decay, where);
    envelope.sustain = NonNegative(object, "sustain", envelope.sustain, where);
    envelope.release = NonNegative(object, "release", envelope.release, where);
    // Sustain is a share of the full level, so the range 0 to 1 keeps the decay from rising above
    // the attack's peak.
    if (envelope.sustain > 1) {
        throw RecipeError{where + "sustain is above 1"};
    }
    return envelope;
}

// Needs an index inside the list and a where text that ends in a dot. The dot is cut off for the
// message: "layers[2]." becomes "layers[2] is not an object".
const json& ObjectAt(const json& list, std::size_t index, const std::string& where) {
    if (!list[index].is_object()) {
        throw RecipeError{where.substr(0, where.size() - 1) + " is not an object"};
    }
    return list[index];
}

// Null means the key is absent, which is allowed. Otherwise the pointer leads into root and is
// valid only while root lives unchanged.
const json* ListOf(const json& root, const char* key) {
    const auto found = root.find(key);
    if (found == root.end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        throw RecipeError{std::string(key) + " is not a list"};
    }
    return &*found;
}

Layer LayerOf(const json& object, const std::string& where) {
    Layer layer;
    layer.wave = WaveOf(object, layer.wave, where);
    layer.start = NonNegative(object, "start", layer.start, where);
    layer.duration = NonNegative(object, "duration", layer.duration, where);
    layer.from = NonNegative(object, "from", layer.from, where);
    // The fallback is the start frequency just read, not the struct's default, so a layer with
    // only "from": 220 holds 220 Hz. This is why from must be read first; cutoffTo follows
    // cutoffFrom in the same way.
    layer.to = NonNegative(object, "to", layer.from, where);
    layer.volume = NonNegative(object, "volume", layer.volume, where);
    layer.vibratoRate = NonNegative(object, "vibratoRate", 0, where);
    layer.vibratoDepth = NonNegative(object, "vibratoDepth", 0, where);
    layer.cutoffFrom = NonNegative(object, "cutoffFrom", 0, where);
    layer.cutoffTo = NonNegative(object, "cutoffTo", layer.cutoffFrom, where);
    layer.envelope = EnvelopeOf(object, where);
    if (const auto sweep = object.find("sweep"); sweep != object.end()) {
        // A value that is not text equals neither word, so it is refused here too.
        if (*sweep != "exp" && *sweep != "linear") {
            throw RecipeError{where + "sweep must be exp or linear"};
        }
        layer.exponentialSweep = *sweep == "exp";
    }
    // An exponential sweep multiplies by powers of to / from, which has no meaning at 0. Since exp
    // is the default, a tone starting at 0 Hz must say "linear". Noise is exempt because its
    // samples do not depend on the frequency.
    if (layer.exponentialSweep && layer.wave != Waveform::Noise &&
        (layer.from <= 0 || layer.to <= 0)) {
        throw RecipeError{where + "an exp sweep needs frequencies above 0"};
    }
    return layer;
}

Track TrackOf(const json& object, const std::string& where) {
    Track track;
    track.wave = WaveOf(object, track.wave, where);
    track.volume = NonNegative(object, "volume", track.volume, where);
    track.vibratoRate = NonNegative(object, "vibratoRate", 0, where);
    track.vibratoDepth = NonNegative(object, "vibratoDepth", 0, where);
    track.envelope = EnvelopeOf(object, where);
    const auto notes = object.find("notes");
    if (notes == object.end() || !notes->is_string()) {
        throw RecipeError{where + "notes is missing or not a text"};
    }
    track.notes = notes->get<std::string>();
    std::string noteError;
    // Parsed here only to check it: the result is dropped and the text is kept, and the
    // synthesizer parses it again. An error in the notes is thus reported with the track it
    // belongs to.
    if (!ParseNoteSequence(track.notes, noteError)) {
        throw RecipeError{where + "notes: " + noteError};
    }
    return track;
}

} // namespace

std::optional<SoundRecipe> ParseSoundRecipe(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // reports like any root that is not an object.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        SoundRecipe recipe;
        recipe.volume = NonNegative(root, "volume", recipe.volume, "");
        recipe.tempo = Number(root, "tempo", recipe.tempo, "");
        // Zero is refused as well as negative values, because the length of a beat is 60 / tempo.
        if (recipe.tempo <= 0) {
            throw RecipeError{"tempo must be above 0"};
        }
        if (const auto loop = root.find("loop"); loop != root.end()) {
            if (!loop->is_boolean()) {
                throw RecipeError{"loop is not true or false"};
            }
            recipe.loop = loop->get<bool>();
        }
        if (const auto echo = root.find("echo"); echo != root.end()) {
            if (!echo->is_object()) {
                throw RecipeError{"echo is not an object"};
            }
            recipe.echo.delay = NonNegative(*echo, "delay", 0, "echo.");
            recipe.echo.feedback = NonNegative(*echo, "feedback", 0, "echo.");
            recipe.echo.mix = NonNegative(*echo, "mix", 0, "echo.");
            // Each repeat is feedback times the one before. At 1 or more the echo would never
            // fade.
            if (recipe.echo.feedback >= 1) {
                throw RecipeError{"echo.feedback must stay below 1"};
            }
        }
        if (const json* layers = ListOf(root, "layers")) {
            for (std::size_t i = 0; i < layers->size(); ++i) {
                const std::string where = "layers[" + std::to_string(i) + "].";
                recipe.layers.push_back(LayerOf(ObjectAt(*layers, i, where), where));
            }
        }
        if (const json* tracks = ListOf(root, "tracks")) {
            for (std::size_t i = 0; i < tracks->size(); ++i) {
                const std::string where = "tracks[" + std::to_string(i) + "].";
                recipe.tracks.push_back(TrackOf(ObjectAt(*tracks, i, where), where));
            }
        }
        // Either list is enough alone; a list that is present but empty counts the same as an
        // absent one.
        if (recipe.layers.empty() && recipe.tracks.empty()) {
            throw RecipeError{"no layers and no tracks"};
        }
        return recipe;
    } catch (const RecipeError& failure) {
        error = failure.message;
        return std::nullopt;
    }
}

} // namespace tavik
