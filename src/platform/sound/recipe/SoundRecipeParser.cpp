/*
 * Turns recipe JSON into layers of timed tones and collects the problems found on the way. Parse
 * checks the top level, then hands each layer to a reader that fills in either one tone or a
 * sequence of notes, with note names converted to hertz. A bad field is reported and replaced by a
 * fallback so that reading goes on and one run can show many mistakes. Length limits are checked
 * last, on the finished tones, and only when nothing was reported before.
 */
#include "platform/sound/recipe/SoundRecipeParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr int kMaxLayers = 32;
// Counts the notes as written in one layer, before repeating. With kMaxRepeat a layer can
// therefore reach 1024 * 64 = 65536 tones; the time limits at the end of Parse bound the total
// further.
constexpr std::size_t kMaxNotes = 1024;
constexpr int kMaxRepeat = 64;
constexpr float kMaxToneFrequency = 20000.0f;  // [Units: Hz]
constexpr float kMaxNoiseRate = 44100.0f;      // [Units: Hz]
constexpr float kMaxDuration = 30.0f;          // [Units: s]
constexpr float kMaxEnvelopeStage = 10.0f;     // [Units: s]

// Shortest form, so limits read as written ("0.01", not "0.00999999977").
template <typename T>
std::string Number(T value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Builds the field path shown in errors: "layers[0]" and "duty" give "layers[0].duty", while an
// empty path, used for the top level, gives just the key.
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// Limits for one numeric field. Max always belongs to the range; Min does too unless MinExclusive
// is set, which is how a duration of 0 is refused.
struct Range {
    float Min;
    float Max;
    bool MinExclusive = false;

    // The value is compared as a double against float limits. A written 0.01 passes a minimum of
    // 0.01f, because that float is slightly below 0.01, and 0.99 passes 0.99f, which is slightly
    // above.
    bool Contains(double v) const { return (MinExclusive ? v > Min : v >= Min) && v <= Max; }
    std::string Describe() const {
        return MinExclusive ? "expected a number above " + Number(Min) + " up to " + Number(Max)
                            : "expected a number from " + Number(Min) + " to " + Number(Max);
    }
};

// Reads the parts of a recipe and appends each problem to the caller's list instead of stopping.
// It holds references to the file name and the list, so both must outlive it.
class RecipeReader {
public:
    RecipeReader(const std::string& file, std::vector<std::string>& errors) : m_File(file), m_Errors(errors) {}

    void Error(const std::string& path, const std::string& what) {
        m_Errors.push_back(m_File + ": " + path + ": " + what);
    }

    void OnlyFields(const Json& object, const std::string& path, std::initializer_list<const char*> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (!ok) {
                Error(Join(path, it.key()), "unknown field");
            }
        }
    }

    // The field's value, `fallback` when absent; reports a wrong type or range.
    float Float(const Json& object, const char* key, const std::string& path, Range range, float fallback) {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        // The type test comes first because get<double>() throws on a value such as a string. The
        // fallback returned after an error only keeps reading going; the recorded error already
        // makes Parse fail.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || !range.Contains(it->get<double>())) {
            Error(Join(path, key), range.Describe());
            return fallback;
        }
        return it->get<float>();
    }

    bool Has(const Json& object, const char* key) const { return object.contains(key); }

    // A frequency given either in hertz (`hzKey`) or as a note name (`noteKey`); nothing when neither is there.
    std::optional<float> Pitch(const Json& object, const char* hzKey, const char* noteKey, const std::string& path,
                               float maxHz, bool& rest) {
        // An empty result can mean three things: the field is absent, it is a rest (`rest` is then
        // true), or it was wrong and has been reported. Callers look at the object again to tell
        // absent from wrong, so that one mistake is not reported twice.
        rest = false;
        const bool hasHz = object.contains(hzKey);
        const bool hasNote = object.contains(noteKey);
        if (hasHz && hasNote) {
            Error(Join(path, noteKey), std::string("give either ") + hzKey + " or " + noteKey + ", not both");
            return std::nullopt;
        }
        if (hasHz) {
            const float hz = Float(object, hzKey, path, Range{1.0f, maxHz}, 0.0f);
            // The range starts at 1 Hz, so a 0 here can only be the fallback of a rejected value.
            return hz > 0.0f ? std::optional<float>(hz) : std::nullopt;
        }
        if (!hasNote) {
            return std::nullopt;
        }
        const Json& note = object.at(noteKey);
        if (!note.is_string()) {
            Error(Join(path, noteKey), "expected a note name such as \"A4\", \"C#5\" or \"Eb3\"");
            return std::nullopt;
        }
        const std::string name = note.get<std::string>();
        if (name == "rest") {
            rest = true;
            return std::nullopt;
        }
        std::optional<float> hz = SoundRecipeParser::NoteFrequency(name);
        if (!hz || *hz > maxHz) {
            Error(Join(path, noteKey), "'" + name + "' is not a note name (such as A4, C#5 or Eb3)");
            return std::nullopt;
        }
        return hz;
    }

    SoundEnvelope Envelope(const Json& layer, const std::string& path) {
        SoundEnvelope envelope;
        auto it = layer.find("envelope");
        if (it == layer.end()) {
            return envelope;
        }
        const std::string at = Join(path, "envelope");
        if (!it->is_object()) {
            Error(at, "expected an object with attack, decay, sustain and release");
            return envelope;
        }
        OnlyFields(*it, at, {"attack", "decay", "sustain", "release"});
        const Range stage{0.0f, kMaxEnvelopeStage};
        // Each default in the struct serves as the fallback for its own field, so an envelope that
        // gives only "decay" keeps an attack of 0.005 s and a release of 0.02 s.
        envelope.Attack = Float(*it, "attack", at, stage, envelope.Attack);
        envelope.Decay = Float(*it, "decay", at, stage, envelope.Decay);
        envelope.Sustain = Float(*it, "sustain", at, Range{0.0f, 1.0f}, envelope.Sustain);
        envelope.Release = Float(*it, "release", at, stage, envelope.Release);
        return envelope;
    }

    std::optional<Waveform> Wave(const Json& layer, const std::string& path) {
        auto it = layer.find("wave");
        const std::string at = Join(path, "wave");
        if (it == layer.end()) {
            Error(at, "missing (sine, square, triangle, saw or noise)");
            return std::nullopt;
        }
        static constexpr std::pair<const char*, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}};
        if (it->is_string()) {
            for (const auto& [name, wave] : kWaves) {
                // Names must match exactly, so "Sine" is refused. A value that is not a string
                // also ends at the error below.
                if (it->get<std::string>() == name) {
                    return wave;
                }
            }
        }
        Error(at, "expected one of sine, square, triangle, saw, noise");
        return std::nullopt;
    }

    std::uint32_t Seed(const Json& layer, const std::string& path) {
        auto it = layer.find("seed");
        if (it == layer.end()) {
            return 1;
        }
        // The JSON library stores a whole number without a minus sign as unsigned, so 7 passes,
        // while -1 and 7.0 do not. Reading 64 bits before comparing keeps 4294967296 from wrapping
        // to 0.
        if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
            return static_cast<std::uint32_t>(it->get<std::uint64_t>());
        }
        Error(Join(path, "seed"), "expected a whole number from 0 to 4294967295");
        return 1;
    }

    int Repeat(const Json& layer, const std::string& path) {
        auto it = layer.find("repeat");
        if (it == layer.end()) {
            return 1;
        }
        // An unsigned value too large for int64 turns negative in the conversion, and so fails the
        // lower bound.
        if (it->is_number_integer() && it->get<std::int64_t>() >= 1 && it->get<std::int64_t>() <= kMaxRepeat) {
            return static_cast<int>(it->get<std::int64_t>());
        }
        Error(Join(path, "repeat"), "expected a whole number from 1 to " + std::to_string(kMaxRepeat));
        return 1;
    }

    // A single-tone layer: its own duration and pitch.
    void Tone(const Json& layer, const std::string& path, SoundLayer& out, float start) {
        SoundTone tone;
        tone.Start = start;
        // The limit depends on out.Wave, so the wave must be set before this is called. Noise may
        // go higher, as its frequency is a rate of random draws rather than a pitch.
        const float maxHz = out.Wave == Waveform::Noise ? kMaxNoiseRate : kMaxToneFrequency;
        if (!layer.contains("duration")) {
            Error(Join(path, "duration"), "missing (seconds the tone holds before its release)");
            return;
        }
        tone.Duration = Float(layer, "duration", path, Range{0.0f, kMaxDuration, true}, 0.0f);
        bool rest = false;
        std::optional<float> hz = Pitch(layer, "frequency", "note", path, maxHz, rest);
        if (rest) {
            Error(Join(path, "note"), "a single tone cannot be a rest");
            return;
        }
        // Noise may go without a frequency; the other waves need one. The message is only for a
        // missing field, since Pitch has already reported a wrong one.
        if (!hz && out.Wave != Waveform::Noise) {
            if (!layer.contains("frequency") && !layer.contains("note")) {
                Error(Join(path, "frequency"), "missing (give frequency in Hz or a note)");
            }
            return;
        }
        tone.Frequency = hz.value_or(0.0f);
        bool endRest = false;
        std::optional<float> end = Pitch(layer, "frequencyEnd", "noteEnd", path, maxHz, endRest);
        if (endRest) {
            Error(Join(path, "noteEnd"), "a sweep cannot end on a rest");
        }
        // An exponential sweep multiplies its way from start to end, so it cannot begin at 0, the
        // value noise has when no frequency is given.
        if (end && tone.Frequency <= 0.0f) {
            Error(Join(path, "frequencyEnd"), "a sweep needs a start frequency or note");
        }
        // Without an end pitch the end equals the start, which means a steady tone.
        tone.FrequencyEnd = end.value_or(tone.Frequency);
        // A rejected duration has fallen back to 0, and such a tone must not enter the layer.
        if (tone.Duration > 0.0f) {
            out.Tones.push_back(tone);
        }
    }

    // A sequence layer: notes one after another at the tempo, `repeat` times.
    void Sequence(const Json& layer, const std::string& path, SoundLayer& out, float start) {
        const std::string at = Join(path, "notes");
        const Json& notes = layer.at("notes");
        if (!notes.is_array() || notes.empty() || notes.size() > kMaxNotes) {
            Error(at, "expected an array of 1 to " + std::to_string(kMaxNotes) + " notes");
            return;
        }
        // These names pass the layer's unknown-field check because a single tone uses them, so
        // misplaced ones have to be caught here.
        for (const char* single : {"duration", "frequency", "note", "frequencyEnd", "noteEnd"}) {
            if (layer.contains(single)) {
                Error(Join(path, single), "only for a single tone; a layer with notes sets it per note");
            }
        }
        const float tempo = Float(layer, "tempo", path, Range{20.0f, 1200.0f}, 120.0f);
        const int repeat = Repeat(layer, path);
        const float maxHz = out.Wave == Waveform::Noise ? kMaxNoiseRate : kMaxToneFrequency;
        std::vector<SoundTone> once;
        float time = 0.0f;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const std::string noteAt = at + "[" + std::to_string(i) + "]";
            const Json& note = notes[i];
            if (!note.is_object()) {
                Error(noteAt, "expected an object with note (or frequency) and beats");
                continue;
            }
            OnlyFields(note, noteAt, {"note", "frequency", "noteEnd", "frequencyEnd", "beats", "volume"});
            const float beats = Float(note, "beats", noteAt, Range{0.0f, 64.0f, true}, 1.0f);
            // Tempo is in beats per minute: half a beat at 140 lasts 0.5 * 60 / 140 = about 0.214
            // s. The minimum tempo of 20, and the fallback of 120, keep the divisor above 0.
            const float seconds = beats * 60.0f / tempo;
            bool rest = false;
            std::optional<float> hz = Pitch(note, "frequency", "note", noteAt, maxHz, rest);
            // A rest takes neither branch: it adds no tone, but its length is still added to
            // `time` below.
            if (!rest && !hz && out.Wave != Waveform::Noise) {
                if (!note.contains("frequency") && !note.contains("note")) {
                    Error(Join(noteAt, "note"), "missing (a note name, \"rest\", or give frequency)");
                }
            } else if (!rest) {
                SoundTone tone;
                tone.Start = time;
                tone.Duration = seconds;
                tone.Frequency = hz.value_or(0.0f);
                bool endRest = false;
                tone.FrequencyEnd =
                    Pitch(note, "frequencyEnd", "noteEnd", noteAt, maxHz, endRest).value_or(tone.Frequency);
                if (endRest) {
                    Error(Join(noteAt, "noteEnd"), "a slide cannot end on a rest");
                }
                tone.Volume = Float(note, "volume", noteAt, Range{0.0f, 1.0f}, 1.0f);
                once.push_back(tone);
            }
            time += seconds;
        }
        for (int r = 0; r < repeat; ++r) {
            for (SoundTone tone : once) {
                // `time` is now the length of one pass, rests included. With start 0.1, tempo 140
                // and notes of 0.5, 0.5 and 1 beat, a pass is 2 beats or about 0.857 s, so the
                // first note of the second pass starts at about 0.957 s. The tone is a copy, which
                // leaves `once` unchanged for the next pass.
                tone.Start += start + time * static_cast<float>(r);
                out.Tones.push_back(tone);
            }
        }
    }

    void Layer(const Json& layer, const std::string& path, SoundRecipe& recipe) {
        if (!layer.is_object()) {
            Error(path, "expected an object");
            return;
        }
        OnlyFields(layer, path,
                   {"wave", "volume", "duty", "seed", "envelope", "start", "duration", "frequency", "note",
                    "frequencyEnd", "noteEnd", "notes", "tempo", "repeat"});
        SoundLayer out;
        std::optional<Waveform> wave = Wave(layer, path);
        // Sine stands in for a missing or wrong wave so the other fields can still be checked;
        // such a layer is not added to the recipe.
        out.Wave = wave.value_or(Waveform::Sine);
        out.Volume = Float(layer, "volume", path, Range{0.0f, 1.0f}, 1.0f);
        out.Duty = Float(layer, "duty", path, Range{0.01f, 0.99f}, 0.5f);
        out.Seed = Seed(layer, path);
        out.Envelope = Envelope(layer, path);
        const float start = Float(layer, "start", path, Range{0.0f, SoundRecipeParser::MaxSeconds}, 0.0f);
        // The presence of "notes" alone decides between sequence and single tone, even when its
        // value is wrong.
        if (!layer.contains("notes")) {
            for (const char* sequenceOnly : {"tempo", "repeat"}) {
                if (layer.contains(sequenceOnly)) {
                    Error(Join(path, sequenceOnly), "only for a layer with notes");
                }
            }
            Tone(layer, path, out, start);
        } else {
            Sequence(layer, path, out, start);
        }
        if (wave) {
            recipe.Layers.push_back(std::move(out));
        }
    }

private:
    const std::string& m_File;
    std::vector<std::string>& m_Errors;
};

}  // namespace

// Counts semitones from C within the octave, applies the sharp or flat, and scales from A4, number
// 69, by a factor of 2 for every 12 steps. "C#5" gives 12 * 6 + 1 = 73, so 440 * 2^(4/12) = about
// 554.37 Hz. Letters must be capitals, and the sign comes before the octave digit.
std::optional<float> SoundRecipeParser::NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++semitone;
        } else if (name[1] == 'b') {
            // This may go below 0, which carries into the octave beneath: "Cb4" gives 12 * 5 - 1 =
            // 59, the same as "B3".
            --semitone;
        } else {
            return std::nullopt;
        }
        at = 2;
    }
    if (name[at] < '0' || name[at] > '8') {
        return std::nullopt;
    }
    const int octave = name[at] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

bool SoundRecipeParser::Parse(std::string_view text, const std::string& fileName, SoundRecipe& recipe,
                              std::vector<std::string>& errors) {
    // The list may already hold problems from earlier files, so success means that none were added
    // here, not that it is empty.
    const std::size_t before = errors.size();
    recipe = SoundRecipe{};
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Messages of the JSON library begin with a bracketed exception id; only the text after it
        // is kept.
        if (const auto close = what.find("] "); close != std::string::npos) {
            what = what.substr(close + 2);
        }
        errors.push_back(fileName + ": invalid JSON: " + what);
        return false;
    }
    if (!json.is_object()) {
        errors.push_back(fileName + ": expected a JSON object at the top");
        return false;
    }
    RecipeReader reader(fileName, errors);
    reader.OnlyFields(json, "", {"volume", "loopLength", "layers"});
    recipe.Volume = reader.Float(json, "volume", "", Range{0.0f, 1.0f}, 1.0f);
    // A written 0 is refused, while leaving the field out gives 0, the value for a sound that does
    // not loop.
    recipe.LoopLength = reader.Float(json, "loopLength", "", Range{0.0f, MaxSeconds, true}, 0.0f);
    auto layers = json.find("layers");
    if (layers == json.end()) {
        reader.Error("layers", "missing (an array of 1 to " + std::to_string(kMaxLayers) + " layers)");
        return false;
    }
    if (!layers->is_array() || layers->empty() || layers->size() > static_cast<std::size_t>(kMaxLayers)) {
        reader.Error("layers", "expected an array of 1 to " + std::to_string(kMaxLayers) + " layers");
        return false;
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        reader.Layer((*layers)[i], "layers[" + std::to_string(i) + "]", recipe);
    }
    // The totals below would mislead on a recipe with rejected or skipped parts, so they wait for
    // a clean read.
    if (errors.size() != before) {
        return false;
    }
    // `end` is when the last release fades out; `toneSeconds` adds up all tones, even those that
    // sound together. Two layers of one 30 s tone each, with a 0.02 s release, give an end of
    // 30.02 s but 60.04 s of tone time. The second total limits recipes that are short but stack
    // many tones.
    double end = 0.0;
    double toneSeconds = 0.0;
    std::size_t tones = 0;
    for (const SoundLayer& layer : recipe.Layers) {
        for (const SoundTone& tone : layer.Tones) {
            end = std::max(end, static_cast<double>(tone.Start) + tone.Duration + layer.Envelope.Release);
            toneSeconds += static_cast<double>(tone.Duration) + layer.Envelope.Release;
        }
        tones += layer.Tones.size();
    }
    // To the hundredth: the sums of floats carry noise no author wrote.
    end = std::round(end * 100.0) / 100.0;
    // Rounding comes before the limit checks, so a sum such as 60.004 counts as 60 and passes.
    toneSeconds = std::round(toneSeconds * 100.0) / 100.0;
    if (tones == 0) {
        reader.Error("layers", "nothing sounds: every note is a rest");
    } else if (end > MaxSeconds) {
        reader.Error("layers", "the sound lasts " + Number(end) + " s, more than " + Number(MaxSeconds) + " s");
    } else if (toneSeconds > MaxToneSeconds) {
        reader.Error("layers", "the tones sound " + Number(toneSeconds) + " s in all, more than " +
                                   Number(MaxToneSeconds) + " s");
    }
    return errors.size() == before;
}

}  // namespace platform
