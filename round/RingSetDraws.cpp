/*
 * Makes the random choices for a round's rings from plain values and returns them, keeping no
 * state of its own. All the chance comes from the caller's Random, so the results depend on its
 * state and on the order in which the draws are called. Out-of-range counts are clamped rather
 * than refused, and an empty set gives an empty result.
 */
#include "round/RingSetDraws.h"

#include "platform/Random.h"
#include "platform/Text.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tavik {

namespace {

float DrawBetween(Random& random, float low, float high) {
    return low + static_cast<float>(random.Unit()) * (high - low);
}

} // namespace

std::vector<Ring> RingSetDraws::SortedByDisplayOrder(std::vector<Ring> rings) {
    std::stable_sort(rings.begin(), rings.end(),
                     [](const Ring& a, const Ring& b) { return a.displayOrder < b.displayOrder; });
    return rings;
}

// Each step swaps a random position from the part not yet drawn into place m, so no position comes
// twice. With n = 5 and draws 3 and 3, the list goes 3 1 2 0 4, then 3 0 2 1 4, and the result is
// 3, 0.
std::vector<int> RingSetDraws::DrawEmptyPositions(int n, int count, Random& random) {
    const int k = std::clamp(count, 0, std::max(n, 0));
    std::vector<int> positions(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(positions.begin(), positions.end(), 0);
    for (int m = 0; m < k; ++m) {
        const int r = random.Range(m, n);
        std::swap(positions[static_cast<std::size_t>(m)], positions[static_cast<std::size_t>(r)]);
    }
    positions.resize(static_cast<std::size_t>(k));
    return positions;
}

// Gives every position a random key and takes those with the lowest keys: 0.7, 0.2, 0.5 with a
// count of 2 gives 1, 2. It uses n draws whatever the count, so the count does not shift later
// draws.
std::vector<int> RingSetDraws::DrawDecoyPositions(int n, int count, Random& random) {
    std::vector<std::pair<double, int>> keyed;
    for (int i = 0; i < n; ++i) {
        keyed.emplace_back(random.Unit(), i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto k = static_cast<std::size_t>(std::clamp(count, 0, std::max(n, 0)));
    std::vector<int> positions;
    for (std::size_t i = 0; i < k; ++i) {
        positions.push_back(keyed[i].second);
    }
    return positions;
}

std::vector<float> RingSetDraws::DrawMasses(int n, float total, Random& random) {
    if (n <= 0) {
        return {};
    }
    const float mean = total / static_cast<float>(n);
    float hi = 1.5f * mean;
    float lo = 0.5f * mean;
    // Each draw moves one end of the band by this step, so the width shrinks from the mean towards
    // zero over the n - 1 draws. A single ring makes no draw, and the check avoids dividing by
    // zero.
    const float step = n > 1 ? (hi - lo) / static_cast<float>(n - 1) : 0;
    float sum = 0;
    std::vector<float> masses;
    for (int i = 0; i < n - 1; ++i) {
        const float e = DrawBetween(random, lo, hi);
        // A high draw lowers the top and a low one raises the bottom, which pulls the sum back
        // towards the mean. For 3 rings and a total of 30 the band is 5 to 15: drawing 12 makes it
        // 5 to 10, drawing 6 makes it 10 to 10, and the last ring gets 12.
        if (e >= std::min(mean, hi)) {
            hi -= step;
        } else if (e <= std::max(mean, lo)) {
            lo += step;
        }
        masses.push_back(e);
        sum += e;
    }
    const float floor = MIN_MASS_SHARE * mean;
    float last = total - sum;
    if (last < floor && n > 1) {
        // Scales the others to fill exactly what the floor leaves. With a total of 100, 10 rings
        // and a sum of 99, they shrink to 97.5 and the last gets 2.5.
        const float shrink = (total - floor) / sum;
        for (float& mass : masses) {
            mass *= shrink;
        }
        last = floor;
    }
    masses.push_back(last);
    return masses;
}

std::optional<std::string> RingSetDraws::DrawDecoyLetter(const std::string& answer,
                                                         Random& random) {
    // Compares whole code points, so an accented letter in the answer is not mistaken for its
    // separate bytes.
    const std::vector<char32_t> used = text::CodePoints(answer);
    std::vector<char32_t> allowed;
    for (const char* letter = DECOY_ALPHABET; *letter != '\0'; ++letter) {
        const auto codePoint = static_cast<char32_t>(*letter);
        if (std::find(used.begin(), used.end(), codePoint) == used.end()) {
            allowed.push_back(codePoint);
        }
    }
    if (allowed.empty()) {
        return std::nullopt;
    }
    const int pick = random.Range(0, static_cast<int>(allowed.size()));
    return text::FromCodePoint(allowed[static_cast<std::size_t>(pick)]);
}

} // namespace tavik
