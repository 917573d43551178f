#pragma once

// Stand-ins for the presentation services until they are merged; removed then.

#include "platform/engine/NodeRef.h"
#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

enum class SoundID {
    MUSIC_01_CLUE_THEME = 0,
    MUSIC_03_QUIZZ_THEME = 2,
    OS_01_BONUS_USE = 4,
    OS_03_CANCEL_CLUE = 6,
    OS_04_CLUE_RING_TAP = 7,
    OS_05_KEYBOARD_OPEN = 8,
    OS_06_KEYBOARD_SUBMIT = 9,
    OS_07_KEYBOARD_TAP = 10,
    OS_08_POP_HINT = 11,
    OS_17_WOOSH_TO_ENDGAME = 20,
    SM_02_BEGIN_GAUGE = 23,
    SM_03_LOOSE_SCREEN = 24,
    SM_06_RING_POP = 27,
    SM_07_WIN_SCREEN = 28,
    OS_19_WOOSH_TO_GAMEPLAY = 30,
};

struct AudioManager {
    static void PlaySound(SoundID) {}
};

struct FXManager {
    enum class Side { TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, TOP_LEFT, CENTER };
    enum class RenderQueueMode { InFront = 1, Behind = -1 };
    static Widget* LaunchFXStatic(const std::string&, Widget&, Side, bool, RenderQueueMode,
                                  const Widget*) {
        return nullptr;
    }
    static void StopFXStatic(Widget*, bool) {}
};

} // namespace tavik

namespace tavik {
class GridManager;
inline void ShrinkGrid(GridManager&, float) {}
inline void ResetGridShrink(GridManager&) {}
} // namespace tavik
