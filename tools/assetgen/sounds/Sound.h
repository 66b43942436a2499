#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::assetgen {

inline constexpr int kSampleRate = 44100;

// A mono sound being synthesized, samples nominally in -1..1.
struct Sound {
    std::vector<float> samples;

    explicit Sound(double seconds)
        : samples(static_cast<std::size_t>(seconds * kSampleRate + 0.5)) {}
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Scales the loudest sample to the given level in dBFS.
void normalise(Sound& sound, double peakDb);
// Raised-cosine fades at both ends, so playback starts and stops without a click.
void fadeEdges(Sound& sound, double inSeconds, double outSeconds);
// 16-bit PCM mono WAV; on failure returns false with the reason.
bool writeWav(const Sound& sound, const std::filesystem::path& file, std::string& error);

}  // namespace lumora::assetgen
