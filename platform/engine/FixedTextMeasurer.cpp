#include "platform/engine/FixedTextMeasurer.h"

#include <utf8proc.h>

namespace tavik {

float FixedTextMeasurer::Width(std::string_view utf8, float fontSize) const {
    std::size_t count = 0;
    auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &codePoint);
        // An invalid byte counts as one character (the renderer shows a replacement for it).
        const utf8proc_ssize_t step = used > 0 ? used : 1;
        bytes += step;
        left -= step;
        ++count;
    }
    return static_cast<float>(count) * advance * fontSize;
}

} // namespace tavik
