#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Typesetter.h"

namespace lumora::assetgen::service {

inline constexpr int kCardWidth = 440;
inline constexpr int kCardHeight = 300;

// Everything one detail picture of the shop shows.
struct Card {
    std::string heading;
    std::vector<std::string> lines;  // under the illustration, one or two
    std::optional<int> type;         // ServiceType; none draws a plain emblem
    std::optional<int> value;        // the figure in the illustration
    int levels = 0;                  // buyable levels of the line, marked when more than one
    int reached = 0;                 // how many of those this picture stands for
    bool soldOut = false;            // the illustration faded under a "SOLD OUT" stamp
    bool locked = false;             // a padlock instead of the illustration
};

// The card: gold rim round a dark glossy face, the heading, the level marks,
// the illustration and the lines in a plate at the bottom.
Canvas drawCard(Typesetter& text, const Card& card);

}  // namespace lumora::assetgen::service
