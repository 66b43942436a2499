#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "AssetFiles.h"
#include "ExpectedAssets.h"

namespace {

std::string testName(std::string name) {
    return name.substr(name.rfind('/') + 1);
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

Wave mustLoad(const std::string& name) {
    std::string problem;
    const auto wave = loadWave(builtAssets() / (name + ".wav"), problem);
    if (!wave) {
        ADD_FAILURE() << name << ".wav: " << problem;
        return {};
    }
    return *wave;
}

class EverySound : public ::testing::TestWithParam<ExpectedSound> {};

TEST_P(EverySound, IsMonoSixteenBitPcmOfTheIntendedLength) {
    const ExpectedSound& expected = GetParam();
    const Wave w = mustLoad(expected.name);
    EXPECT_EQ(w.format, 1) << "not PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_TRUE(w.sampleRate == 44100 || w.sampleRate == 22050) << w.sampleRate;
    EXPECT_GE(w.seconds(), expected.minSeconds);
    EXPECT_LE(w.seconds(), expected.maxSeconds);
}

TEST_P(EverySound, IsAudibleAndPeaksNearMinusThreeDbWithoutClipping) {
    const Wave w = mustLoad(GetParam().name);
    ASSERT_FALSE(w.samples.empty());
    int peak = 0;
    for (const std::int16_t s : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_NEAR(dbfs(peak), -3.0, 1.0);
    EXPECT_GT(dbfs(rms(w.samples, 0, w.samples.size())), -35.0) << "nearly silent";
}

// A sound that starts or stops away from zero clicks in the speaker.
TEST_P(EverySound, StartsAndEndsAtSilence) {
    const Wave w = mustLoad(GetParam().name);
    ASSERT_FALSE(w.samples.empty());
    EXPECT_LT(std::abs(w.samples.front()), 100);
    EXPECT_LT(std::abs(w.samples.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(Assets, EverySound, ::testing::ValuesIn(expectedSounds()),
                         [](const auto& test) { return testName(test.param.name); });

// The music loops: it must keep playing right up to the seam and straight
// after it, or every repeat has a hole.
TEST(MusicLoops, HaveNoDeadAirAtTheSeam) {
    for (const char* name : {"Audio/BGM/bgm_title", "Audio/BGM/bgm_main"}) {
        SCOPED_TRACE(name);
        const Wave w = mustLoad(name);
        ASSERT_GT(w.samples.size(), w.sampleRate);
        const std::size_t quarter = w.sampleRate / 4;
        EXPECT_GT(dbfs(rms(w.samples, 0, quarter)), -40.0);
        EXPECT_GT(dbfs(rms(w.samples, w.samples.size() - quarter, w.samples.size())), -40.0);
    }
}

}  // namespace
