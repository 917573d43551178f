/*
 * Draws integers and reals from one 64-bit Mersenne Twister, so Range and Unit advance the same
 * sequence and a given seed repeats its results only when the calls come in the same order.
 */
#include "platform/SeededRandom.h"

#include <random>

namespace tavik {

struct SeededRandom::Engine {
    std::mt19937_64 generator;
};

SeededRandom::SeededRandom() : engine(std::make_unique<Engine>()) {
    std::random_device device;
    engine->generator.seed((std::uint64_t(device()) << 32) ^ device());
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine(std::make_unique<Engine>()) {
    engine->generator.seed(seed);
}

SeededRandom::~SeededRandom() = default;

void SeededRandom::Seed(std::uint64_t seed) {
    engine->generator.seed(seed);
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus 1: Range(1, 7) draws 1 to 6. The check
    // above keeps the subtraction from overflowing.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(engine->generator);
}

double SeededRandom::Unit() {
    std::uniform_real_distribution<double> distribution(0.0, 1.0);
    return distribution(engine->generator);
}

} // namespace tavik
