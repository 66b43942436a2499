/*
 * Compares the draw lists of two frames and returns the areas to redraw as disjoint boxes.
 * damageBetween pairs draws by owner and part, passes a pair whose signature, reach and relative
 * order agree, and hands the reach of all other draws, old and new, to addDamage. That function
 * merges overlapping boxes with overlaps and unite. Rectangles are half-open: x + w is the first
 * column outside.
 */
#include "engine/Damage.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace lumora::engine {
namespace {

// The standard library has no hash for pairs. A collision costs only time, since the map still
// compares the full key.
struct KeyHash {
    std::size_t operator()(const std::pair<const Node*, int>& key) const {
        return std::hash<const void*>()(key.first) ^ (static_cast<std::size_t>(key.second) << 1);
    }
};

}  // namespace

// The strict comparisons keep boxes that merely share an edge apart: one from x 0 with w 10 does
// not overlap one at x 10.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// Negative sides count as 0. Widening before the product avoids int overflow: 70000 by 70000 gives
// 4900000000.
std::uint64_t area(const SDL_Rect& rect) {
    return static_cast<std::uint64_t>(std::max(rect.w, 0)) *
           static_cast<std::uint64_t>(std::max(rect.h, 0));
}

void addDamage(std::vector<SDL_Rect>& rects, const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    SDL_Rect joined = rect;
    // A join can reach rectangles that the smaller one missed: start over
    // until the box overlaps none of the rest.
    for (bool grew = true; grew;) {
        grew = false;
        // With {20,0,10,10} and {0,0,10,30} in the list, adding {5,20,20,5} misses the first and
        // joins the second into {0,0,25,30}. The next pass then reaches the first, giving
        // {0,0,30,30}. Each repeat has erased a box, so the loop ends.
        for (auto it = rects.begin(); it != rects.end();) {
            if (overlaps(*it, joined)) {
                joined = unite(*it, joined);
                it = rects.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    rects.push_back(joined);
}

std::vector<SDL_Rect> damageBetween(const std::vector<DrawEntry>& before,
                                    const std::vector<DrawEntry>& after) {
    std::unordered_map<std::pair<const Node*, int>, std::size_t, KeyHash> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // For a repeated owner and part, emplace keeps the first index; the later ones stay unkept
        // and count as damage.
        earlier.emplace(std::pair{before[i].owner, before[i].part}, i);
    }
    std::vector<bool> kept(before.size(), false);
    std::vector<SDL_Rect> damage;
    // Unchanged draws keep their order when their old places rise along the
    // new list; one that falls behind moved past another one.
    std::size_t lastPlace = 0;
    bool anyKept = false;
    for (const DrawEntry& entry : after) {
        const auto found = earlier.find({entry.owner, entry.part});
        if (found != earlier.end()) {
            const DrawEntry& old = before[found->second];
            // anyKept lets place 0 be accepted first. From A, B, C to B, A, C, B is kept at place
            // 1, A at 0 falls behind and is damaged, and C at 2 is kept.
            const bool inOrder = !anyKept || found->second > lastPlace;
            if (old.signature == entry.signature && inOrder && old.reach.x == entry.reach.x &&
                old.reach.y == entry.reach.y && old.reach.w == entry.reach.w &&
                old.reach.h == entry.reach.h) {
                kept[found->second] = true;
                lastPlace = found->second;
                anyKept = true;
                continue;
            }
        }
        addDamage(damage, entry.reach);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Covers draws that are gone and the old position of those that changed or moved.
        if (!kept[i]) {
            addDamage(damage, before[i].reach);
        }
    }
    return damage;
}

}  // namespace lumora::engine
