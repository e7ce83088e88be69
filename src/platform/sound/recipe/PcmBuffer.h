#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Rendered sound: mono, signed 16-bit samples.
struct PcmBuffer {
    static constexpr int DefaultSampleRate = 44100;

    int SampleRate = DefaultSampleRate;  // [Units: Hz]
    std::vector<std::int16_t> Samples;

    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
};

}  // namespace platform
