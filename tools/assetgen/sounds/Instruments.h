#pragma once

#include <cstdint>
#include <functional>

// The voices the music is played on. Each returns a voice over time from
// the note's start; a note sounds for `length` seconds and then releases.
namespace lumora::assetgen::instrument {

using Voice = std::function<double(double)>;

// How long after its nominal end a voice of each kind still rings.
inline constexpr double kRelease = 0.25;

Voice lead(double hz, double length);
Voice bass(double hz, double length);
Voice electricPiano(double hz, double length);
Voice vibraphone(double hz, double length);
Voice kick();
Voice snare(std::uint32_t seed);
Voice hat(double tau, std::uint32_t seed);
Voice shaker(std::uint32_t seed);

}  // namespace lumora::assetgen::instrument
