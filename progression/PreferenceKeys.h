#pragma once

// The player's keys in the preference store that the progression and the player resources use.
namespace tavik::prefs {

inline constexpr const char* REMAINING_LIFE = "RemainingLife";
inline constexpr const char* REMAINING_KEY = "RemainingKey";
inline constexpr const char* LAST_SAVED_DATE = "LastSavedDate";
inline constexpr const char* BONUS_REMAINING = "BonusRemaining";
inline constexpr const char* HAS_ENDED_TUTO = "HasEndedTuto";
inline constexpr const char* HAS_ENDED_TUTO_ONCE = "HasEndedTutoOnce";
inline constexpr const char* STILL_TUTO = "StillTuto";
inline constexpr const char* PLAYER_PROGRESSION_SAVE = "PlayerProgressionSave";
// Where a stored progression text that cannot be read is kept, so that it is never lost.
inline constexpr const char* PLAYER_PROGRESSION_SAVE_BROKEN = "PlayerProgressionSave.broken";
inline constexpr const char* SAVE_VERSION = "saveVersion";
inline constexpr const char* PLAYER_FTUE_PROGRESSION_SAVE = "PlayerFTUEProgressionSave";

} // namespace tavik::prefs
