#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/recipe/SoundRecipe.h"

namespace platform {

// Reads a sound recipe (assets/Sounds/<AssetName>.json):
//
//   { "volume": 0.8, "loopLength": 8.0,
//     "layers": [
//       { "wave": "square", "duty": 0.25, "note": "C5", "noteEnd": "C6", "duration": 0.08,
//         "envelope": { "attack": 0.005, "decay": 0.05, "sustain": 0.5, "release": 0.05 } },
//       { "wave": "triangle", "start": 0.1, "tempo": 140, "repeat": 2,
//         "notes": [ { "note": "E5", "beats": 0.5 }, { "note": "rest", "beats": 0.5 }, { "frequency": 660 } ] },
//       { "wave": "noise", "seed": 7, "frequency": 3000, "frequencyEnd": 400, "duration": 0.1 } ] }
//
// A layer is one tone (duration plus a frequency or a note) or a sequence of notes at a tempo; layers sound together.
// Unknown fields are errors, so a misspelt field never goes unnoticed.
class SoundRecipeParser {
public:
    // Longest sound a recipe may make, and the most tone time it may ask to render. [Units: s]
    static constexpr float MaxSeconds = 60.0f;
    static constexpr float MaxToneSeconds = 600.0f;

    // Every problem is "<fileName>: <field>: <what is wrong>" (the field as "layers[1].notes[0].beats").
    // False when there is any; the recipe is then incomplete.
    static bool Parse(std::string_view text, const std::string& fileName, SoundRecipe& recipe,
                      std::vector<std::string>& errors);

    // "A4" is 440 Hz; sharps and flats as "C#5" and "Eb3", octaves 0 to 8. Nothing for anything else.
    static std::optional<float> NoteFrequency(std::string_view name);
};

}  // namespace platform
