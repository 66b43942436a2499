#pragma once

#include <array>
#include <cstddef>

#include "global/GlobalData.h"

// What each role of the lottery becomes and pays, as tables indexed by
// KOYAKU: the role is random, and a switch on it would be mispredicted.
namespace lumora::roles {

// A drawn role with no bonus held: the role played and the bonus it puts on
// hold.
struct Fresh {
    GlobalData::KOYAKU role;
    GlobalData::BONUS held;
};

inline constexpr std::array<Fresh, 11> kFresh = {{
    {GlobalData::KOYAKU::NONE, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::REPLAY, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::BUDO, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::PIERROT, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::BELL, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::CHERRY, GlobalData::BONUS::NONE},
    {GlobalData::KOYAKU::CHERRY_REG, GlobalData::BONUS::REG},
    {GlobalData::KOYAKU::CHERRY_BIG, GlobalData::BONUS::BIG},
    {GlobalData::KOYAKU::REACH, GlobalData::BONUS::REG},
    {GlobalData::KOYAKU::REACH, GlobalData::BONUS::BIG},
    {GlobalData::KOYAKU::REACH, GlobalData::BONUS::NONE},
}};

// Medals paid.
inline constexpr std::array<int, 11> kPayout = {0, 0, 7, 10, 14, 2, 2, 2, 104, 325, 0};

inline std::size_t index(GlobalData::KOYAKU koyaku) {
    return static_cast<std::size_t>(koyaku);
}

// The role a held bonus lines up in its bonus spin.
inline GlobalData::KOYAKU linedUpBy(GlobalData::BONUS held) {
    return held == GlobalData::BONUS::REG ? GlobalData::KOYAKU::BONUS_REG
                                          : GlobalData::KOYAKU::BONUS_BIG;
}

}  // namespace lumora::roles
