#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace lumora::engine {

// How the focus ring looks; the game sets it to match its controls.
struct FocusRingStyle {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // A darker edge on both sides of the line, so the ring shows on light
    // and dark controls alike.
    Color outline{0.0f, 0.0f, 0.0f, 0.7f};
    float thickness = 4.0f;         // of the line, in layout units
    float outlineThickness = 2.0f;  // on each side of the line
    float gap = 4.0f;               // between the control's edge and the line
};

// The mark around the control that keys press: a frame of plain rectangles
// in a tree of its own, drawn over every scene.
class FocusRing {
  public:
    FocusRing();

    void setStyle(const FocusRingStyle& style);
    const FocusRingStyle& style() const { return _style; }

    // Frames the rectangle (layout units), or hides the ring.
    void show(const LayoutRect& control);
    void hide();
    bool isShown() const { return _root.activeSelf(); }
    // The ring's outer edge while it is shown.
    std::optional<LayoutRect> outerRect() const;

    const Node& root() const { return _root; }

  private:
    void place();

    FocusRingStyle _style;
    LayoutRect _control{};
    Node _root{"objFocusRing"};
};

}  // namespace lumora::engine
