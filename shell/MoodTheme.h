#pragma once

namespace tavik {

// The mood of the mascot's animation behind a popup.
enum class MoodTheme { JOYEUX = 0, NEUTRE = 1, TRISTE = 2 };

} // namespace tavik
