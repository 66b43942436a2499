/*
 * Expands one seed into the generator's state and holds the program's shared instance.
 */
#include "base/GameRandom.h"

#include <random>

namespace lumora {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void GameRandom::seed(std::uint64_t seed) {
    // Each call advances `seed`, so the four words differ; an all-zero state would yield zeros
    // forever.
    for (std::uint64_t& word : _state) {
        word = splitmix64(seed);
    }
}

GameRandom& gameRandom() {
    static GameRandom generator;
    return generator;
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace lumora
