/*
 * Draws a medal-difference graph out of child nodes of the given area. slumpGraphRange picks the
 * vertical span, then drawSlumpGraph turns games and medals into fractions of the plot, and the
 * line, zero line and markers share those mappings so that they stay aligned. Children are found
 * by name and reused by later calls, except the marker group, which is rebuilt. Points must come
 * in game order, because the last one sets the horizontal span.
 */
#include "ui/SlumpGraphView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ui/Widgets.h"
#include "util/Saturating.h"

namespace lumora::game::ui {
namespace {

constexpr Color kBackground{0.03f, 0.05f, 0.12f, 0.92f};
constexpr Color kGrid{0.55f, 0.62f, 0.8f, 0.55f};
constexpr Color kLine{0.45f, 1.0f, 0.55f, 1.0f};
constexpr Color kBig{1.0f, 0.22f, 0.25f, 1.0f};
constexpr Color kReg{1.0f, 0.62f, 0.12f, 1.0f};
constexpr Color kAxisText{0.72f, 0.78f, 0.92f, 1.0f};
constexpr int kMedalStep = 100;
constexpr int kMinGames = 100;

// In 64 bits: a hand-edited difference near the 32-bit limit would wrap.
std::int64_t roundUp(std::int64_t value, std::int64_t step) {
    // Rounds up for values of 0 and more only, since integer division truncates toward zero: 101
    // with step 100 gives 200 / 100 * 100 = 200, while 100 stays 100.
    return (value + step - 1) / step * step;
}

// A child that is made once and reused by every later drawing.
Node& part(Node& parent, const std::string& name) {
    Node* existing = parent.findChild(name);
    return existing != nullptr ? *existing : parent.createChild(name);
}

std::string signedMedals(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

// Both extremes start at 0, so the zero line is in range whatever the points are. Differences of
// 250 and -30 give 300 and -100; no points give 100 and -100. The span is therefore never zero,
// which the division in drawSlumpGraph relies on.
SlumpGraphRange slumpGraphRange(const std::vector<DSlumpGraphEntity>& points) {
    int high = 0;
    int low = 0;
    for (const DSlumpGraphEntity& p : points) {
        high = std::max(high, p.MedalDiff);
        low = std::min(low, p.MedalDiff);
    }
    // The low value is widened before it is negated, because the smallest 32-bit integer has no
    // positive counterpart.
    const std::int64_t step = kMedalStep;
    return {saturated(std::max(step, roundUp(high, step))),
            saturated(-std::max(step, roundUp(-static_cast<std::int64_t>(low), step)))};
}

void drawSlumpGraph(Node& area, const std::vector<DSlumpGraphEntity>& points,
                    const SlumpGraphStyle& style) {
    const float labelRoom = style.axisLabels ? style.fontSize * 3.4f : 0.0f;
    const float bottomRoom = style.axisLabels ? style.fontSize * 1.6f : 0.0f;
    Node& background = part(area, "imgGraphBackground");
    background.setSprite(engine::Sprite{});
    background.color = kBackground;
    background.size = area.size;

    Node& plot = part(area, "objGraphPlot");
    // The label room comes off the left and bottom only. Moving the centre by half of that room
    // leaves a margin of 4 at the right and top edges.
    plot.size = {area.size.x - labelRoom - 8.0f, area.size.y - bottomRoom - 8.0f};
    plot.position = {labelRoom * 0.5f, bottomRoom * 0.5f};

    const SlumpGraphRange range = slumpGraphRange(points);
    const int lastGame = points.empty() ? 0 : points.back().GameCount;
    // At least 100 games wide, so nx cannot divide by zero and a short session fills only part of
    // the plot: after 40 games the line ends at 0.4.
    const int games = std::max(kMinGames, lastGame);
    const auto nx = [games](int game) { return static_cast<float>(game) / games; };
    const auto ny = [&range](int diff) {
        // Widening the bottom makes both subtractions below 64-bit.
        const std::int64_t bottom = range.bottom;
        return static_cast<float>(diff - bottom) / static_cast<float>(range.top - bottom);
    };

    Node& zero = part(plot, "imgGraphZero");
    zero.setSprite(engine::Sprite{});
    zero.color = kGrid;
    zero.size = {plot.size.x, 1.5f};
    // Fractions run from the lower left corner but node positions from the parent's centre, hence
    // the 0.5. For a range of 300 to -100, ny(0) is 0.25 and the line sits a quarter of the height
    // below the centre.
    zero.position = {0.0f, (ny(0) - 0.5f) * plot.size.y};

    Node& line = part(plot, "objGraphLine");
    line.size = plot.size;
    engine::Polyline polyline{{{0.0f, ny(0)}}, kLine, style.lineWidth};
    for (const DSlumpGraphEntity& p : points) {
        polyline.points.push_back({nx(p.GameCount), ny(p.MedalDiff)});
    }
    line.polyline = std::move(polyline);

    // Markers are made afresh: their number changes with every bonus.
    if (Node* old = plot.findChild("objGraphMarkers")) {
        // The outgoing group gives up its name before the new one takes it, so a lookup by name
        // cannot land on the old group should it still be in the tree.
        old->destroy();
        old->setName("objGraphMarkersOld");
    }
    Node& markers = plot.createChild("objGraphMarkers");
    markers.size = plot.size;
    int bonusNum = 0;
    for (const DSlumpGraphEntity& p : points) {
        if (p.BonusType == 0) {
            continue;
        }
        Node& marker = markers.createChild("imgGraphBonus" + std::to_string(++bonusNum));
        marker.setSprite(engine::Sprite{});
        // Any bonus type other than 0 and 1 gets the REG colour.
        marker.color = p.BonusType == 1 ? kBig : kReg;
        marker.size = {style.markerSize, style.markerSize};
        marker.position = {(nx(p.GameCount) - 0.5f) * plot.size.x,
                           (ny(p.MedalDiff) - 0.5f) * plot.size.y};
    }

    if (!style.axisLabels) {
        return;
    }
    const TextStyle left{
        .fontSize = style.fontSize, .color = kAxisText, .align = engine::TextAlign::Right};
    const float labelX = -area.size.x * 0.5f + labelRoom * 0.5f;
    const Vec2 labelSize{labelRoom - 4.0f, style.fontSize * 1.4f};
    const auto axisText = [&](const std::string& name, const std::string& content, Vec2 at,
                              const TextStyle& textStyle) {
        Node& label = part(area, name);
        label.position = at;
        label.size = labelSize;
        label.setText(content);
        label.label->fontSize = textStyle.fontSize;
        label.label->color = textStyle.color;
        label.label->align = textStyle.align;
    };
    const float plotY = plot.position.y;
    axisText("txtGraphTop", signedMedals(range.top), {labelX, plotY + plot.size.y * 0.5f}, left);
    axisText("txtGraphZero", "0", {labelX, plotY + (ny(0) - 0.5f) * plot.size.y}, left);
    axisText("txtGraphBottom", signedMedals(range.bottom), {labelX, plotY - plot.size.y * 0.5f},
             left);
    const float axisY = -area.size.y * 0.5f + bottomRoom * 0.5f + 2.0f;
    const float plotLeft = plot.position.x - plot.size.x * 0.5f;
    const float plotRight = plot.position.x + plot.size.x * 0.5f;
    // Labels are placed by their centre, so half a label's width inward puts the outer edge flush
    // with the end of the plot.
    axisText("txtGraphStartGame", "0G", {plotLeft + labelSize.x * 0.5f, axisY},
             {.fontSize = style.fontSize, .color = kAxisText, .align = engine::TextAlign::Left});
    axisText("txtGraphEndGame", std::to_string(games) + "G",
             {plotRight - labelSize.x * 0.5f, axisY},
             {.fontSize = style.fontSize, .color = kAxisText, .align = engine::TextAlign::Right});
}

}  // namespace lumora::game::ui
