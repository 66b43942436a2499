#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace lumora {

// The program's one random number generator: xoshiro256** seeded through
// splitmix64, with an unbiased bounded draw of our own, so the same seed gives
// the same draws with every compiler and standard library. It is a standard
// uniform random bit generator, so <random>'s algorithms take it too (their
// distributions, though, differ between standard libraries). The draws are
// defined here so the lottery's hot loop inlines them.
class GameRandom {
  public:
    using result_type = std::uint64_t;

    explicit GameRandom(std::uint64_t seed = 0x4C554D4F5241ULL) { this->seed(seed); }

    void seed(std::uint64_t seed);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return next(); }

    std::uint64_t next() {
        const std::uint64_t result = rotl(_state[1] * 5, 7) * 9;
        const std::uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = rotl(_state[3], 45);
        return result;
    }

    // Uniform integer with minInclusive <= value < maxExclusive; minInclusive
    // when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                     static_cast<std::int64_t>(minInclusive));
        // Lemire's multiply-shift with rejection of the short first interval:
        // every value of the range is equally likely.
        std::uint64_t x = next() >> 32;
        std::uint64_t m = x * span;
        auto low = static_cast<std::uint32_t>(m);
        if (low < span) [[unlikely]] {
            const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
            while (low < threshold) {
                x = next() >> 32;
                m = x * span;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                                static_cast<std::int64_t>(m >> 32));
    }

  private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }

    std::array<std::uint64_t, 4> _state{};
};

// The generator every draw of the game goes through.
GameRandom& gameRandom();

// A seed from the system's entropy source: a launch without a fixed seed
// plays games no other launch has played.
std::uint64_t entropySeed();

}  // namespace lumora
