#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavik {

// Every sound the game plays. The bank's clips carry these names exactly.
enum class SoundID {
    MUSIC_01_CLUE_THEME = 0,
    MUSIC_02_MAP_THEME = 1,
    MUSIC_03_QUIZZ_THEME = 2,
    MUSIC_04_RESUME_CLUE = 3,
    OS_01_BONUS_USE = 4,
    OS_02_BUTTON_FADE = 5,
    OS_03_CANCEL_CLUE = 6,
    OS_04_CLUE_RING_TAP = 7,
    OS_05_KEYBOARD_OPEN = 8,
    OS_06_KEYBOARD_SUBMIT = 9,
    OS_07_KEYBOARD_TAP = 10,
    OS_08_POP_HINT = 11,
    OS_09_ARROW_REVEAL = 12,
    OS_10_ROUND_SELECT = 13,
    OS_11_RINGS_MOVEMENT = 14,
    OS_12_SECRET_WORD_BUTTON_REVEAL = 15,
    OS_13_CLOSE_ROUE_PANEL_PART = 16,
    OS_14_CLOSE_ROUE_RING_PART = 17,
    OS_15_OPEN_ROUE_PANEL_PART = 18,
    OS_16_OPEN_ROUE_RING_PART = 19,
    OS_17_WOOSH_TO_ENDGAME = 20,
    OS_18_WOOSH_TO_PREGAME = 21,
    SM_01_BEGIN_CLUE_WORD = 22,
    SM_02_BEGIN_GAUGE = 23,
    SM_03_LOOSE_SCREEN = 24,
    SM_04_OPEN_LEVEL = 25,
    SM_05_OPEN_LEVEL_ALREADY_LOADED = 26,
    SM_06_RING_POP = 27,
    SM_07_WIN_SCREEN = 28,
    SM_08_WOOSH_THEN_GAMEPLAY = 29,
    OS_19_WOOSH_TO_GAMEPLAY = 30,
    OS_20_FULL_ROUE_LOOSE = 31,
    OS_21_FULL_ROUE_WIN = 32,
    SM_09_GIFT_ENDGAME = 33,
    OS_22_WOOSH_TO_ROUNDS = 34,
    OS_23_LEVEL_SELECT = 35,
};

inline constexpr int SOUND_ID_COUNT = 36;

// The member's name ("OS_07_KEYBOARD_TAP"), which is also its clip's name.
std::string_view SoundIDName(SoundID id);
// The member of that exact name, if any.
std::optional<SoundID> SoundIDFromName(std::string_view name);
// Every member in value order.
const std::array<SoundID, SOUND_ID_COUNT>& AllSoundIDs();

} // namespace tavik
