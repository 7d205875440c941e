/*
 * Builds sound by adding tones and noise bursts into one float buffer, then scales the finished
 * mix to 16-bit samples. Each instrument turns its start and duration into sample indices and adds
 * to what is already there, so sounds can overlap, and whatever runs past the end of the buffer is
 * dropped. Noise bursts also share one generator state, so their order changes the samples.
 * Rendering leaves the mix untouched.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
double oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi * p);
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
        case Wave::Saw: return (2 * p - 1) * 0.7;
    }
    return 0;
}

double envelope(double t, double duration, double attack, double release) {
    // With t at zero or above, a zero attack skips this branch and its division.
    if (t < attack) return t / attack;
    double tail = duration - t;
    if (tail < release) return std::max(0.0, tail / release);
    return 1.0;
}
}  // namespace

Synth::Synth(double seconds) : mix_(size_t(seconds * kRate), 0.0f) {}

void Synth::tone(double start, double duration, double f0, double f1, Wave wave, double volume, double attack,
                 double release) {
    size_t first = size_t(start * kRate);
    size_t count = size_t(duration * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        double t = double(i) / kRate;
        // The sweep moves by equal ratios, so both frequencies must be above zero: 200 to 800 Hz
        // passes 400 Hz halfway.
        double f = f0 * std::pow(f1 / f0, t / duration);
        // Summing the phase sample by sample keeps the wave unbroken while f changes.
        phase += f / kRate;
        double decay = std::exp(-2.5 * t / duration);
        mix_[first + i] += float(volume * decay * envelope(t, duration, attack, release) * oscillator(wave, phase));
    }
}

void Synth::noise(double start, double duration, double volume, double c0, double c1) {
    size_t first = size_t(start * kRate);
    size_t count = size_t(duration * kRate);
    double low = 0;
    for (size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        double white = (noiseState_ >> 8) / double(1 << 24) * 2 - 1;
        double t = double(i) / kRate;
        double cut = c0 + (c1 - c0) * t / duration;
        // A cut of 1 passes the white noise unchanged; near 0, low hardly follows it.
        low += cut * (white - low);
        mix_[first + i] += float(volume * envelope(t, duration, 0.003, duration * 0.6) * low);
    }
}

void Synth::note(double start, double duration, int semitone, Wave wave, double volume) {
    double f = frequency(semitone);
    tone(start, duration, f, f, wave, volume, 0.01, std::min(0.08, duration * 0.5));
}

double Synth::frequency(int semitone) { return 440.0 * std::pow(2.0, semitone / 12.0); }

std::vector<std::int16_t> Synth::render(double peak) const {
    // This floor keeps a silent mix from dividing by zero.
    float top = 1e-6f;
    for (float s : mix_) top = std::max(top, std::abs(s));
    double gain = peak / top;
    std::vector<std::int16_t> out(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) {
        out[i] = std::int16_t(std::lround(std::clamp(mix_[i] * gain, -1.0, 1.0) * 32767));
    }
    return out;
}

}  // namespace artgen
