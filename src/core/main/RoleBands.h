#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "global/GlobalData.h"

namespace lumora {

// The role lottery's bands as one table indexed by the 16-bit draw: a draw
// finds its band with one load, no search and no branch on the role.
class RoleBands {
  public:
    // Draws cover 0 <= v < DRAW_RANGE.
    static constexpr int DRAW_RANGE = 65536;
    // The exclusive upper bounds of the bands of REPLAY, BUDO, PIERROT, BELL,
    // CHERRY, CHERRY_REG, CHERRY_BIG, BONUS_REG and BONUS_BIG, in that order.
    using UpperBounds = std::array<int, 9>;

    explicit RoleBands(const UpperBounds& bounds) : _bounds(bounds), _band(DRAW_RANGE) {
        // A draw below an earlier band's bound belongs to that band already,
        // so each band fills only from the highest bound before it.
        int filled = 0;
        for (std::size_t i = 0; i < _bounds.size(); ++i) {
            const int end = std::min(_bounds[i], DRAW_RANGE);
            if (end > filled) {
                std::fill(_band.begin() + filled, _band.begin() + end,
                          static_cast<std::uint8_t>(kRoles[i]));
                filled = end;
            }
        }
        std::fill(_band.begin() + filled, _band.end(),
                  static_cast<std::uint8_t>(GlobalData::KOYAKU::NONE));
    }

    const UpperBounds& bounds() const { return _bounds; }

    // The first band whose upper bound lies above v; NONE above them all.
    GlobalData::KOYAKU operator()(int v) const {
        if (static_cast<unsigned>(v) < _band.size()) [[likely]] {
            return static_cast<GlobalData::KOYAKU>(_band[static_cast<std::size_t>(v)]);
        }
        return byBounds(v);
    }

  private:
    static constexpr GlobalData::KOYAKU kRoles[] = {
        GlobalData::KOYAKU::REPLAY,     GlobalData::KOYAKU::BUDO,
        GlobalData::KOYAKU::PIERROT,    GlobalData::KOYAKU::BELL,
        GlobalData::KOYAKU::CHERRY,     GlobalData::KOYAKU::CHERRY_REG,
        GlobalData::KOYAKU::CHERRY_BIG, GlobalData::KOYAKU::BONUS_REG,
        GlobalData::KOYAKU::BONUS_BIG};

    GlobalData::KOYAKU byBounds(int v) const {
        for (std::size_t i = 0; i < _bounds.size(); ++i) {
            if (v < _bounds[i]) {
                return kRoles[i];
            }
        }
        return GlobalData::KOYAKU::NONE;
    }

    UpperBounds _bounds;
    // On the heap: 64 KiB is too much for a small stack (WebAssembly's).
    std::vector<std::uint8_t> _band;
};

}  // namespace lumora
