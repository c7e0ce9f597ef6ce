#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// A named sound: mono 16-bit PCM samples at a sample rate.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    // Seconds at pitch 1.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace qv
