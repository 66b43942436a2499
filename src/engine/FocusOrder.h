#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

namespace lumora::engine {

// Where a key moves the focus: up and down to the nearest control of the row
// above or below, left and right to the previous or next control in reading
// order (Tab's next and previous do the same).
enum class FocusMove { UP, DOWN, LEFT, RIGHT };

// Indices of the rectangles in reading order: rows from the top of the screen
// down, each row from left to right. A rectangle shares the row of the first
// (topmost) one of that row when its centre lies within that one's height.
std::vector<std::size_t> readingOrder(const std::vector<LayoutRect>& rects);

// The rectangle the focus goes to from `from` (an index into `rects`). Every
// move wraps around at the ends, so every control is reached from any
// other. A move with nowhere else to go stays where it is.
std::size_t nextFocus(const std::vector<LayoutRect>& rects, std::size_t from, FocusMove move);

}  // namespace lumora::engine
