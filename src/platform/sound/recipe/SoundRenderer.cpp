/*
 * Mixes the tones of a recipe into 16-bit samples. Render sizes a buffer of doubles from
 * LengthSeconds, MixTone adds each tone to it, shaped by EnvelopeLevel, and the sum is scaled,
 * clamped and converted at the end, so overlapping tones may pass full scale on the way. The tones
 * of a layer share one noise generator in turn, so their order decides which random values each
 * one gets.
 */
#include "platform/sound/recipe/SoundRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace platform {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// `phase` counts cycles, from 0 up to but not including 1. Noise gives 0 here because MixTone
// produces it itself.
double Oscillator(Waveform wave, double phase, float duty) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < duty ? 1.0 : -1.0;
        case Waveform::Triangle:
            // Starts at the trough: phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        case Waveform::Noise:
            break;
    }
    return 0.0;
}

// Adds one tone of a layer into the mix; `loop` folds what runs past the end back onto the start.
void MixTone(const SoundLayer& layer, const SoundTone& tone, Random& noise, int sampleRate, bool loop,
             std::vector<double>& mix) {
    // Keeps the modulo below from dividing by zero.
    if (mix.empty()) {
        return;
    }
    const double rate = sampleRate;
    const auto first = static_cast<std::size_t>(std::llround(tone.Start * rate));
    // Runs through the release as well: 0.25 s held plus 0.5 s of release at 8000 Hz is 6000
    // samples.
    const auto count = static_cast<std::size_t>(std::ceil((tone.Duration + layer.Envelope.Release) * rate));
    // At least 1, so a tone of no duration still gives the sweep a finite exponent.
    const double heldSamples = std::max(1.0, tone.Duration * rate);
    // An exponential sweep: the same ratio every sample, so a rising sweep sounds even to the ear.
    const double step = tone.Frequency > 0.0f && tone.FrequencyEnd > 0.0f
                            ? std::pow(static_cast<double>(tone.FrequencyEnd) / tone.Frequency, 1.0 / heldSamples)
                            : 1.0;
    const double gain = static_cast<double>(layer.Volume) * tone.Volume;
    double frequency = tone.Frequency;
    double phase = 0.0;
    double held = noise.NextDouble() * 2.0 - 1.0;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t at = first + k;
        if (at >= mix.size()) {
            if (!loop) {
                break;
            }
            // In a loop of 1000 samples, position 1050 lands on 50 and adds to what is there.
            at %= mix.size();
        }
        double value = 0.0;
        if (layer.Wave == Waveform::Noise) {
            // Sample and hold: a low rate rumbles, the full rate hisses.
            phase += frequency > 0.0 ? frequency / rate : 1.0;
            // Keeping the fraction makes uneven hold lengths average out. At 48000 Hz a frequency
            // of 12000 adds 0.25 per sample, so a new value is drawn every fourth sample.
            if (phase >= 1.0) {
                phase -= std::floor(phase);
                held = noise.NextDouble() * 2.0 - 1.0;
            }
            value = held;
        } else {
            value = Oscillator(layer.Wave, phase, layer.Duty);
            // Accumulated rather than computed from the time, so a changing frequency bends the
            // wave without a jump.
            phase += frequency / rate;
            phase -= std::floor(phase);
        }
        const double time = static_cast<double>(k) / rate;
        mix[at] += value * gain * SoundRenderer::EnvelopeLevel(layer.Envelope, time, tone.Duration);
        // The sweep ends with the held part; the release stays at the frequency reached.
        if (static_cast<double>(k) < heldSamples) {
            frequency *= step;
        }
    }
}

}  // namespace

float SoundRenderer::EnvelopeLevel(const SoundEnvelope& envelope, double time, double duration) {
    // A zero attack or decay fails its `<` test for t of 0 or more, so neither division sees a
    // zero.
    auto heldLevel = [&](double t) {
        if (t < envelope.Attack) {
            return t / envelope.Attack;
        }
        t -= envelope.Attack;
        if (t < envelope.Decay) {
            return 1.0 - (1.0 - envelope.Sustain) * (t / envelope.Decay);
        }
        return static_cast<double>(envelope.Sustain);
    };
    if (time < 0.0) {
        return 0.0f;
    }
    if (time < duration) {
        return static_cast<float>(heldLevel(time));
    }
    const double released = time - duration;
    if (released >= envelope.Release) {
        return 0.0f;
    }
    // Fades from the level reached when the hold ended, not from Sustain. With attack 0.2,
    // duration 0.1 and release 0.1, the hold ends at 0.5 and is at 0.25 halfway through the
    // release.
    return static_cast<float>(heldLevel(duration) * (1.0 - released / envelope.Release));
}

double SoundRenderer::LengthSeconds(const SoundRecipe& recipe) {
    if (recipe.LoopLength > 0.0f) {
        return recipe.LoopLength;
    }
    double end = 0.0;
    for (const SoundLayer& layer : recipe.Layers) {
        for (const SoundTone& tone : layer.Tones) {
            end = std::max(end, static_cast<double>(tone.Start) + tone.Duration + layer.Envelope.Release);
        }
    }
    return end;
}

PcmBuffer SoundRenderer::Render(const SoundRecipe& recipe, int sampleRate) {
    PcmBuffer pcm;
    pcm.SampleRate = std::max(1, sampleRate);
    const bool loop = recipe.LoopLength > 0.0f;
    const double seconds = LengthSeconds(recipe);
    // Rounded, not ceiled: the lengths are floats, and 0.2 + 0.6 + 0.2 must not gain a sample.
    const auto length = static_cast<std::size_t>(std::llround(seconds * pcm.SampleRate));
    std::vector<double> mix(length, 0.0);
    for (const SoundLayer& layer : recipe.Layers) {
        // A generator per layer keeps its noise independent of how much the other layers draw.
        Random noise(layer.Seed);
        for (const SoundTone& tone : layer.Tones) {
            MixTone(layer, tone, noise, pcm.SampleRate, loop, mix);
        }
    }
    pcm.Samples.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Clamped before the conversion because a louder sum would not fit 16 bits; full scale
        // becomes 32767 or -32767.
        const double value = std::clamp(mix[i] * recipe.Volume, -1.0, 1.0);
        pcm.Samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
    return pcm;
}

}  // namespace platform
