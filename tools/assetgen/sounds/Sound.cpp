#include "sounds/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace lumora::assetgen {

void normalise(Sound& sound, double peakDb) {
    float peak = 0;
    for (const float s : sound.samples) {
        peak = std::max(peak, std::abs(s));
    }
    if (peak <= 0) {
        return;
    }
    const float k = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : sound.samples) {
        s *= k;
    }
}

void fadeEdges(Sound& sound, double inSeconds, double outSeconds) {
    const std::size_t n = sound.samples.size();
    const auto fadeIn = std::min(n, static_cast<std::size_t>(inSeconds * kSampleRate));
    const auto fadeOut = std::min(n, static_cast<std::size_t>(outSeconds * kSampleRate));
    const double pi = 3.14159265358979;
    for (std::size_t i = 0; i < fadeIn; ++i) {
        sound.samples[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(fadeIn)));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(fadeOut);
        sound.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(pi * t));
    }
}

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const Sound& sound, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open for writing";
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const float s : sound.samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace lumora::assetgen
