#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawCommand.h"

namespace lumora::engine {

// A hash of a frame's draws, in order, each with everything that decides the
// pixels it writes, on an output of that size. Two frames with the same
// signature draw the same pixels, so an idle screen need not be drawn again:
// the window keeps its last picture and the core stays free. Taken from the
// draws themselves, whatever the renderer draws from is in it, and a change
// that draws nothing (a hidden node, a node without a picture) is not.
std::uint64_t frameSignature(const std::vector<DrawCommand>& commands, int width, int height);

}  // namespace lumora::engine
