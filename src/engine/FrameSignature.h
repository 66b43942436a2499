#pragma once

#include <cstdint>

namespace lumora::engine {

class Node;

// A hash of everything that decides how a tree looks. Two frames with the
// same signature draw the same pixels, so an idle screen need not be drawn
// again: the window keeps its last picture and the core stays free.
std::uint64_t frameSignature(const Node& root, std::uint64_t seed);

}  // namespace lumora::engine
