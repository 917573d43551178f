/*
 * Counts code points by letting utf8proc decode one at a time until no bytes remain.
 */
#include "tools/content/Utf8.h"

#include <utf8proc.h>

namespace tavik::contenttool {

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto remaining = static_cast<utf8proc_ssize_t>(utf8.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, remaining, &codePoint);
        if (used <= 0) {
            // A malformed sequence gives a negative result; stepping over a single byte keeps the
            // loop moving and resumes decoding at the next one.
            used = 1;
        }
        bytes += used;
        remaining -= used;
        ++count;
    }
    return count;
}

} // namespace tavik::contenttool
