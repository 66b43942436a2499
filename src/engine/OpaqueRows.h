#pragma once

#include <SDL_rect.h>

#include <vector>

struct SDL_Surface;

namespace lumora::engine {

// Where a picture's pixels are opaque, row by row: the widest run of full
// alpha in each row. A part of the picture inside them may be copied
// without blending, which gives the same pixels at a fraction of the cost.
class OpaqueRows {
  public:
    // Nothing is opaque in an empty one.
    OpaqueRows() = default;
    explicit OpaqueRows(SDL_Surface& surface);

    // Every pixel of the region (in the picture's pixels) has full alpha.
    bool covers(const SDL_Rect& region) const;

  private:
    struct Run {
        int begin = 0;
        int end = 0;
    };
    std::vector<Run> _rows;
};

}  // namespace lumora::engine
