#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

enum class Wave { Sine, Square, Triangle, Saw };

// A mono mix buffer with a few instruments; everything is deterministic (own noise generator).
class Synth {
public:
    static constexpr int kRate = 22050;

    explicit Synth(double seconds);

    // A tone sweeping f0 -> f1 (Hz) with a linear attack and an exponential-ish release.
    void tone(double start, double duration, double f0, double f1, Wave wave, double volume, double attack = 0.005,
              double release = 0.05);
    // A noise burst through a one-pole low-pass (0..1, lower is darker) sweeping cutoff c0 -> c1.
    void noise(double start, double duration, double volume, double c0, double c1);
    // Notes given as semitones above A4 (0 = 440 Hz).
    void note(double start, double duration, int semitone, Wave wave, double volume);
    static double frequency(int semitone);

    // Peak-normalises to `peak` (0..1) and converts to 16-bit samples.
    std::vector<std::int16_t> render(double peak = 0.85) const;
    const std::vector<float>& samples() const { return mix_; }

private:
    std::vector<float> mix_;
    std::uint32_t noiseState_ = 0x12345678u;
};

}  // namespace artgen
