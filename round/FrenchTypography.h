#pragma once

#include <string>
#include <string_view>

namespace tavik {

// French puts a space before ? ! : ; and inside « »; wrapping a line there would leave the mark
// alone at the start of a line. These spaces become non-breaking ones.
std::string KeepPunctuationWithWords(std::string_view text);

} // namespace tavik
