/*
 * Finds where the focus goes among rectangles by grouping their indices into rows. readingOrder()
 * joins the rows into one list, which the sideways moves of nextFocus() step through, while the
 * vertical moves pick from a neighbouring row. Nothing is kept between calls: the rows are worked
 * out again each time, and results are indices into the caller's list.
 */
#include "engine/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora::engine {

namespace {

float centreX(const LayoutRect& r) {
    return (r.left + r.right) * 0.5f;
}

float centreY(const LayoutRect& r) {
    return (r.bottom + r.top) * 0.5f;
}

// Rows of indices, top first, each from left to right.
std::vector<std::vector<std::size_t>> rowsOf(const std::vector<LayoutRect>& rects) {
    std::vector<std::size_t> byTop(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        byTop[i] = i;
    }
    // y points up: the top of the screen has the largest top edge.
    std::stable_sort(byTop.begin(), byTop.end(), [&rects](std::size_t a, std::size_t b) {
        // Between equal tops the leftmost comes first, so it is the one that can open a row.
        if (rects[a].top != rects[b].top) {
            return rects[a].top > rects[b].top;
        }
        return rects[a].left < rects[b].left;
    });
    std::vector<std::vector<std::size_t>> rows;
    for (const std::size_t index : byTop) {
        const float y = centreY(rects[index]);
        // Only the first member sets a row's height, so a row can't creep downwards as others
        // join. With a first one from 60 to 100, a centre at 70 joins and one at 50 doesn't; the
        // edges count as inside.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& candidate) {
            const LayoutRect& first = rects[candidate.front()];
            return y >= first.bottom && y <= first.top;
        });
        if (row == rows.end()) {
            rows.push_back({index});
        } else {
            row->push_back(index);
        }
    }
    // Sorting waits until all rows are filled, because the grouping above needs the topmost member
    // at the front.
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&rects](std::size_t a, std::size_t b) {
            return rects[a].left < rects[b].left;
        });
    }
    return rows;
}

}  // namespace

std::vector<std::size_t> readingOrder(const std::vector<LayoutRect>& rects) {
    std::vector<std::size_t> order;
    order.reserve(rects.size());
    for (const auto& row : rowsOf(rects)) {
        order.insert(order.end(), row.begin(), row.end());
    }
    return order;
}

std::size_t nextFocus(const std::vector<LayoutRect>& rects, std::size_t from, FocusMove move) {
    // Also catches an empty list, so the counts used as divisors below are never zero.
    if (from >= rects.size()) {
        return from;
    }
    const auto rows = rowsOf(rects);
    std::size_t rowIndex = 0;
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto at = std::find(rows[r].begin(), rows[r].end(), from);
        if (at != rows[r].end()) {
            rowIndex = r;
            column = static_cast<std::size_t>(at - rows[r].begin());
        }
    }
    switch (move) {
        case FocusMove::LEFT:
        case FocusMove::RIGHT: {
            const std::vector<std::size_t> order = readingOrder(rects);
            const auto at = std::find(order.begin(), order.end(), from);
            const auto position = static_cast<std::size_t>(at - order.begin());
            const std::size_t count = order.size();
            // Adding count first keeps the unsigned subtraction from wrapping: at position 0 of 4,
            // LEFT gives (0 + 4 - 1) % 4 = 3.
            return order[move == FocusMove::RIGHT ? (position + 1) % count
                                                  : (position + count - 1) % count];
        }
        case FocusMove::UP:
        case FocusMove::DOWN: {
            if (rows.size() < 2) {
                return from;
            }
            const std::size_t count = rows.size();
            const auto& target = rows[move == FocusMove::DOWN ? (rowIndex + 1) % count
                                                              : (rowIndex + count - 1) % count];
            // The nearest by centre; of two as near, the one read first.
            const float x = centreX(rects[rows[rowIndex][column]]);
            std::size_t best = target.front();
            float bestDistance = std::numeric_limits<float>::max();
            for (const std::size_t index : target) {
                const float distance = std::abs(centreX(rects[index]) - x);
                // The strict comparison settles ties: members run left to right, so with centres
                // 100 and 200 around 150 the one at 100 stays.
                if (distance < bestDistance) {
                    best = index;
                    bestDistance = distance;
                }
            }
            return best;
        }
    }
    return from;
}

}  // namespace lumora::engine
