/*
 * Checks which JSON SoundRecipeParser accepts, the exact message for each kind of mistake, and how
 * a list of notes becomes tones with start times. Failing recipes go through ErrorsOf, which also
 * ties the return value of Parse to the error list. Tests of good recipes call Parse directly and
 * look at the SoundRecipe it fills. Messages are made of the file, the path of the field and the
 * problem, and the table compares them in full, so a change of wording in the parser has to be
 * repeated here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/recipe/SoundRecipeParser.h"

namespace {

using platform::SoundRecipe;
using platform::SoundRecipeParser;
using platform::Waveform;

std::vector<std::string> ErrorsOf(const std::string& text) {
    SoundRecipe recipe;
    std::vector<std::string> errors;
    const bool ok = SoundRecipeParser::Parse(text, "assets/Sounds/X.json", recipe, errors);
    // Parse must return true exactly when it reports no error, and this holds that rule for each
    // text passed in. It is an EXPECT because the ASSERT macros return without a value and so
    // cannot be used in a function that returns a vector.
    EXPECT_EQ(ok, errors.empty()) << text;
    return errors;
}

// Only the first message is compared, so a recipe may cause further ones without failing the test.
struct BadRecipe {
    const char* Text;
    const char* Error;  // the whole first message
};

const BadRecipe kBadRecipes[] = {
    {R"({"layers": [)",
     "assets/Sounds/X.json: invalid JSON: parse error at line 1, column 13: syntax error while parsing value - "
     "unexpected end of "
     "input; expected '[', '{', or a literal"},
    {R"([1, 2])", "assets/Sounds/X.json: expected a JSON object at the top"},
    {R"({})", "assets/Sounds/X.json: layers: missing (an array of 1 to 32 layers)"},
    {R"({"layers": []})", "assets/Sounds/X.json: layers: expected an array of 1 to 32 layers"},
    {R"({"layers": [3]})", "assets/Sounds/X.json: layers[0]: expected an object"},
    {R"({"volume": 2, "layers": [{"wave": "sine", "note": "A4", "duration": 1}]})",
     "assets/Sounds/X.json: volume: expected a number from 0 to 1"},
    {R"({"volum": 1, "layers": [{"wave": "sine", "note": "A4", "duration": 1}]})",
     "assets/Sounds/X.json: volum: unknown field"},
    {R"({"layers": [{"note": "A4", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].wave: missing (sine, square, triangle, saw or noise)"},
    {R"({"layers": [{"wave": "pulse", "note": "A4", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].wave: expected one of sine, square, triangle, saw, noise"},
    {R"({"layers": [{"wave": "sine", "note": "A4"}]})",
     "assets/Sounds/X.json: layers[0].duration: missing (seconds the tone holds before its release)"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "duration": 0}]})",
     "assets/Sounds/X.json: layers[0].duration: expected a number above 0 up to 30"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "duration": "1"}]})",
     "assets/Sounds/X.json: layers[0].duration: expected a number above 0 up to 30"},
    {R"({"layers": [{"wave": "sine", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].frequency: missing (give frequency in Hz or a note)"},
    {R"({"layers": [{"wave": "sine", "note": "H4", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].note: 'H4' is not a note name (such as A4, C#5 or Eb3)"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "frequency": 440, "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].note: give either frequency or note, not both"},
    {R"({"layers": [{"wave": "sine", "frequency": 0, "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].frequency: expected a number from 1 to 20000"},
    {R"({"layers": [{"wave": "square", "duty": 1, "note": "A4", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].duty: expected a number from 0.01 to 0.99"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "duration": 1, "envelope": {"atack": 0.1}}]})",
     "assets/Sounds/X.json: layers[0].envelope.atack: unknown field"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "duration": 1, "envelope": {"sustain": 1.5}}]})",
     "assets/Sounds/X.json: layers[0].envelope.sustain: expected a number from 0 to 1"},
    {R"({"layers": [{"wave": "sine", "note": "A4", "duration": 1, "envelope": []}]})",
     "assets/Sounds/X.json: layers[0].envelope: expected an object with attack, decay, sustain and release"},
    {R"({"layers": [{"wave": "noise", "seed": -1, "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].seed: expected a whole number from 0 to 4294967295"},
    {R"({"layers": [{"wave": "sine", "notes": []}]})",
     "assets/Sounds/X.json: layers[0].notes: expected an array of 1 to 1024 notes"},
    {R"({"layers": [{"wave": "sine", "notes": [{"note": "C5"}, {"beats": 1}]}]})",
     "assets/Sounds/X.json: layers[0].notes[1].note: missing (a note name, \"rest\", or give frequency)"},
    {R"({"layers": [{"wave": "sine", "notes": [{"note": "C5", "beats": -1}]}]})",
     "assets/Sounds/X.json: layers[0].notes[0].beats: expected a number above 0 up to 64"},
    {R"({"layers": [{"wave": "sine", "duration": 1, "notes": [{"note": "C5"}]}]})",
     "assets/Sounds/X.json: layers[0].duration: only for a single tone; a layer with notes sets it per note"},
    {R"({"layers": [{"wave": "sine", "tempo": 100, "note": "C5", "duration": 1}]})",
     "assets/Sounds/X.json: layers[0].tempo: only for a layer with notes"},
    {R"({"layers": [{"wave": "sine", "repeat": 0, "notes": [{"note": "C5"}]}]})",
     "assets/Sounds/X.json: layers[0].repeat: expected a whole number from 1 to 64"},
    {R"({"layers": [{"wave": "sine", "notes": [{"note": "rest"}]}]})",
     "assets/Sounds/X.json: layers: nothing sounds: every note is a rest"},
    {R"({"layers": [{"wave": "sine", "start": 50, "note": "A4", "duration": 20}]})",
     "assets/Sounds/X.json: layers: the sound lasts 70.02 s, more than 60 s"},
    {R"({"layers": [{"wave": "sine", "tempo": 20, "repeat": 64, "notes": [{"note": "A4", "beats": 64}]}]})",
     "assets/Sounds/X.json: layers: the sound lasts 12288.02 s, more than 60 s"},
};

}  // namespace

TEST(SoundRecipeParser, ReportsTheFileTheFieldAndWhatIsWrong) {
    for (const BadRecipe& bad : kBadRecipes) {
        const std::vector<std::string> errors = ErrorsOf(bad.Text);
        // Ends the test before front() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(errors.empty()) << bad.Text;
        EXPECT_EQ(errors.front(), bad.Error) << bad.Text;
    }
}

TEST(SoundRecipeParser, ReportsEveryProblemNotOnlyTheFirst) {
    // One mistake in layer 0 and two in layer 1. Parsing goes on after a bad field, even within
    // the same list of notes, and the errors keep the order of the text: Q1, then the zero beats,
    // then Z9.
    const std::vector<std::string> errors = ErrorsOf(
        R"({"layers": [{"wave": "sine", "note": "Q1", "duration": 1},
                       {"wave": "saw", "notes": [{"note": "C5", "beats": 0}, {"note": "Z9"}]}]})");
    // An ASSERT, because the lines below index three entries.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("layers[0].note"), std::string::npos);
    EXPECT_NE(errors[1].find("layers[1].notes[0].beats"), std::string::npos);
    EXPECT_NE(errors[2].find("layers[1].notes[1].note"), std::string::npos);
}

TEST(SoundRecipeParser, NoteNames) {
    struct Case {
        const char* Name;
        float Hz;
    };
    // Each semitone multiplies the frequency by 2^(1/12), counted from A4 = 440 Hz. C4 is nine
    // semitones lower: 440 x 2^(-9/12) = 261.6256. C#4 and Db4 are the same pitch. Cb4 keeps the
    // octave number of C4 but lies one semitone below it, at 246.9417, so a flat can cross the
    // octave border.
    const Case cases[] = {{"A4", 440.0f},     {"A5", 880.0f},     {"C4", 261.6256f}, {"C#4", 277.1826f},
                          {"Db4", 277.1826f}, {"Cb4", 246.9417f}, {"C0", 16.3516f},  {"B8", 7902.133f}};
    for (const Case& c : cases) {
        // Checked first, since reading an empty optional is undefined behaviour.
        ASSERT_TRUE(SoundRecipeParser::NoteFrequency(c.Name).has_value()) << c.Name;
        EXPECT_NEAR(*SoundRecipeParser::NoteFrequency(c.Name), c.Hz, 0.01f) << c.Name;
    }
    // In turn: no text, no octave, a small letter, an octave too high, a sharp without an octave,
    // an unknown accidental, and two octave digits. The word rest is valid in a list of notes but
    // has no pitch, so it has to be recognised apart from this lookup.
    for (const char* bad : {"", "A", "a4", "A9", "A#", "Ax4", "A44", "rest"}) {
        EXPECT_FALSE(SoundRecipeParser::NoteFrequency(bad).has_value()) << bad;
    }
}

TEST(SoundRecipeParser, SequenceLaysNotesEndToEndAndRepeats) {
    SoundRecipe recipe;
    std::vector<std::string> errors;
    ASSERT_TRUE(SoundRecipeParser::Parse(
        R"({"volume": 0.5, "loopLength": 2,
            "layers": [{"wave": "triangle", "start": 0.25, "tempo": 120, "repeat": 2,
                        "notes": [{"note": "A4", "beats": 1, "volume": 0.5}, {"note": "rest", "beats": 0.5},
                                  {"frequency": 660, "frequencyEnd": 330, "beats": 0.5}]}]})",
        "f", recipe, errors))
        << (errors.empty() ? "" : errors.front());
    EXPECT_FLOAT_EQ(recipe.Volume, 0.5f);
    EXPECT_FLOAT_EQ(recipe.LoopLength, 2.0f);
    ASSERT_EQ(recipe.Layers.size(), 1u);
    const auto& tones = recipe.Layers[0].Tones;
    EXPECT_EQ(recipe.Layers[0].Wave, Waveform::Triangle);
    ASSERT_EQ(tones.size(), 4u);  // two notes sound, the rest keeps its time, all twice
    // At tempo 120 a beat takes 60 / 120 = 0.5 s, and one pass of 1 + 0.5 + 0.5 beats takes 1 s.
    // From 0.25 the A4 lasts until 0.75, the rest until 1.0, and the 660 Hz tone starts there. The
    // second pass adds 1 s to both starts: 1.25 and 2.0.
    const float starts[] = {0.25f, 1.0f, 1.25f, 2.0f};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_FLOAT_EQ(tones[i].Start, starts[i]) << i;
    }
    EXPECT_FLOAT_EQ(tones[0].Duration, 0.5f);
    EXPECT_FLOAT_EQ(tones[0].Volume, 0.5f);
    // A4 gave no frequencyEnd, so the end equals the start and the pitch stays steady.
    EXPECT_FLOAT_EQ(tones[0].FrequencyEnd, 440.0f);
    // The third item of the list is the second tone, because the rest between them leaves no
    // entry.
    EXPECT_FLOAT_EQ(tones[1].Frequency, 660.0f);
    EXPECT_FLOAT_EQ(tones[1].FrequencyEnd, 330.0f);
}

TEST(SoundRecipeParser, NoiseNeedsNoPitchAndKeepsItsSeed) {
    SoundRecipe recipe;
    std::vector<std::string> errors;
    ASSERT_TRUE(SoundRecipeParser::Parse(R"({"layers": [{"wave": "noise", "seed": 4000000000, "duration": 0.1}]})", "f",
                                         recipe, errors));
    ASSERT_EQ(recipe.Layers.size(), 1u);
    // This seed is above 2147483647, so it would be lost on the way through a signed 32-bit
    // integer.
    EXPECT_EQ(recipe.Layers[0].Seed, 4000000000u);
    ASSERT_EQ(recipe.Layers[0].Tones.size(), 1u);
    // A sine without a pitch is an error, but noise may leave it out, and then the frequency stays
    // 0.
    EXPECT_FLOAT_EQ(recipe.Layers[0].Tones[0].Frequency, 0.0f);  // white noise
}
