#pragma once

#include "platform/sound/recipe/PcmBuffer.h"
#include "platform/sound/recipe/SoundRecipe.h"

namespace platform {

// Turns a recipe into samples. The same recipe always gives the same samples: noise draws from a generator of its
// own layer, seeded by the recipe, never from the game's shared random source.
class SoundRenderer {
public:
    static PcmBuffer Render(const SoundRecipe& recipe, int sampleRate = PcmBuffer::DefaultSampleRate);
    // The loop length when set, else until the last release ends. [Units: s]
    static double LengthSeconds(const SoundRecipe& recipe);
    // Envelope level `time` seconds after a tone that holds `duration` seconds began. [Limit: 0..1]
    static float EnvelopeLevel(const SoundEnvelope& envelope, double time, double duration);
};

}  // namespace platform
