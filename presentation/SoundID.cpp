/*
 * Converts sound identifiers to their names and back through one constant table in which an
 * entry's position is the identifier's numeric value.
 */
#include "presentation/SoundID.h"

namespace tavik {

namespace {

// The order must match the enum values, not the prefixes: OS_19_WOOSH_TO_GAMEPLAY comes after
// SM_08 because its value is 30. Too many entries fail to compile, but a missing one only leaves
// an empty name at the end and shifts those after the gap.
constexpr std::array<std::string_view, SOUND_ID_COUNT> NAMES = {
    "MUSIC_01_CLUE_THEME",
    "MUSIC_02_MAP_THEME",
    "MUSIC_03_QUIZZ_THEME",
    "MUSIC_04_RESUME_CLUE",
    "OS_01_BONUS_USE",
    "OS_02_BUTTON_FADE",
    "OS_03_CANCEL_CLUE",
    "OS_04_CLUE_RING_TAP",
    "OS_05_KEYBOARD_OPEN",
    "OS_06_KEYBOARD_SUBMIT",
    "OS_07_KEYBOARD_TAP",
    "OS_08_POP_HINT",
    "OS_09_ARROW_REVEAL",
    "OS_10_ROUND_SELECT",
    "OS_11_RINGS_MOVEMENT",
    "OS_12_SECRET_WORD_BUTTON_REVEAL",
    "OS_13_CLOSE_ROUE_PANEL_PART",
    "OS_14_CLOSE_ROUE_RING_PART",
    "OS_15_OPEN_ROUE_PANEL_PART",
    "OS_16_OPEN_ROUE_RING_PART",
    "OS_17_WOOSH_TO_ENDGAME",
    "OS_18_WOOSH_TO_PREGAME",
    "SM_01_BEGIN_CLUE_WORD",
    "SM_02_BEGIN_GAUGE",
    "SM_03_LOOSE_SCREEN",
    "SM_04_OPEN_LEVEL",
    "SM_05_OPEN_LEVEL_ALREADY_LOADED",
    "SM_06_RING_POP",
    "SM_07_WIN_SCREEN",
    "SM_08_WOOSH_THEN_GAMEPLAY",
    "OS_19_WOOSH_TO_GAMEPLAY",
    "OS_20_FULL_ROUE_LOOSE",
    "OS_21_FULL_ROUE_WIN",
    "SM_09_GIFT_ENDGAME",
    "OS_22_WOOSH_TO_ROUNDS",
    "OS_23_LEVEL_SELECT",
};

constexpr std::array<SoundID, SOUND_ID_COUNT> MakeAll() {
    std::array<SoundID, SOUND_ID_COUNT> all{};
    for (int i = 0; i < SOUND_ID_COUNT; ++i) {
        // The cast relies on the values running from 0 to SOUND_ID_COUNT - 1 without gaps.
        all[i] = static_cast<SoundID>(i);
    }
    return all;
}

} // namespace

std::string_view SoundIDName(SoundID id) {
    const auto index = static_cast<int>(id);
    // A value cast from an integer outside the enum gives an empty view instead of reading past
    // the table.
    return index >= 0 && index < SOUND_ID_COUNT ? NAMES[index] : std::string_view{};
}

std::optional<SoundID> SoundIDFromName(std::string_view name) {
    for (int i = 0; i < SOUND_ID_COUNT; ++i) {
        if (NAMES[i] == name) {
            return static_cast<SoundID>(i);
        }
    }
    return std::nullopt;
}

const std::array<SoundID, SOUND_ID_COUNT>& AllSoundIDs() {
    static constexpr auto ALL = MakeAll();
    return ALL;
}

} // namespace tavik
