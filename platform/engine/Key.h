#pragma once

namespace tavik {

// Keys that do something beyond typing text (typed text comes as UTF-8 text input).
enum class Key { Backspace, Enter, Escape, Tab, Space, Left, Right, Up, Down, Other };

} // namespace tavik
