#pragma once

#include "platform/WallClock.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik {

// One line of a driver script, parsed.
struct ScriptCommand {
    enum class Kind {
        Tap,        // tap PATH
        Scroll,     // scroll PATH UNITS
        Type,       // type TEXT
        Key,        // key VALUE
        Wait,       // wait SECONDS
        Frames,     // frames N
        ExpectText, // expect-text PATH TEXT
        ExpectVisible,
        ExpectHidden,
        ExpectScreen, // expect-screen NAME
        WaitScreen,   // wait-screen NAME
        Screenshot,   // screenshot FILE.png
        ClockSet,     // clock-set ISO-8601-UTC
        ClockAdvance, // clock-advance SECONDS
        Pause,
        Resume,
        Restart,
        Pref,           // pref KEY
        PrefInt,        // pref-int KEY N
        PrefText,       // pref-text KEY TEXT
        PrefDelete,     // pref-delete KEY
        PrefJson,       // pref-json KEY JSON-PATH JSON
        ExpectPref,     // expect-pref KEY VALUE
        ExpectPrefJson, // expect-pref-json KEY JSON-PATH JSON
        Seed,           // seed N
        Stop,
        Start,
        Dump,        // dump [PATH]
        Ads,         // ads MODE
        Sound,       // sound
        ExpectSound, // expect-sound heard|silent
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;        // 1-based line in the script
    std::string source;  // the line as written, trimmed
    std::string path;    // node path, screen name, preference key or file
    std::string text;    // text to type or expect, key value, preference text, JSON value
    std::string place;   // JSON path inside a stored preference text
    double seconds = 0;  // wait, clock-advance
    long long count = 0; // frames, pref-int, seed, scroll
    UtcTime time{};      // clock-set
};

// A parsed script, or the first line that could not be parsed.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error; // "line 3: ..." when parsing failed
};

// Parses a script: one command a line, blank lines and lines starting with # skipped. A PATH or
// a single-word argument may be written in double quotes to hold spaces; a trailing TEXT is the
// rest of the line, or a double-quoted text (with \", \\ and \n escapes) to keep edge spaces
// or hold a line break.
ParsedScript ParseScript(const std::string& script);

// Reads "2024-12-17T16:05:03Z" (also "+00:00" or no zone, taken as UTC; fractions of a second
// dropped). Nothing when the text is not such a time.
std::optional<UtcTime> ParseIsoUtc(const std::string& text);

// The inverse: "2024-12-17T16:05:03Z".
std::string FormatIsoUtc(UtcTime time);

} // namespace tavik
