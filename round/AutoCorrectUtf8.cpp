// The UTF-8 entry points of AutoCorrect, measured over the texts' UTF-16 code units.
#include "platform/Text.h"
#include "round/AutoCorrect.h"

namespace tavik {

double AutoCorrect::proximity(std::string_view a, std::string_view b) {
    return proximity(std::u16string_view(text::ToUtf16(a)), std::u16string_view(text::ToUtf16(b)));
}

double AutoCorrect::distance(std::string_view a, std::string_view b) {
    return 1.0 - proximity(a, b);
}

} // namespace tavik
