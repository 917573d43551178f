#pragma once

#include <string>

namespace tavik {

// How a bonus is shown: its content name, its picture and its display name.
struct BonusName {
    std::string bonusName;
    std::string spriteName;
    std::string realName;
};

} // namespace tavik
