#pragma once

namespace tavik {

// A BACKWARD step plays its tween in reverse when its sequence runs forward, and forward when the
// sequence runs backward.
enum class AnimationToRunType { FORWARD = 0, BACKWARD = 1 };

} // namespace tavik
