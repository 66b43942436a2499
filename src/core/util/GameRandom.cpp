/*
 * Keeps four 64-bit words of state that next() advances and range() maps onto an interval. The
 * same seed followed by the same calls repeats the same draws, so adding or removing one call
 * shifts all later results.
 */
#include "util/GameRandom.h"

#include <random>

namespace lumora {
namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Advances x through the reference, so four successive calls in seed() give four different words
// even for seed 0.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void GameRandom::seed(std::uint64_t seed) {
    for (std::uint64_t& word : _state) {
        word = splitmix64(seed);
    }
}

std::uint64_t GameRandom::next() {
    // The result and t are both taken from the old state, before the lines below change _state[1].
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

int GameRandom::range(int minInclusive, int maxExclusive) {
    // An empty range uses up no random number.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracting in 64 bits keeps the widest int ranges from overflowing.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Lemire's multiply-shift with rejection of the short first interval:
    // every value of the range is equally likely.
    std::uint64_t x = next() >> 32;
    std::uint64_t m = x * span;
    auto low = static_cast<std::uint32_t>(m);
    // The threshold is smaller than span, so the costly remainder is needed only here. For a span
    // of 6 it is 4, and low values 0 to 3 are drawn again.
    if (low < span) {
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

GameRandom& gameRandom() {
    // Created at the first call with the default seed.
    static GameRandom generator;
    return generator;
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace lumora
