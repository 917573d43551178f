/*
 * Checks the random draws behind a set of rings: their masses, the positions emptied or given a
 * decoy, the decoy letter and the display sort. The random tests state properties that must hold
 * for a whole range of seeds rather than exact values, and each seed starts a new SeededRandom, so
 * one case does not depend on the draws of another. Where a test collects results over its seeds,
 * it also proves that each permitted outcome can come up.
 */
#include "round/RingSetDraws.h"

#include "platform/SeededRandom.h"
#include "platform/Text.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(RingSetDrawsTest, MassesAddUpToTheTotalAndEveryRingKeepsAShare) {
    for (const int n : {1, 2, 3, 4, 5, 8, 10, 12, 20, 40}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SeededRandom random{seed};
            const std::vector<float> masses = RingSetDraws::DrawMasses(n, 2.4f, random);
            ASSERT_EQ(masses.size(), static_cast<std::size_t>(n));
            const float sum = std::accumulate(masses.begin(), masses.end(), 0.0f);
            // The masses are floats summed one by one, up to 40 of them, so the total is compared
            // within a tolerance.
            EXPECT_NEAR(sum, 2.4f, 1e-4f) << n << " rings, seed " << seed;
            const float mean = 2.4f / static_cast<float>(n);
            for (const float mass : masses) {
                // With 4 rings the mean is 0.6, and no ring, the last one included, may fall under
                // MIN_MASS_SHARE times 0.6.
                EXPECT_GE(mass, RingSetDraws::MIN_MASS_SHARE * mean - 1e-5f)
                    << n << " rings, seed " << seed;
            }
        }
    }
}

TEST(RingSetDrawsTest, OneRingTakesTheWholeMass) {
    SeededRandom random{3};
    // Compared without tolerance: a single ring must get the total itself, not a drawn value near
    // it.
    EXPECT_EQ(RingSetDraws::DrawMasses(1, 2.4f, random), std::vector<float>{2.4f});
    EXPECT_TRUE(RingSetDraws::DrawMasses(0, 2.4f, random).empty());
}

TEST(RingSetDrawsTest, DrawnMassesStayInTheBandAroundTheMean) {
    // Up to the rings a question carries, the band holds every draw but the remainder.
    for (const int n : {2, 3, 4, 5}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SeededRandom random{seed};
            const std::vector<float> masses = RingSetDraws::DrawMasses(n, 2.4f, random);
            const float mean = 2.4f / static_cast<float>(n);
            // The last mass is what the others leave, so it is not held to the band. With 4 rings
            // the mean is 0.6 and the first three masses must lie between 0.3 and 0.9.
            for (std::size_t i = 0; i + 1 < masses.size(); ++i) {
                EXPECT_GE(masses[i], 0.5f * mean - 1e-5f);
                EXPECT_LE(masses[i], 1.5f * mean + 1e-5f);
            }
        }
    }
}

TEST(RingSetDrawsTest, EmptyAndDecoyPositionsAreDistinctAndCapped) {
    struct Case {
        int n;
        int count;
        std::size_t expected;
    };
    // A count above the number of rings is cut to it (3 rings, 7 asked, 3 drawn), and a zero or
    // negative count, or no ring at all, gives an empty list.
    const std::vector<Case> cases{{5, 1, 1}, {5, 3, 3}, {3, 3, 3}, {3, 7, 3},
                                  {4, 0, 0}, {0, 2, 0}, {4, -1, 0}};
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            SeededRandom random{seed};
            for (const auto& positions : {RingSetDraws::DrawEmptyPositions(c.n, c.count, random),
                                          RingSetDraws::DrawDecoyPositions(c.n, c.count, random)}) {
                EXPECT_EQ(positions.size(), c.expected) << c.n << "/" << c.count;
                // The set drops duplicates, so equal sizes mean that no position was drawn twice.
                const std::set<int> distinct(positions.begin(), positions.end());
                EXPECT_EQ(distinct.size(), positions.size());
                for (const int position : positions) {
                    EXPECT_GE(position, 0);
                    EXPECT_LT(position, c.n);
                }
            }
        }
    }
}

TEST(RingSetDrawsTest, EveryRingCanBeDrawn) {
    std::set<int> emptied;
    std::set<int> decoyed;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random{seed};
        // Reading front() relies on a draw of one position among five never being empty.
        emptied.insert(RingSetDraws::DrawEmptyPositions(5, 1, random).front());
        decoyed.insert(RingSetDraws::DrawDecoyPositions(5, 1, random).front());
    }
    EXPECT_EQ(emptied, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(decoyed, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(RingSetDrawsTest, DecoyLettersAreNeverInTheAnswerNorX) {
    struct Case {
        std::string answer;
        std::set<std::string> allowed;
    };
    // The 25 letters a decoy may take: the alphabet without X.
    const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWYZ";
    auto allBut = [&](const std::string& used) {
        std::set<std::string> letters;
        for (const char c : all) {
            // The search goes byte by byte. In UTF-8 an accented letter holds no ASCII byte, so É
            // does not count as a use of E.
            if (used.find(c) == std::string::npos) {
                letters.insert(std::string(1, c));
            }
        }
        return letters;
    };
    const std::vector<Case> cases{
        {"ABCDEFGHIJKLMNOPQRSTUVW", {"Y", "Z"}},
        // Accented letters are other characters: É leaves E free.
        {"ÉLÉPHANT", allBut("LPHANT")},
        {"CŒUR", allBut("CUR")},
        {"", allBut("")},
    };
    for (const Case& c : cases) {
        std::set<std::string> drawn;
        // The set drawn must equal the allowed one, so there have to be enough seeds for each of
        // up to 25 letters to turn up.
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            SeededRandom random{seed};
            const auto letter = RingSetDraws::DrawDecoyLetter(c.answer, random);
            ASSERT_TRUE(letter.has_value()) << c.answer;
            drawn.insert(*letter);
        }
        EXPECT_EQ(drawn, c.allowed) << c.answer;
        EXPECT_FALSE(drawn.contains("X"));
    }
}

TEST(RingSetDrawsTest, AnAnswerWithEveryDecoyLetterLeavesNone) {
    SeededRandom random{1};
    EXPECT_FALSE(RingSetDraws::DrawDecoyLetter("ABCDEFGHIJKLMNOPQRSTUVWYZ", random).has_value());
}

TEST(RingSetDrawsTest, SortingByDisplayOrderKeepsTheContentOrderOfEqualKeys) {
    // A and A2 share key 0, B1 and B2 share key 1: each pair must come out in the order it has
    // here, which an unstable sort would not guarantee.
    const std::vector<Ring> rings{{2, "C"}, {0, "A"}, {1, "B1"}, {1, "B2"}, {0, "A2"}};
    std::vector<std::string> order;
    for (const Ring& ring : RingSetDraws::SortedByDisplayOrder(rings)) {
        order.push_back(ring.syllab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A2", "B1", "B2", "C"}));
}

} // namespace
} // namespace tavik
