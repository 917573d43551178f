#pragma once

#include <cstdint>
#include <vector>

namespace tavik {

// A synthesised clip: mono signed 16-bit samples at sampleRate, meant to repeat when loop is set.
struct Pcm {
    int sampleRate = 44100;
    bool loop = false;
    std::vector<std::int16_t> samples;

    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
    }
};

} // namespace tavik
