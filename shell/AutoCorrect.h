#pragma once

#include <string_view>

namespace tavik {

// The similarity of a typed answer to the expected one: the Jaro-Winkler similarity over 16-bit
// code units, compared exactly (no case or accent folding).
class AutoCorrect {
public:
    // Above this Jaro similarity the common prefix adds its bonus.
    static constexpr double mWeightThreshold = 0.7;
    // At most this many leading characters count for the prefix bonus.
    static constexpr int mNumChars = 4;

    // From 0 (nothing in common) to 1 (equal); two empty texts are equal.
    static double proximity(std::u16string_view aString1, std::u16string_view aString2);
    static double distance(std::u16string_view aString1, std::u16string_view aString2);

    // The same over UTF-8 texts.
    static double proximity(std::string_view aString1, std::string_view aString2);
    static double distance(std::string_view aString1, std::string_view aString2);
};

} // namespace tavik
