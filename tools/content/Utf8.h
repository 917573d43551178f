#pragma once

#include <cstddef>
#include <string_view>

namespace tavik::contenttool {

// Number of characters (code points) in UTF-8 text; each malformed byte counts as one.
std::size_t CharacterCount(std::string_view utf8);

} // namespace tavik::contenttool
