#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace lumora::engine {

class Node;

// A draw as far as the pixels it leaves are concerned: who drew it, what it
// drew and every pixel it can touch.
struct DrawEntry {
    const Node* owner = nullptr;
    int part = 0;
    std::uint64_t signature = 0;
    SDL_Rect reach{};
};

bool overlaps(const SDL_Rect& a, const SDL_Rect& b);
bool contains(const SDL_Rect& outer, const SDL_Rect& inner);
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);
std::uint64_t area(const SDL_Rect& rect);

// Adds the rectangle to disjoint rectangles, joining it with every one it
// overlaps into their bounding box, so no pixel is redrawn twice.
void addDamage(std::vector<SDL_Rect>& rects, const SDL_Rect& rect);

// Where a frame drawn from `after` can differ from one drawn from `before`:
// the reach of every draw that is new, gone or changed, and of every draw
// whose place among the unchanged ones moved. A pixel outside them sees the
// same draws in the same order.
std::vector<SDL_Rect> damageBetween(const std::vector<DrawEntry>& before,
                                    const std::vector<DrawEntry>& after);

}  // namespace lumora::engine
