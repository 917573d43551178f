#pragma once

#include "presentation/SoundID.h"

namespace tavik::shellsounds {

// The sounds of the shell's own buttons and popups, from the game's sound bank.
inline constexpr SoundID BUTTON_TAP = SoundID::OS_02_BUTTON_FADE;
inline constexpr SoundID POPUP_OPEN = SoundID::OS_08_POP_HINT;
inline constexpr SoundID POPUP_CLOSE = SoundID::OS_03_CANCEL_CLUE;
// A screen sliding up over the main menu.
inline constexpr SoundID SCREEN_UP = SoundID::OS_18_WOOSH_TO_PREGAME;

} // namespace tavik::shellsounds
