#pragma once

namespace lumora::engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

// Maps linear progress 0..1 to eased progress; 0 and 1 map to themselves.
double applyEase(Ease ease, double t);

}  // namespace lumora::engine
