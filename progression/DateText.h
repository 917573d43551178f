#pragma once

#include "platform/WallClock.h"

#include <optional>
#include <string>
#include <string_view>

// The two text forms in which the progression stores UTC times.
namespace tavik::datetext {

// "Tuesday, 17 December 2024 16:05:03": English weekday and month names, 24-hour clock.
std::string FormatFullDateTime(UtcTime time);
// Reads the form above back; none when the text is not in that form (or names the wrong weekday).
std::optional<UtcTime> ParseFullDateTime(std::string_view text);

// "12/17/2024 16:05:03": month/day/year and a 24-hour clock.
std::string FormatGeneralDateTime(UtcTime time);
std::optional<UtcTime> ParseGeneralDateTime(std::string_view text);

} // namespace tavik::datetext
