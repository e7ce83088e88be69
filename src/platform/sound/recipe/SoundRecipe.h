#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Level over a tone's life: rises to 1 over Attack, falls to Sustain over Decay, holds until the tone's duration
// ends, then fades to 0 over Release (which sounds after the duration).
struct SoundEnvelope {
    float Attack = 0.005f;  // [Limit: 0..10] [Units: s]
    float Decay = 0.0f;     // [Limit: 0..10] [Units: s]
    float Sustain = 1.0f;   // [Limit: 0..1]
    float Release = 0.02f;  // [Limit: 0..10] [Units: s]
};

// One sounding note of a layer. For noise the frequency is how often a new random value is drawn (0: every sample).
struct SoundTone {
    float Start = 0.0f;         // [Units: s] from the start of the sound
    float Duration = 0.0f;      // [Limit: > 0] [Units: s] held part, before the release
    float Frequency = 0.0f;     // [Units: Hz]
    float FrequencyEnd = 0.0f;  // [Units: Hz] reached at the end of the duration (exponential sweep)
    float Volume = 1.0f;        // [Limit: 0..1]
};

struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    float Volume = 1.0f;     // [Limit: 0..1]
    float Duty = 0.5f;       // [Limit: 0.01..0.99] share of the period a square wave is high
    std::uint32_t Seed = 1;  // noise only; each layer draws from its own generator
    SoundEnvelope Envelope;
    std::vector<SoundTone> Tones;
};

struct SoundRecipe {
    float Volume = 1.0f;  // [Limit: 0..1]
    // 0: the sound lasts until its last release ends. Otherwise the exact length of one loop; tails past it fold
    // back onto the start so a looping sound has no seam.
    float LoopLength = 0.0f;  // [Limit: 0..60] [Units: s]
    std::vector<SoundLayer> Layers;
};

}  // namespace platform
