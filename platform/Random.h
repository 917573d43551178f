#pragma once

namespace tavik {

// Uniform random numbers. The game's draws go through one of these so tests can seed them.
class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniform real number in [0, 1).
    virtual double Unit() = 0;
};

} // namespace tavik
