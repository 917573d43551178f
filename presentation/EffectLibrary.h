#pragma once

#include "presentation/FXData.h"

#include <string_view>
#include <vector>

namespace tavik {

// The names of the effects the game launches.
namespace EffectName {
inline constexpr std::string_view COTILLON_TOP_RONDS = "PFX_CotillonTOP_01Ronds_SHOT";
inline constexpr std::string_view COTILLON_TOP_SQUARE = "PFX_CotillonTOP_02Square_SHOT";
inline constexpr std::string_view COTILLON_TOP_TAVIK = "PFX_CotillonTOP_03TAVIK_SHOT";
inline constexpr std::string_view COTILLON_BOTTOM_STARS = "PFX_CotillonBOTTOM_03Stars_SHOT";
inline constexpr std::string_view COTILLON_BOTTOM_KEYS = "PFX_CotillonBOTTOM_01Keys_SHOT";
inline constexpr std::string_view COTILLON_FAIL_TAVIK = "PFX_CotillonTOP_FAIL01Tavik_SHOT";
inline constexpr std::string_view COTILLON_FAIL_RAIN = "PFX_CotillonTOP_FAIL03Rain_SHOT";
inline constexpr std::string_view BACKGROUND_STAR_SECRET = "PFX_BackgroundStar_SHOT00";
inline constexpr std::string_view BACKGROUND_STAR_GIFT = "PFX_BackgroundStar_SHOT";
inline constexpr std::string_view FLASH_IN = "PFX_FlashIN_SHOT01";
inline constexpr std::string_view CHRONO_BURN_GAUGE_LOOP = "PFX_ChronoBurn_LOOP01";
inline constexpr std::string_view CHRONO_BURN_TIMER_LOOP = "PFX_ChronoBurn_LOOP00";
inline constexpr std::string_view CHRONO_BURN_SHOT = "PFX_ChronoBurn_SHOT00";
inline constexpr std::string_view CHRONO_END = "PFX_ChronoEnd_SHOT00";
inline constexpr std::string_view CIRCLE_BIG_SHOT = "PFX_CircleBIGShot_01";
inline constexpr std::string_view FLASH_OUT_BIG = "PFX_FlashOut_BIG_SHOT00";
inline constexpr std::string_view FLASH_OUT = "PFX_FlashOut_SHOT00";
inline constexpr std::string_view LUCIOLES_RECTANGLE = "PFX_Lucioles_rectangle_SHOT03";
inline constexpr std::string_view LUCIOLES_CIRCLE = "PFX_Lucioles_circle_SHOT01";
inline constexpr std::string_view LUCIOLES_CIRCLE_IN = "PFX_Lucioles_circleIN_SHOT01";
inline constexpr std::string_view LEVEL_UNLOCK = "PFX_LevelUnlock_SHOT01";
inline constexpr std::string_view LUCIOLES_WALL = "PFX_Lucioles_wall_SHOT01";
} // namespace EffectName

// The looks of the game's effects, as particle systems of the scene layer: confetti over the win
// panels, rain and sad faces over the loss panels, embers on the gauges, flashes and rings on
// rings and boxes, fireflies on hints and highlights. The loops ("_LOOP", the highlight wall)
// emit until stopped; the others play once.
class EffectLibrary {
public:
    static std::vector<FXData> All();
};

} // namespace tavik
