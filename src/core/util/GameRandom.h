#pragma once

#include <array>
#include <cstdint>

namespace lumora {

// The game's one random number generator: xoshiro256** seeded through
// splitmix64, with an unbiased bounded draw of our own, so the same seed gives
// the same draws with every compiler and standard library.
class GameRandom {
  public:
    explicit GameRandom(std::uint64_t seed = 0x4C554D4F5241ULL) { this->seed(seed); }

    void seed(std::uint64_t seed);

    std::uint64_t next();

    // Uniform integer with minInclusive <= value < maxExclusive; minInclusive
    // when the range is empty.
    int range(int minInclusive, int maxExclusive);

  private:
    std::array<std::uint64_t, 4> _state{};
};

// The generator every draw of the game goes through.
GameRandom& gameRandom();

// A seed from the system's entropy source: a launch without a fixed seed
// plays games no other launch has played.
std::uint64_t entropySeed();

}  // namespace lumora
