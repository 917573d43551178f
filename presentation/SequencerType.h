#pragma once

namespace tavik {

// ANIMATION: a free sequence; START: the screen's opening; END: the screen's closing.
enum class SequencerType { ANIMATION = 0, START = 1, END = 2 };

} // namespace tavik
