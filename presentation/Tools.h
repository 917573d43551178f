#pragma once

#include "platform/WallClock.h"
#include "platform/engine/Color.h"
#include "progression/UserId.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavik {

// Small helpers shared by several screens and services.
class Tools {
public:
    static constexpr std::string_view AllowedChars = UserId::LETTERS;

    // "#RRGGBB" or "#RGB" (every "#" is ignored); opaque black for any other text.
    static Color HexToColor(std::string_view hexa);
    // Darker by that share below 0 (each channel times 1 + factor), lighter above (each channel
    // moves that share of the way to 1). Alpha is kept.
    static Color ChangeColorBrightness(Color color, float correctionFactor);

    // stringLength letters, each drawn uniformly from AllowedChars.
    static std::string GenerateRandomString(int stringLength);

    // Whole seconds from 1 January 1970 00:00:00 to date; a fraction of a second is dropped.
    static std::int64_t timestamp(std::chrono::system_clock::time_point date);
};

} // namespace tavik
