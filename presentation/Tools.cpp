/*
 * Small stateless helpers for colours, random letters and Unix time.
 */
#include "presentation/Tools.h"

#include "platform/HexDigit.h"
#include "progression/UserId.h"

namespace tavik {

Color Tools::HexToColor(std::string_view hexa) {
    std::string digits;
    for (char c : hexa) {
        if (c != '#') {
            digits += c;
        }
    }
    if (digits.size() == 3) {
        // Doubles each short digit, so "#F80" becomes "FF8800", or 1, 136/255 and 0. Three
        // characters that are not hex digits are doubled too and rejected in the loop below.
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() != 6) {
        return Color::Black();
    }
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigitValue(digits[static_cast<std::size_t>(2 * i)]);
        const int low = HexDigitValue(digits[static_cast<std::size_t>(2 * i + 1)]);
        if (high < 0 || low < 0) {
            return Color::Black();
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

Color Tools::ChangeColorBrightness(Color color, float correctionFactor) {
    auto change = [correctionFactor](float channel) {
        // A channel of 0.8 becomes 0.4 with a factor of -0.5 and 0.9 with 0.5. Nothing is clamped:
        // channels within 0 to 1 stay there only for factors from -1 to 1.
        return correctionFactor < 0 ? channel * (1 + correctionFactor)
                                    : channel + (1 - channel) * correctionFactor;
    };
    return {change(color.r), change(color.g), change(color.b), color.a};
}

std::string Tools::GenerateRandomString(int stringLength) {
    return UserId::RandomLetters(stringLength);
}

std::int64_t Tools::timestamp(std::chrono::system_clock::time_point date) {
    // The cast truncates toward zero, so a time half a second before 1970 gives 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace tavik
