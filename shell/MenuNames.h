#pragma once

namespace tavik {

// The names screens are registered and switched to under, and the overlay names they carry.
namespace menus {
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* CHOSE_LEVEL_MENU = "ChoseLevelMenu";
inline constexpr const char* RULES_MENU = "RulesMenu";
inline constexpr const char* GAMEPLAY_MENU = "GameplayMenu";
inline constexpr const char* MQ_END_MENU = "MQEndMenu";
inline constexpr const char* MI_END_MENU = "MIEndMenu";
inline constexpr const char* MS_END_MENU = "MSEndMenu";
inline constexpr const char* INFO_MENU = "InfoMenu";
inline constexpr const char* CADEAU_WIN_MENU = "CadeauWinMenu";
inline constexpr const char* CADEAU_WIN_MENU_INDICE = "CadeauWinMenuIndice";
// Overlay only: never switched to.
inline constexpr const char* FTUE_OVERLAY_MENU = "FTUEOverlayMenu";
} // namespace menus

// The keys of the parameter table screens hand each other.
namespace params {
inline constexpr const char* NEED_TO_REBUILD_RING = "needToRebuilbRing";
inline constexpr const char* UPDATE = "update";
inline constexpr const char* INDEX = "index";
inline constexpr const char* ROUND_TYPE = "roundType";
inline constexpr const char* HAS_WIN = "HasWin";
inline constexpr const char* POINTS = "Points";
inline constexpr const char* LOSE_REASON = "LoseReason";
inline constexpr const char* FROM_LEVELS = "FromLevels";
inline constexpr const char* STILL_IN_TUTO = "stillInTuto";
inline constexpr const char* MS_MENU = "MSMenu";
inline constexpr const char* CADEAU_NAME = "CadeauName";
inline constexpr const char* END = "end";
inline constexpr const char* OVERLAY_NAME = "OverlayName";
} // namespace params

} // namespace tavik
