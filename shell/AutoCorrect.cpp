// Jaro-Winkler: characters match when equal and no further apart than half the longer text
// (less one); half the matched characters that come out of order count as transpositions; a
// common prefix of up to four characters then raises a similarity that is already above 0.7.
#include "shell/AutoCorrect.h"

#include "platform/Text.h"

#include <algorithm>
#include <vector>

namespace tavik {

double AutoCorrect::proximity(std::u16string_view a, std::u16string_view b) {
    const int lenA = static_cast<int>(a.size());
    const int lenB = static_cast<int>(b.size());
    if (lenA == 0) {
        return lenB == 0 ? 1.0 : 0.0;
    }
    const int window = std::max(0, std::max(lenA, lenB) / 2 - 1);

    std::vector<bool> matchedA(a.size(), false);
    std::vector<bool> matchedB(b.size(), false);
    int matches = 0;
    for (int i = 0; i < lenA; ++i) {
        const int end = std::min(i + window + 1, lenB);
        for (int j = std::max(0, i - window); j < end; ++j) {
            if (!matchedB[j] && a[i] == b[j]) {
                matchedA[i] = true;
                matchedB[j] = true;
                ++matches;
                break;
            }
        }
    }
    if (matches == 0) {
        return 0.0;
    }

    int transpositions = 0;
    int k = 0;
    for (int i = 0; i < lenA; ++i) {
        if (!matchedA[i]) {
            continue;
        }
        while (!matchedB[k]) {
            ++k;
        }
        if (a[i] != b[k]) {
            ++transpositions;
        }
        ++k;
    }

    const double m = matches;
    const double jaro = (m / lenA + m / lenB + (matches - transpositions / 2) / m) / 3.0;
    if (jaro <= mWeightThreshold) {
        return jaro;
    }
    const int prefixLimit = std::min({mNumChars, lenA, lenB});
    int prefix = 0;
    while (prefix < prefixLimit && a[prefix] == b[prefix]) {
        ++prefix;
    }
    return jaro + prefix * 0.1 * (1.0 - jaro);
}

double AutoCorrect::distance(std::u16string_view a, std::u16string_view b) {
    return 1.0 - proximity(a, b);
}

double AutoCorrect::proximity(std::string_view a, std::string_view b) {
    return proximity(std::u16string_view(text::ToUtf16(a)), std::u16string_view(text::ToUtf16(b)));
}

double AutoCorrect::distance(std::string_view a, std::string_view b) {
    return 1.0 - proximity(a, b);
}

} // namespace tavik
