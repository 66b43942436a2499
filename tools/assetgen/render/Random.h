#pragma once

#include <cstdint>

#include "base/GameRandom.h"

namespace lumora::assetgen {

// The program's generator with the draws pictures need. Fixed seeds give the
// same sequence on every machine, so scattered sparkles and noise land in the
// same place on every build.
class Random {
  public:
    explicit Random(std::uint64_t seed) : _source(seed) {}

    // Uniform in [0, 1): the top 24 bits, exact in a float.
    float unit() { return static_cast<float>(_source() >> 40) / static_cast<float>(1ull << 24); }
    float between(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return _source.range(0, n); }

  private:
    GameRandom _source;
};

}  // namespace lumora::assetgen
