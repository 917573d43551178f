/*
 * Writes UTC times as fixed-layout English text and reads them back strictly. Both parsers drive a
 * Reader across the text field by field without testing each step: a mismatch marks the reader as
 * failed, and the verdict is taken once, in EndWithTimeOfDay, which both forms share for their
 * last part. The name tables serve both directions, so a change in one changes what is written and
 * what can be read.
 */
#include "progression/DateText.h"

#include "platform/CalendarTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace tavik::datetext {
namespace {

using namespace std::chrono;

// The order matters: Sunday is 0, as in the C encoding of weekdays that ParseFullDateTime compares
// with.
constexpr std::array<std::string_view, 7> WEEKDAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
// Positions start at 0 while calendar months start at 1, so formatting subtracts 1 and parsing
// adds 1.
constexpr std::array<std::string_view, 12> MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Reads text from the front of a string, one field at a time; any mismatch spoils the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    void Literal(std::string_view expected) {
        // On a text that is too short, substr gives a shorter piece, which fails the comparison
        // instead of throwing.
        if (rest.substr(0, expected.size()) != expected) {
            ok = false;
        }
        Skip(expected.size());
    }

    // Exactly `digits` decimal digits.
    int Number(std::size_t digits) {
        const auto field = rest.substr(0, digits);
        int value = 0;
        // The digits are checked first because from_chars alone would accept a minus sign or stop
        // quietly at the first other character. A refused field gives 0.
        if (field.size() != digits ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            ok = false;
        } else {
            std::from_chars(field.data(), field.data() + field.size(), value);
        }
        Skip(digits);
        return value;
    }

    // The position of the name that the text starts with, or -1.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        // No name in either table is the beginning of another, so the first match is the only
        // possible one.
        for (std::size_t i = 0; i < N; ++i) {
            if (rest.substr(0, names[i].size()) == names[i]) {
                Skip(names[i].size());
                return static_cast<int>(i);
            }
        }
        ok = false;
        return -1;
    }

    bool Done() const { return ok && rest.empty(); }

private:
    // The count is capped because remove_prefix past the end of a view is undefined behaviour.
    void Skip(std::size_t count) { rest.remove_prefix(std::min(count, rest.size())); }

    std::string_view rest;
    bool ok = true;
};

// Both forms end with the time of day, " 16:05:03": reads it and gives the time when the whole
// text has been read and names a real date and time.
std::optional<UtcTime> EndWithTimeOfDay(Reader& reader, int yearValue, int monthValue,
                                        int dayValue) {
    reader.Literal(" ");
    const int hours = reader.Number(2);
    reader.Literal(":");
    const int minutes = reader.Number(2);
    reader.Literal(":");
    const int secondsValue = reader.Number(2);
    // Text left over after the seconds fails here too, and so does any mismatch earlier in the
    // text.
    if (!reader.Done()) {
        return std::nullopt;
    }
    const year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                              day{static_cast<unsigned>(dayValue)}};
    // The date check refuses days such as 30 February. No lower bounds are needed for the time,
    // since Number accepts digits only and cannot give a negative value.
    if (!date.ok() || hours > 23 || minutes > 59 || secondsValue > 59) {
        return std::nullopt;
    }
    return UtcTime{sys_days{date}} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
           std::chrono::seconds{secondsValue};
}

} // namespace

std::string FormatFullDateTime(UtcTime time) {
    const auto utc = CalendarTime::Of(time);
    char buffer[96];
    // Passing data() to %s works because the table entries view whole string literals, which end
    // with a null character.
    std::snprintf(buffer, sizeof buffer, "%s, %02u %s %04d %02d:%02d:%02d",
                  WEEKDAYS[utc.weekday].data(), utc.day, MONTHS[utc.month - 1].data(), utc.year,
                  utc.hours, utc.minutes, utc.seconds);
    return buffer;
}

std::optional<UtcTime> ParseFullDateTime(std::string_view text) {
    Reader reader(text);
    const int dayOfWeek = reader.Name(WEEKDAYS);
    reader.Literal(", ");
    const int dayValue = reader.Number(2);
    reader.Literal(" ");
    const int monthIndex = reader.Name(MONTHS);
    reader.Literal(" ");
    const int yearValue = reader.Number(4);
    const auto time = EndWithTimeOfDay(reader, yearValue, monthIndex + 1, dayValue);
    // The weekday is worked out again from the date: 17 December 2024 gives 2, so only "Tuesday",
    // at position 2, is accepted.
    if (!time || weekday{floor<days>(*time)}.c_encoding() != static_cast<unsigned>(dayOfWeek)) {
        return std::nullopt;
    }
    return time;
}

std::string FormatGeneralDateTime(UtcTime time) {
    const auto utc = CalendarTime::Of(time);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", utc.month, utc.day,
                  utc.year, utc.hours, utc.minutes, utc.seconds);
    return buffer;
}

std::optional<UtcTime> ParseGeneralDateTime(std::string_view text) {
    Reader reader(text);
    const int monthValue = reader.Number(2);
    reader.Literal("/");
    const int dayValue = reader.Number(2);
    reader.Literal("/");
    const int yearValue = reader.Number(4);
    return EndWithTimeOfDay(reader, yearValue, monthValue, dayValue);
}

} // namespace tavik::datetext
