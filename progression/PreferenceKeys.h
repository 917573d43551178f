#pragma once

// Every key the game keeps in the player's preference store.
namespace tavik::prefs {

inline constexpr const char* REMAINING_LIFE = "RemainingLife";
inline constexpr const char* REMAINING_KEY = "RemainingKey";
inline constexpr const char* LAST_SAVED_DATE = "LastSavedDate";
inline constexpr const char* BONUS_REMAINING = "BonusRemaining";
inline constexpr const char* HAS_ENDED_TUTO = "HasEndedTuto";
inline constexpr const char* HAS_ENDED_TUTO_ONCE = "HasEndedTutoOnce";
inline constexpr const char* STILL_TUTO = "StillTuto";
inline constexpr const char* PLAYER_PROGRESSION_SAVE = "PlayerProgressionSave";
// A stored progression text that cannot be read is kept under "PlayerProgressionSave.broken.1"
// and the following numbers (BrokenCopies). Earlier versions kept one copy under
// "PlayerProgressionSave.broken", which is left as it is.
inline constexpr const char* SAVE_VERSION = "saveVersion";
inline constexpr const char* PLAYER_FTUE_PROGRESSION_SAVE = "PlayerFTUEProgressionSave";
// 0 (or absent) while the sound is on.
inline constexpr const char* SOUND_STATE = "SoundState";
// Runs started: 1 after the first, one more for each run once the tutorial is over.
inline constexpr const char* NB_LOGIN = "NbLogin";

} // namespace tavik::prefs
