/*
 * Supplies the building blocks of a voice and the mixer that renders it. Oscillators take a phase
 * in cycles and wrap it themselves, envelopes take seconds since the start, and the filter keeps
 * its history between calls. The mixer samples a voice at successive times from zero and adds the
 * result to what the sound already holds, so notes pile up without clipping here.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace lumora::assetgen::synth {

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 Hz.
double noteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double pluck(double t, double attack, double tau) {
    if (t < 0) {
        return 0;
    }
    // With an attack of 0 the first branch is never taken, so nothing divides by zero.
    return t < attack ? t / attack : decay(t - attack, tau);
}

double gate(double t, double length, double attack, double release, double sustain) {
    if (t < 0 || t >= length) {
        return 0;
    }
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The release lies inside length: with length 1 and release 0.1 the fall begins at 0.9 s.
    const double fall = release > 0 ? std::clamp((length - t) / release, 0.0, 1.0) : 1.0;
    return rise * fall * sustain;
}

namespace {

// Correction around a waveform step at phase 0, phaseStep wide.
double blep(double phase, double phaseStep) {
    if (phase < phaseStep) {
        const double t = phase / phaseStep;
        // Runs from -1 at the step to 0 one phaseStep later; the branch below climbs from 0 to 1
        // just before it.
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - phaseStep) {
        const double t = (phase - 1.0) / phaseStep;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double wrap01(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

double saw(double phase, double phaseStep) {
    const double p = wrap01(phase);
    // Just before the wrap the raw wave nears 1 and just after it is -1; the correction brings
    // both to 0, which softens the jump and reduces aliasing.
    return 2.0 * p - 1.0 - blep(p, phaseStep);
}

double square(double phase, double phaseStep, double duty) {
    const double p = wrap01(phase);
    double v = p < duty ? 1.0 : -1.0;
    v += blep(p, phaseStep);
    // The fall at duty is a second step, in the opposite direction, so its correction is
    // subtracted.
    v -= blep(wrap01(p - duty), phaseStep);
    return v;
}

double triangle(double phase) {
    const double p = wrap01(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

void Biquad::tune(double hz, double q) {
    // The upper clamp, 19845 Hz, keeps the cutoff below half the sample rate, where the design
    // breaks down.
    const double w = kTau * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
    switch (_kind) {
        case Kind::LowPass:
            b0 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            b2 = b0;
            break;
        case Kind::HighPass:
            b0 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            b2 = b0;
            break;
        case Kind::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    // Only the coefficients change; the history stays, so the filter can be retuned in mid-note.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0 * cw / a0;
    _a2 = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

void add(Sound& sound, double start, double seconds, const std::function<double(double)>& voice,
         double gain, bool wrap) {
    const auto total = static_cast<long>(sound.samples.size());
    if (total == 0) {
        return;
    }
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(seconds * kSampleRate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap) {
            // In C++ the remainder keeps the sign of at, so total is added before the second one:
            // with a total of 100, -1 becomes 99 and 105 becomes 5.
            at = ((at % total) + total) % total;
        } else if (at < 0 || at >= total) {
            continue;
        }
        sound.samples[static_cast<std::size_t>(at)] +=
            static_cast<float>(gain * voice(static_cast<double>(i) / kSampleRate));
    }
}

}  // namespace lumora::assetgen::synth
