#pragma once

#include <cstddef>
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

// K-weighted loudness in LUFS: mean square over 400 ms blocks (the whole
// sound when shorter) overlapping by three quarters, blocks more than 10 LU
// below the rest left out, so a long quiet tail does not make a sound count
// as quieter than it is heard. Silence gives -inf.
double loudness(const Sound& sound);

// Filters the DC offset away: the offset of an asymmetric wave follows its
// envelope, so no single constant would remove it.
void removeDc(Sound& sound);
// A loop keeps its seam: its offset is removed as one constant.
void removeLoopDc(Sound& sound);
// Scales to the loudness target with peaks softly limited below the
// ceiling, so a sharp transient cannot hold a sound under its target.
void normaliseLoudness(Sound& sound, double targetLufs, double ceilingDb);
// Raised-cosine fades at both ends, so playback starts and stops without a click.
void fadeEdges(Sound& sound, double inSeconds, double outSeconds);

}  // namespace lumora::assetgen
