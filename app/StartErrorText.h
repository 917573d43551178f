#pragma once

#include <string>

namespace tavik {

// What the window tells a player whose game cannot start on its data directory `folder`: another
// game holds it (`inUse`), or it cannot be used for `detail`.
std::string StartErrorText(const std::string& folder, bool inUse, const std::string& detail);

} // namespace tavik
