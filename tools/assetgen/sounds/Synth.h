#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "base/GameRandom.h"
#include "sounds/Sound.h"

// The building blocks of every sound: oscillators, envelopes, noise and filters.
namespace lumora::assetgen::synth {

inline constexpr double kTau = 6.28318530717958647692;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// Decays to 1/e after tau seconds.
inline double decay(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / tau);
}
// Rises over attack seconds, then decays with tau.
double pluck(double t, double attack, double tau);
// Attack, hold at sustain, release over the last release seconds of length.
double gate(double t, double length, double attack, double release, double sustain = 1.0);

// Band-limited square and saw: naive waveforms with the step corrected
// (polyBLEP), so high notes do not alias into grit.
double square(double phase, double phaseStep, double duty = 0.5);
double saw(double phase, double phaseStep);
double triangle(double phase);

// White noise in -1..1 from a fixed seed, drawn from the program's generator.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : _source(seed) {}
    // The top 53 bits, exact in a double.
    double next() { return static_cast<double>(_source() >> 11) * 0x1p-52 - 1.0; }
    // Uniform in lo..hi; the same stream, so one seed drives both.
    double between(double lo, double hi) { return lo + (hi - lo) * (next() * 0.5 + 0.5); }

  private:
    GameRandom _source;
};

// RBJ biquad; its coefficients can be retuned per sample for sweeps.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double hz, double q) : _kind(kind) { tune(hz, q); }
    void tune(double hz, double q);
    double process(double x);

  private:
    Kind _kind;
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Adds voice(t) for t in [0, seconds) into the sound from start onward.
// With wrap, whatever runs past the end continues from the beginning, so a
// loop's last notes ring into its first bar instead of being cut.
void add(Sound& sound, double start, double seconds, const std::function<double(double)>& voice,
         double gain = 1.0, bool wrap = false);

}  // namespace lumora::assetgen::synth
