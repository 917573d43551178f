#pragma once

#include "content/Ring.h"

#include <optional>
#include <string>
#include <vector>

namespace tavik {

class Random;

// The random parts of a round's ring set, apart from the scene: the masked rings, the decoy
// positions, the masses and the decoy letters.
class RingSetDraws {
public:
    // Letters a decoy may carry; X is left out on purpose.
    static constexpr const char* DECOY_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWYZ";
    // A ring never gets less than this share of the mean mass (see DrawMasses).
    static constexpr float MIN_MASS_SHARE = 0.25f;

    // The rings in display order; equal orders keep their content order.
    static std::vector<Ring> SortedByDisplayOrder(std::vector<Ring> rings);

    // `count` distinct positions among 0 … n−1 (all of them when count ≥ n), by a partial
    // shuffle; in the order drawn.
    static std::vector<int> DrawEmptyPositions(int n, int count, Random& random);

    // The first `count` positions of a shuffle of 0 … n−1 (at most n).
    static std::vector<int> DrawDecoyPositions(int n, int count, Random& random);

    // n masses adding up to `total`, each drawn around the mean in a band that narrows as the
    // draws go, the last taking what is left. From about six rings on the remainder can come out
    // tiny or negative; it is then raised to MIN_MASS_SHARE of the mean and the others give up
    // the difference in proportion, so the total holds and every ring stays visible.
    static std::vector<float> DrawMasses(int n, float total, Random& random);

    // A letter of DECOY_ALPHABET that is no character of `answer`, uniformly; none when every
    // letter occurs in it.
    static std::optional<std::string> DrawDecoyLetter(const std::string& answer, Random& random);
};

} // namespace tavik
