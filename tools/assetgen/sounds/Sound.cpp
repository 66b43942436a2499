/*
 * Measures and shapes a Sound's samples after synthesis. loudness runs them through two
 * K-weighting filters and averages the energy of overlapping blocks, while the other public
 * functions change the samples in place. normaliseLoudness ties these together: it measures,
 * scales, limits, then measures again and corrects upward if limiting cost loudness. No state
 * outlives a call, since filter memories are local to each pass.
 */
#include "sounds/Sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora::assetgen {

namespace {

// One biquad section, direct form I.
struct Section {
    double b0, b1, b2, a1, a2;
    // The last two inputs and outputs carry over from call to call, so each signal needs its own
    // Section, fed in sample order.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting: a +4 dB shelf above about 1.7 kHz (the
// head's effect) and a high-pass at 38 Hz, designed for the sample rate.
std::vector<double> kWeighted(const std::vector<float>& samples) {
    const double pi = 3.14159265358979;
    const double rate = kSampleRate;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1.0 + k / q + k * k;
    // Each coefficient is divided by a0 because process assumes a leading feedback coefficient of
    // 1 and subtracts the a1 and a2 terms.
    Section shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                  (1.0 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    // The feed-forward terms 1, -2, 1 sum to zero, so a constant offset adds nothing to the
    // measured loudness once the filter settles.
    Section highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    std::vector<double> out;
    out.reserve(samples.size());
    for (const float s : samples) {
        out.push_back(highPass.process(shelf.process(s)));
    }
    return out;
}

// A mean square of 1 gives -0.691 LUFS, and each factor of ten moves the result by 10.
double toLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare)
                          : -std::numeric_limits<double>::infinity();
}

void scale(Sound& sound, double gain) {
    for (float& s : sound.samples) {
        s = static_cast<float>(s * gain);
    }
}

// Below the knee samples pass untouched; above it they bend smoothly
// towards the ceiling and never reach it.
void softLimit(Sound& sound, double ceilingDb) {
    // With a ceiling of 0 dB the knee is 0.7, and a sample of 1.0 becomes 0.7 + 0.3 * tanh(1),
    // about 0.93. The curve leaves the knee with slope 1, so there is no corner where limiting
    // begins.
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    const double knee = ceiling * 0.7;
    for (float& s : sound.samples) {
        const double magnitude = std::abs(s);
        if (magnitude > knee) {
            const double bent =
                knee + (ceiling - knee) * std::tanh((magnitude - knee) / (ceiling - knee));
            s = static_cast<float>(std::copysign(bent, s));
        }
    }
}

}  // namespace

double loudness(const Sound& sound) {
    const std::vector<double> weighted = kWeighted(sound.samples);
    const std::size_t n = weighted.size();
    if (n == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    const std::size_t block = std::min(n, static_cast<std::size_t>(0.4 * kSampleRate));
    // A full block is 17640 samples and the hop 4410. The minimum of 1 keeps the block loop
    // advancing when a sound has fewer than four samples.
    const std::size_t hop = std::max<std::size_t>(1, block / 4);
    // sums[i] holds the energy of the first i samples, so one subtraction gives any block's energy
    // without adding it up again.
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        sums[i + 1] = sums[i] + weighted[i] * weighted[i];
    }
    std::vector<double> blocks;
    // block never exceeds n, so there is at least one block and the average below cannot divide by
    // zero. One second of sound gives 7 blocks.
    for (std::size_t start = 0; start + block <= n; start += hop) {
        blocks.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
    }
    double all = 0;
    for (const double b : blocks) {
        all += b;
    }
    // Blocks of mean square 0.1 and 0.001 average 0.0505, about -13.7 LUFS, so the gate is -23.7.
    // The second block, at -30.7, is dropped and the result is -10.7.
    const double gate = toLufs(all / static_cast<double>(blocks.size())) - 10.0;
    double kept = 0;
    std::size_t count = 0;
    for (const double b : blocks) {
        if (toLufs(b) > gate) {
            kept += b;
            ++count;
        }
    }
    // In pure silence the gate is itself -inf and no block is strictly above it, so count stays 0.
    return count > 0 ? toLufs(kept / static_cast<double>(count)) : toLufs(0);
}

void removeDc(Sound& sound) {
    // One pole, its corner near 16 Hz: below anything the sounds play.
    constexpr double kPole = 0.9977;
    double previousIn = 0;
    double previousOut = 0;
    for (float& s : sound.samples) {
        // A steady input cancels in the difference, and what remains of it shrinks by kPole with
        // each sample.
        const double out = s - previousIn + kPole * previousOut;
        // The input has to be saved before s is overwritten with the output.
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
}

void removeLoopDc(Sound& sound) {
    double mean = 0;
    for (const float s : sound.samples) {
        mean += s;
    }
    // The minimum of 1 avoids dividing by zero for an empty sound.
    mean /= static_cast<double>(std::max<std::size_t>(1, sound.samples.size()));
    for (float& s : sound.samples) {
        s = static_cast<float>(s - mean);
    }
}

void normaliseLoudness(Sound& sound, double targetLufs, double ceilingDb) {
    const double measured = loudness(sound);
    // Silence measures -inf, which would turn into an infinite gain.
    if (!std::isfinite(measured)) {
        return;
    }
    // Going from -20 to -14 LUFS takes a gain of 10^(6/20), about 2.
    scale(sound, std::pow(10.0, (targetLufs - measured) / 20.0));
    softLimit(sound, ceilingDb);
    // Limiting took a little off the loudest moments; one more pass restores
    // the target without moving the peaks much past the knee.
    const double after = loudness(sound);
    if (std::isfinite(after) && after < targetLufs) {
        scale(sound, std::pow(10.0, (targetLufs - after) / 20.0));
        softLimit(sound, ceilingDb);
    }
}

void fadeEdges(Sound& sound, double inSeconds, double outSeconds) {
    const std::size_t n = sound.samples.size();
    // A fade longer than the sound is cut to its length. If the two fades overlap, their gains
    // multiply.
    const auto fadeIn = std::min(n, static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(outSeconds * kSampleRate));
    const double pi = 3.14159265358979;
    // A fade of 4 samples has gains of 0, 0.15, 0.5 and 0.85. A zero length skips the loop and
    // with it the division.
    for (std::size_t i = 0; i < fadeIn; ++i) {
        sound.samples[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(fadeIn)));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(fadeOut);
        // Counting back from the end mirrors the fade-in, so the last sample becomes 0.
        sound.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * t));
    }
}

}  // namespace lumora::assetgen
