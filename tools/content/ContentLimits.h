#pragma once

#include <array>
#include <string_view>

namespace tavik::contenttool {

// Limits of the game that content must keep.

// The level screen shows 3 to 10 entries per round kind.
inline constexpr int MIN_ROUNDS_PER_LEVEL = 3;
inline constexpr int MAX_ROUNDS_PER_LEVEL = 10;
// The round screen's bonus bar has three slots.
inline constexpr std::size_t MAX_BONUS_SLOTS = 3;
// The on-screen keyboard holds at most this many characters.
inline constexpr std::size_t KEYBOARD_MAX_CHARACTERS = 18;
// The characters of the on-screen keyboard's keys: an answer holding any other cannot be typed.
inline constexpr std::array<std::string_view, 39> KEYBOARD_KEYS = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "É", "È", "Ê", "Ë", "À", "Â", "Ç", "Î", "Ï", "Ô", "Û", "Ù", "Œ"};
// Decoy rings carry one of these letters that the answer does not hold (X is not among them).
inline constexpr std::string_view DECOY_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWYZ";

inline constexpr std::string_view VARIANT_NORMAL = "NORMAL";
inline constexpr std::string_view VARIANT_EMPTY_RINGS = "EMPTY_RINGS";
inline constexpr std::string_view VARIANT_MORE_RINGS = "MORE_RINGS";

inline constexpr std::string_view BONUS_RING = "BonusRing";
inline constexpr std::string_view BONUS_TIME = "BonusTime";
inline constexpr std::string_view BONUS_REFILL = "RefillGauge";
inline constexpr std::string_view BONUS_LETTER = "BonusLetter";
inline constexpr std::string_view BONUS_CLUE = "BonusClue";
inline constexpr std::string_view BONUS_SYLLAB = "BonusSyllab";
inline constexpr std::array<std::string_view, 6> BONUS_NAMES = {
    BONUS_RING, BONUS_TIME, BONUS_REFILL, BONUS_LETTER, BONUS_CLUE, BONUS_SYLLAB};

// Reward step names the game grants; an empty name gives nothing on purpose.
inline constexpr std::array<std::string_view, 4> REWARD_NAMES = {"2key", "1key", "1life", "bonus"};

// The tutorial's step scripts are written for this many rounds.
inline constexpr std::size_t TUTORIAL_QUIZ_ROUNDS = 6;
inline constexpr std::size_t TUTORIAL_CLUE_ROUNDS = 5;

} // namespace tavik::contenttool
