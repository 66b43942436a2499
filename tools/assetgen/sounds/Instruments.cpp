/*
 * Each factory returns a closure that turns seconds since the note's start into one sample, an
 * oscillator or noise source shaped by an envelope. Several closures own a running phase, filter
 * history or noise generator, captured by value and advanced on each call. Those must be called
 * once per sample, in time order at kSampleRate, and a fresh one made for every note.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>

#include "sounds/Synth.h"

namespace lumora::assetgen::instrument {

using synth::Biquad;
using synth::kTau;

Voice lead(double hz, double length) {
    Biquad tone(Biquad::Kind::LowPass, 3200, 0.7);
    double phase = 0;
    return [=](double t) mutable {
        // Vibrato creeps in on held notes only, as a player would add it.
        const double vib =
            1 + 0.005 * std::sin(kTau * 5.2 * t) * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
        // Phase is summed step by step because vibrato changes the frequency; multiplying hz * vib
        // by t instead would make the pitch swing wider as the note goes on.
        phase += hz * vib / kSampleRate;
        const double v =
            0.7 * synth::triangle(phase) + 0.3 * synth::square(phase, hz / kSampleRate, 0.25);
        // The gate closes 0.08 s after length but takes 0.1 s to fall, so the release starts 0.02
        // s before the nominal end.
        return tone.process(v) * synth::gate(t, length + 0.08, 0.012, 0.1, 1.0) *
               (0.75 + 0.25 * synth::decay(t, 0.25));
    };
}

Voice bass(double hz, double length) {
    Biquad tone(Biquad::Kind::LowPass, 600, 1.1);
    return [=](double t) mutable {
        // Retuning for every sample replaces the 600 Hz set above before it is ever heard.
        tone.tune(220 + 900 * synth::decay(t, 0.09), 1.1);
        const double v = 0.6 * std::sin(kTau * hz * t) + 0.5 * synth::saw(hz * t, hz / kSampleRate);
        return tone.process(v) * synth::gate(t, length + 0.04, 0.004, 0.06) *
               (0.6 + 0.4 * synth::decay(t, 0.2));
    };
}

Voice electricPiano(double hz, double length) {
    return [=](double t) {
        const double index = 0.3 + 1.4 * synth::decay(t, 0.12);
        // The modulator runs at the carrier's own frequency, so the sidebands land on multiples of
        // hz and stay in tune.
        const double v = std::sin(kTau * hz * t + index * std::sin(kTau * hz * t));
        return v * synth::gate(t, length + 0.15, 0.003, 0.15) * synth::decay(t, 1.2);
    };
}

Voice vibraphone(double hz, double length) {
    return [=](double t) {
        const double v =
            std::sin(kTau * hz * t + 0.6 * synth::decay(t, 0.05) * std::sin(kTau * 4 * hz * t));
        const double tremolo = 0.85 + 0.15 * std::sin(kTau * 5.5 * t);
        return v * tremolo * synth::gate(t, length + 0.2, 0.002, 0.2) * synth::decay(t, 0.9);
    };
}

Voice kick() {
    double phase = 0;
    return [=](double t) mutable {
        // The pitch drops from 155 Hz at the start to about 85 Hz after 0.03 s, settling towards
        // 45 Hz.
        phase += (45 + 110 * std::exp(-t / 0.03)) / kSampleRate;
        return std::sin(kTau * phase) * synth::pluck(t, 0.001, 0.14);
    };
}

Voice snare(std::uint32_t seed) {
    synth::Noise noise(seed);
    Biquad band(Biquad::Kind::BandPass, 1900, 0.8);
    return [=](double t) mutable {
        const double body = std::sin(kTau * 190 * t) * synth::decay(t, 0.05);
        // A 1 ms ramp from zero keeps the onset from clicking.
        return (0.6 * body + band.process(noise.next()) * 1.4 * synth::decay(t, 0.11)) *
               std::min(1.0, t / 0.001);
    };
}

Voice hat(double tau, std::uint32_t seed) {
    synth::Noise noise(seed);
    Biquad high(Biquad::Kind::HighPass, 7500, 0.8);
    return [=](double t) mutable {
        return high.process(noise.next()) * synth::decay(t, tau) * std::min(1.0, t / 0.0005);
    };
}

Voice shaker(std::uint32_t seed) {
    synth::Noise noise(seed);
    Biquad band(Biquad::Kind::BandPass, 5500, 1.2);
    return
        [=](double t) mutable { return band.process(noise.next()) * synth::pluck(t, 0.012, 0.03); };
}

}  // namespace lumora::assetgen::instrument
