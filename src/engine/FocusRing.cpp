/*
 * Draws a ring around a rectangle as two nested frames, each made of four plain sprites under one
 * root node. The constructor makes the children once and leaves the root inactive; show() and
 * setStyle() store their input and call place(), which moves, sizes and colours them. Hiding just
 * deactivates the root.
 */
#include "engine/FocusRing.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace lumora::engine {

namespace {

// Children of the root: the outline's four sides, then the line's.
constexpr std::array<const char*, 4> kSides{"Top", "Bottom", "Left", "Right"};

// Four sides of a frame, the children of `root` from `first` on; `outer` is
// relative to the root's centre.
void frame(Node& root, std::size_t first, const LayoutRect& outer, float thickness, Color color) {
    const float width = outer.right - outer.left;
    const float height = outer.top - outer.bottom;
    const float midX = (outer.left + outer.right) * 0.5f;
    const float midY = (outer.bottom + outer.top) * 0.5f;
    // The upright sides stop short of the top and bottom ones, so no corner is painted twice,
    // which would show with a translucent colour. At height 100 and thickness 8 they are 84 tall.
    const std::array<std::pair<Vec2, Vec2>, 4> sides{{
        {{midX, outer.top - thickness * 0.5f}, {width, thickness}},
        {{midX, outer.bottom + thickness * 0.5f}, {width, thickness}},
        {{outer.left + thickness * 0.5f, midY}, {thickness, height - 2.0f * thickness}},
        {{outer.right - thickness * 0.5f, midY}, {thickness, height - 2.0f * thickness}},
    }};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        Node& side = root.child(first + i);
        side.position = sides[i].first;
        side.size = sides[i].second;
        side.color = color;
    }
}

LayoutRect grown(const LayoutRect& r, float by) {
    return {r.left - by, r.bottom - by, r.right + by, r.top + by};
}

}  // namespace

FocusRing::FocusRing() {
    for (const char* layer : {"Outline", "Line"}) {
        for (const char* side : kSides) {
            _root.createChild(std::string("imgFocusRing") + layer + side).setSprite(Sprite{});
        }
    }
    _root.setActive(false);
}

void FocusRing::setStyle(const FocusRingStyle& style) {
    _style = style;
    place();
}

void FocusRing::show(const LayoutRect& control) {
    _control = control;
    _root.setActive(true);
    place();
}

void FocusRing::hide() {
    _root.setActive(false);
}

std::optional<LayoutRect> FocusRing::outerRect() const {
    if (!isShown()) {
        return std::nullopt;
    }
    // With the default style the edge lies 4 + 4 + 2 * 2 = 12 units outside the control.
    return grown(_control, _style.gap + _style.thickness + 2.0f * _style.outlineThickness);
}

void FocusRing::place() {
    const float outline = _style.outlineThickness;
    const LayoutRect outer = grown(_control, _style.gap + _style.thickness + 2.0f * outline);
    // The tree's own box is the ring's, so a dump shows where it stands.
    const Vec2 centre{(outer.left + outer.right) * 0.5f, (outer.bottom + outer.top) * 0.5f};
    _root.position = centre;
    _root.size = {outer.right - outer.left, outer.top - outer.bottom};
    const auto local = [centre](const LayoutRect& r) {
        return LayoutRect{r.left - centre.x, r.bottom - centre.y, r.right - centre.x,
                          r.top - centre.y};
    };
    frame(_root, 0, local(outer), _style.thickness + 2.0f * outline, _style.outline);
    frame(_root, kSides.size(), local(grown(_control, _style.gap + _style.thickness + outline)),
          _style.thickness, _style.color);
}

}  // namespace lumora::engine
