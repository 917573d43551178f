#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <memory>

namespace tavik {

// Mersenne twister; seeded from the system's entropy unless a seed is given.
class SeededRandom final : public Random {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed);
    ~SeededRandom() override;
    // Starts the sequence again from `seed`.
    void Seed(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    double Unit() override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
};

} // namespace tavik
