#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "AssetFiles.h"
#include "ExpectedAssets.h"
#include "sounds/SoundCatalog.h"

namespace {

constexpr double kPi = 3.14159265358979;
// The signal over the coding noise, as measured at the files' quality: 18.5
// to 35 dB, sound by sound.
constexpr double kMinimumSnrDb = 15;

std::string testName(std::string name) {
    return name.substr(name.rfind('/') + 1);
}

bool isMusic(const std::string& name) {
    return name.find("/BGM/") != std::string::npos;
}

double dbfs(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9) / 32768.0);
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Loudness as a listener weighs it: the K-weighting's head shelf and
// high-pass, then the mean square over blocks of 400 ms (the whole sound when
// shorter) that overlap by three quarters, with blocks 10 LU below the
// average left out. Written here from the published filter, apart from the
// generator's own measure.
double loudnessLufs(const Wave& w) {
    struct Biquad {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double run(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    const double rate = w.sampleRate;
    double k = std::tan(kPi * 1681.974450955533 / rate);
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    std::vector<double> power{0};
    for (const std::int16_t s : w.samples) {
        const double y = high.run(shelf.run(s / 32768.0));
        power.push_back(power.back() + y * y);
    }
    const std::size_t n = w.samples.size();
    const std::size_t block = std::min(n, static_cast<std::size_t>(0.4 * rate));
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= n; at += std::max<std::size_t>(1, block / 4)) {
        blocks.push_back((power[at + block] - power[at]) / static_cast<double>(block));
    }
    const auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
    double sum = 0;
    for (const double b : blocks) {
        sum += b;
    }
    const double gate = lufs(sum / static_cast<double>(blocks.size())) - 10;
    double kept = 0;
    int count = 0;
    for (const double b : blocks) {
        if (lufs(b) > gate) {
            kept += b;
            ++count;
        }
    }
    return lufs(kept / count);
}

Wave mustLoad(const std::string& name) {
    std::string problem;
    const auto wave = loadOgg(builtAssets() / (name + ".ogg"), problem);
    if (!wave) {
        ADD_FAILURE() << name << ".ogg: " << problem;
        return {};
    }
    return *wave;
}

class EverySound : public ::testing::TestWithParam<ExpectedSound> {};

TEST_P(EverySound, IsMonoVorbisOfTheIntendedLength) {
    const ExpectedSound& expected = GetParam();
    const Wave w = mustLoad(expected.name);
    EXPECT_EQ(w.channels, 1);
    EXPECT_TRUE(w.sampleRate == 44100 || w.sampleRate == 22050) << w.sampleRate;
    EXPECT_GE(w.seconds(), expected.minSeconds);
    EXPECT_LE(w.seconds(), expected.maxSeconds);
}

// An offset wastes headroom and thumps when the sound starts and stops.
TEST_P(EverySound, IsAudibleUnclippedAndCentred) {
    const Wave w = mustLoad(GetParam().name);
    ASSERT_FALSE(w.samples.empty());
    int peak = 0;
    double sum = 0;
    for (const std::int16_t s : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += s;
    }
    EXPECT_LE(dbfs(peak), -0.9) << "above the ceiling";
    EXPECT_GT(dbfs(rms(w.samples, 0, w.samples.size())), -35.0) << "nearly silent";
    EXPECT_LT(std::abs(sum / static_cast<double>(w.samples.size())), 0.001 * 32768) << "DC offset";
}

INSTANTIATE_TEST_SUITE_P(Assets, EverySound, ::testing::ValuesIn(expectedSounds()),
                         [](const auto& test) { return testName(test.param.name); });

// An effect that starts or stops away from zero clicks in the speaker.
TEST(Effects, StartAndEndAtSilence) {
    for (const ExpectedSound& sound : expectedSounds()) {
        if (isMusic(sound.name)) {
            continue;
        }
        SCOPED_TRACE(sound.name);
        const Wave w = mustLoad(sound.name);
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LT(std::abs(w.samples.front()), 100);
        EXPECT_LT(std::abs(w.samples.back()), 100);
    }
}

// A player sets one effect volume: no effect may stand out or get lost.
// The music sits under them, so an effect is heard over it.
TEST(Loudness, EffectsAreWithinThreeUnitsAndTheMusicBelowThem) {
    double quietest = 1e9;
    double loudest = -1e9;
    double loudestMusic = -1e9;
    std::string report;
    for (const ExpectedSound& sound : expectedSounds()) {
        const double lufs = loudnessLufs(mustLoad(sound.name));
        report += testName(sound.name) + " " + std::to_string(lufs) + "\n";
        if (isMusic(sound.name)) {
            loudestMusic = std::max(loudestMusic, lufs);
        } else {
            quietest = std::min(quietest, lufs);
            loudest = std::max(loudest, lufs);
        }
    }
    EXPECT_LE(loudest - quietest, 3.0) << report;
    EXPECT_LT(loudestMusic, quietest) << report;
}

// The loops repeat end to start: the seam itself must carry sound (no run
// of silence on either side of it) and no jump that would click.
TEST(MusicLoops, JoinWithoutAGapOrAClick) {
    for (const ExpectedSound& sound : expectedSounds()) {
        if (!isMusic(sound.name)) {
            continue;
        }
        SCOPED_TRACE(sound.name);
        const Wave w = mustLoad(sound.name);
        ASSERT_GT(w.samples.size(), w.sampleRate);
        const std::size_t n = w.samples.size();
        const auto at = [&](long i) { return w.samples[static_cast<std::size_t>((i + n) % n)]; };
        const long around = static_cast<long>(w.sampleRate / 4);
        long longestQuiet = 0;
        long quiet = 0;
        for (long i = -around; i < around; ++i) {
            quiet = std::abs(at(i)) < 16 ? quiet + 1 : 0;
            longestQuiet = std::max(longestQuiet, quiet);
        }
        EXPECT_LT(longestQuiet, static_cast<long>(w.sampleRate / 500))
            << "a gap of " << longestQuiet << " samples";
        const long near = static_cast<long>(w.sampleRate / 100);
        int largestStep = 0;
        for (long i = -near; i < near; ++i) {
            if (i != -1) {
                largestStep = std::max(largestStep, std::abs(at(i + 1) - at(i)));
            }
        }
        EXPECT_LE(std::abs(at(0) - at(-1)), std::max(largestStep, 64)) << "a click at the seam";
    }
}

// The files are lossy: what a player hears must still be the synthesized
// sound, sample for sample in length and with the coding noise far below it.
// A lower quality, a shifted start or a trimmed end shows here.
TEST(Encoding, DecodesToTheSynthesizedSoundWithTheNoiseFarBelowIt) {
    for (const lumora::assetgen::SoundJob& job : lumora::assetgen::allSounds()) {
        SCOPED_TRACE(job.name);
        const Wave w = mustLoad(job.name);
        const lumora::assetgen::Sound sound = job.synthesize();
        ASSERT_EQ(w.samples.size(), sound.samples.size());
        double signal = 0;
        double noise = 0;
        for (std::size_t i = 0; i < w.samples.size(); ++i) {
            const double s = std::clamp(sound.samples[i], -1.0f, 1.0f) * 32767.0;
            signal += s * s;
            noise += (w.samples[i] - s) * (w.samples[i] - s);
        }
        const double snr = 10 * std::log10(signal / std::max(noise, 1.0));
        EXPECT_GT(snr, kMinimumSnrDb);
    }
}

}  // namespace
