/*
 * Turns a script's text into a list of commands, and ISO times into time points and back. Each
 * line's first word is looked up in a table that gives the command's kind and the shape of its
 * arguments; the shape picks the readers, which share one position in the line and move it
 * forward. A reader that meets bad input throws, and the script parser turns that into one message
 * with the line number. The whole script is read before its commands are handed over, so a mistake
 * on the last line is found before the first command runs.
 */
#include "platform/headless/ScriptCommand.h"

#include "platform/headless/JsonPath.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace tavik {

namespace {

using Kind = ScriptCommand::Kind;

// What each command takes after its name.
enum class Shape {
    Nothing,
    Word,         // one word (or quoted)
    Rest,         // the rest of the line
    WordThenRest, // a word, then the rest of the line
    WordThenRaw,  // a word, then the rest of the line as written (quotes kept)
    KeyPlaceJson, // a preference key, a JSON path, then a JSON value (the rest of the line)
    WordThenInt,
    Seconds,
    Count,
    Time,
    OptionalWord,
};

struct Grammar {
    Kind kind;
    Shape shape;
};

// Built on the first call and kept. A new command with a known shape needs only a kind and an
// entry here; a new shape also needs a case in ParseLine.
const std::map<std::string, Grammar>& Commands() {
    static const std::map<std::string, Grammar> commands = {
        {"tap", {Kind::Tap, Shape::Word}},
        {"scroll", {Kind::Scroll, Shape::WordThenInt}},
        {"type", {Kind::Type, Shape::Rest}},
        {"key", {Kind::Key, Shape::Word}},
        {"wait", {Kind::Wait, Shape::Seconds}},
        {"frames", {Kind::Frames, Shape::Count}},
        {"expect-text", {Kind::ExpectText, Shape::WordThenRest}},
        {"expect-visible", {Kind::ExpectVisible, Shape::Word}},
        {"expect-hidden", {Kind::ExpectHidden, Shape::Word}},
        {"expect-screen", {Kind::ExpectScreen, Shape::Word}},
        {"wait-screen", {Kind::WaitScreen, Shape::Word}},
        {"screenshot", {Kind::Screenshot, Shape::Word}},
        {"clock-set", {Kind::ClockSet, Shape::Time}},
        {"clock-advance", {Kind::ClockAdvance, Shape::Seconds}},
        {"pause", {Kind::Pause, Shape::Nothing}},
        {"resume", {Kind::Resume, Shape::Nothing}},
        {"restart", {Kind::Restart, Shape::Nothing}},
        {"pref", {Kind::Pref, Shape::Word}},
        {"pref-int", {Kind::PrefInt, Shape::WordThenInt}},
        {"pref-text", {Kind::PrefText, Shape::WordThenRest}},
        {"pref-delete", {Kind::PrefDelete, Shape::Word}},
        {"pref-json", {Kind::PrefJson, Shape::KeyPlaceJson}},
        {"expect-pref", {Kind::ExpectPref, Shape::WordThenRaw}},
        {"expect-pref-json", {Kind::ExpectPrefJson, Shape::KeyPlaceJson}},
        {"seed", {Kind::Seed, Shape::Count}},
        {"stop", {Kind::Stop, Shape::Nothing}},
        {"start", {Kind::Start, Shape::Nothing}},
        {"dump", {Kind::Dump, Shape::OptionalWord}},
        {"ads", {Kind::Ads, Shape::Rest}},
        {"sound", {Kind::Sound, Shape::Nothing}},
        {"expect-sound", {Kind::ExpectSound, Shape::Word}},
        {"quit", {Kind::Quit, Shape::Nothing}},
    };
    return commands;
}

// Thrown by the readers below and caught in ParseScript, which puts the line number before the
// message. It has no standard base class, so a handler for std::exception would not catch it.
struct Failure {
    std::string message;
};

// The carriage return is in the set so that scripts with Windows line ends read the same.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads a double-quoted text starting at `at` (on the quote), with the escapes \", \\ and \n;
// moves `at` past the closing quote.
std::string Quoted(const std::string& line, std::size_t& at) {
    std::string out;
    // The first step moves past the opening quote.
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return out;
        }
        if (c == '\\' && at + 1 < line.size() && line[at + 1] == 'n') {
            // A line break, written as dumps print it.
            ++at;
            out += '\n';
            continue;
        }
        // Steps onto the escaped character, which is then added below. A backslash before any
        // other character is kept, so \t stays two characters.
        if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) {
            ++at;
        }
        out += line[at];
    }
    throw Failure{"unclosed quote"};
}

void SkipSpaces(const std::string& line, std::size_t& at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
        ++at;
    }
}

// Gives an empty text at the end of the line and for "", so RequiredWord refuses both. Quotes
// count only at the start of the word: a"b is read as it stands.
std::string Word(const std::string& line, std::size_t& at) {
    SkipSpaces(line, at);
    if (at < line.size() && line[at] == '"') {
        return Quoted(line, at);
    }
    const auto end = line.find_first_of(" \t", at);
    std::string word = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? line.size() : end;
    return word;
}

// Quotes are needed only to keep spaces at either end, to write \n, or for an empty text. Without
// them the text runs to the end of the line, quotes inside it included.
std::string Rest(const std::string& line, std::size_t& at) {
    SkipSpaces(line, at);
    if (at < line.size() && line[at] == '"') {
        std::string text = Quoted(line, at);
        SkipSpaces(line, at);
        if (at != line.size()) {
            throw Failure{"text after the closing quote"};
        }
        return text;
    }
    std::string text = line.substr(at);
    at = line.size();
    return text;
}

// Takes the position by value, since nothing is read after it.
void ExpectEnd(const std::string& line, std::size_t at) {
    SkipSpaces(line, at);
    if (at != line.size()) {
        throw Failure{"unexpected \"" + line.substr(at) + "\""};
    }
}

std::string RequiredWord(const std::string& line, std::size_t& at, const char* what) {
    const std::string word = Word(line, at);
    if (word.empty()) {
        throw Failure{std::string("missing ") + what};
    }
    return word;
}

double SecondsOf(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "1.5s", where from_chars would stop after 1.5. It also accepts "inf"
    // and "nan", hence the isfinite test.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0) {
        throw Failure{"\"" + word + "\" is not a number of seconds"};
    }
    return value;
}

// A number too large for long long gives an error code and is refused, not clamped.
long long IntegerOf(const std::string& word, bool allowNegative) {
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || (!allowNegative && value < 0)) {
        throw Failure{"\"" + word + "\" is not a whole number"};
    }
    return value;
}

ScriptCommand ParseLine(const std::string& line) {
    std::size_t at = 0;
    const std::string name = Word(line, at);
    const auto found = Commands().find(name);
    if (found == Commands().end()) {
        throw Failure{"unknown command \"" + name + "\""};
    }
    ScriptCommand command;
    command.kind = found->second.kind;
    switch (found->second.shape) {
    case Shape::Nothing:
        break;
    case Shape::Word:
        command.path = RequiredWord(line, at, "argument");
        // The key's value goes into text, leaving path empty, unlike the other commands of this
        // shape.
        if (command.kind == Kind::Key) {
            command.text = command.path;
            command.path.clear();
        }
        break;
    case Shape::OptionalWord:
        command.path = Word(line, at);
        break;
    case Shape::Rest:
        command.text = Rest(line, at);
        // An empty text is refused even when written as "", while WordThenRest lets it through, so
        // expect-text can ask for an empty label.
        if (command.text.empty()) {
            throw Failure{"missing text"};
        }
        break;
    case Shape::WordThenRest:
        command.path = RequiredWord(line, at, "path or key");
        command.text = Rest(line, at);
        break;
    case Shape::WordThenRaw:
        command.path = RequiredWord(line, at, "key");
        SkipSpaces(line, at);
        // Quotes stay part of the value, so "5" and 5 remain different texts.
        command.text = line.substr(at);
        at = line.size();
        if (command.text.empty()) {
            throw Failure{"missing value"};
        }
        break;
    case Shape::KeyPlaceJson: {
        command.path = RequiredWord(line, at, "key");
        command.place = RequiredWord(line, at, "JSON path");
        // The path is parsed here only to report a bad one early; the command keeps its text.
        if (!JsonPath::Parse(command.place)) {
            throw Failure{"\"" + command.place + "\" is not a JSON path (/name/0/name=value)"};
        }
        SkipSpaces(line, at);
        command.text = line.substr(at);
        at = line.size();
        // An empty remainder is not JSON either, so a missing value fails here too.
        if (nlohmann::ordered_json::parse(command.text, nullptr, false).is_discarded()) {
            throw Failure{"\"" + command.text + "\" is not a JSON value"};
        }
        break;
    }
    case Shape::WordThenInt:
        command.path = RequiredWord(line, at, "key");
        command.count = IntegerOf(RequiredWord(line, at, "number"), true);
        // Read as long long first, so that 2147483648 can be refused instead of wrapping around.
        if (command.count < INT32_MIN || command.count > INT32_MAX) {
            throw Failure{"number out of range"};
        }
        break;
    case Shape::Seconds:
        command.seconds = SecondsOf(RequiredWord(line, at, "seconds"));
        break;
    case Shape::Count:
        command.count = IntegerOf(RequiredWord(line, at, "count"), false);
        break;
    case Shape::Time: {
        const std::string word = RequiredWord(line, at, "time");
        const auto time = ParseIsoUtc(word);
        if (!time) {
            throw Failure{"\"" + word + "\" is not an ISO-8601 UTC time"};
        }
        command.time = *time;
        break;
    }
    }
    // Catches leftovers for every shape: "pause now" fails with unexpected "now". The cases that
    // take the rest of the line have already moved the position to its end.
    ExpectEnd(line, at);
    return command;
}

} // namespace

ParsedScript ParseScript(const std::string& script) {
    ParsedScript parsed;
    std::istringstream lines(script);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank lines and comments are skipped, so that the number matches the line
        // in the script.
        ++number;
        const std::string line = Trim(raw);
        // A "#" starts a comment only as the first character of a trimmed line; further on it
        // belongs to the arguments.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        try {
            ScriptCommand command = ParseLine(line);
            command.line = number;
            command.source = line;
            parsed.commands.push_back(std::move(command));
        } catch (const Failure& failure) {
            // Drops the commands read so far, so that a script with an error never yields a
            // runnable part.
            parsed.commands.clear();
            parsed.error = "line " + std::to_string(number) + ": " + failure.message;
            return parsed;
        }
    }
    return parsed;
}

std::optional<UtcTime> ParseIsoUtc(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The widths are upper limits, so "2024-1-2T03:04:05" also fills six fields; the used count,
    // 19 for the full form, refuses it. It stays 0 when the match stops early.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6 ||
        used != 19) {
        return std::nullopt;
    }
    std::string zone = text.substr(19);
    if (!zone.empty() && zone[0] == '.') {
        const auto digits = zone.find_first_not_of("0123456789", 1);
        if (digits == 1) {
            return std::nullopt;
        }
        // The fraction is dropped, not rounded: ".250Z" leaves "Z".
        zone = digits == std::string::npos ? "" : zone.substr(digits);
    }
    // A time without a zone is taken as UTC; other offsets are refused, not converted.
    if (!zone.empty() && zone != "Z" && zone != "+00:00") {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // Checks the date against the calendar, so February 30 is refused, as is a leap second written
    // as 60.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return UtcTime{std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                   std::chrono::minutes(minute) + std::chrono::seconds(second)};
}

std::string FormatIsoUtc(UtcTime time) {
    // Floor, not truncation, keeps the time of day from going negative before 1970: one second
    // before the epoch is day -1 at 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss clock{time - days};
    char out[96];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return out;
}

} // namespace tavik
