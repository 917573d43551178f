#pragma once

#include <cstddef>
#include <cstdint>

namespace tavik {

// The game's two typefaces: a rounded display face for titles, buttons, syllables and counters,
// and a plainer text face for what is read at length (questions, tips, messages).
enum class FontRole : std::uint8_t { Display, Text };
enum class FontWeight : std::uint8_t { Regular, Bold };

// Which face and weight a label's text is drawn in; the backend maps it to a font file.
struct FontFace {
    FontRole role = FontRole::Display;
    FontWeight weight = FontWeight::Regular;

    bool operator==(const FontFace&) const = default;

    // 0 .. FONT_FACE_COUNT - 1, for tables of one entry per face.
    constexpr std::size_t Index() const {
        return static_cast<std::size_t>(role) * 2 + static_cast<std::size_t>(weight);
    }
};

inline constexpr std::size_t FONT_FACE_COUNT = 4;

inline constexpr FontFace DISPLAY_FACE{FontRole::Display, FontWeight::Regular};
inline constexpr FontFace DISPLAY_BOLD_FACE{FontRole::Display, FontWeight::Bold};
inline constexpr FontFace TEXT_FACE{FontRole::Text, FontWeight::Regular};
inline constexpr FontFace TEXT_BOLD_FACE{FontRole::Text, FontWeight::Bold};

} // namespace tavik
