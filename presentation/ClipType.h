#pragma once

namespace tavik {

// Music replaces the music playing; one-shots overlap freely.
enum class ClipType { Music = 0, OneShot = 1 };

} // namespace tavik
