#pragma once

#include <vector>

#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Node.h"

namespace lumora::game::ui {

// How a slump graph is drawn: the full one of the data panel, with its axes,
// or a small one in a list row or on the result screen.
struct SlumpGraphStyle {
    bool axisLabels = true;
    float lineWidth = 2.5f;
    float markerSize = 9.0f;
    float fontSize = 14.0f;
};

// Draws the medal difference over the games into `area` (a node of the
// graph's size), replacing what an earlier call drew: the zero line, the
// line through the points from game 0, and a marker at every point with a
// bonus (red BIG, orange REG). Axis labels give the games at both ends and
// the medals at the top and bottom, on steps of 100.
void drawSlumpGraph(engine::Node& area, const std::vector<DSlumpGraphEntity>& points,
                    const SlumpGraphStyle& style = {});

// The largest and smallest medal difference the graph's vertical axis shows.
struct SlumpGraphRange {
    int top = 0;
    int bottom = 0;
};
SlumpGraphRange slumpGraphRange(const std::vector<DSlumpGraphEntity>& points);

}  // namespace lumora::game::ui
