#pragma once

#include <string>
#include <string_view>

namespace tavik {

// The player's user id, made with the first progression record and kept in it, and the random
// letters it ends with (also used wherever the game needs a random tag).
class UserId {
public:
    static constexpr std::string_view LETTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // length letters, each drawn uniformly from LETTERS.
    static std::string RandomLetters(int length);
    // UTC seconds since 1 January 1970 in decimal, then 6 random letters.
    static std::string Generate();
};

} // namespace tavik
