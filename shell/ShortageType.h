#pragma once

namespace tavik {

// The resource the player lacks when a shortage alert opens.
enum class ShortageType { Life = 0, Key = 1, Bonus = 2 };

} // namespace tavik
