#pragma once

#include "engine/Geometry.h"

namespace lumora::engine {

class Node;

// Whether a node takes part in input at all: a control, an input blocker or
// a scroll view.
bool isInputTarget(const Node& node);

// The topmost active input target under a layout point: later children before
// earlier ones, children before their parent, nothing outside a clipping
// ancestor. Null when the point hits no target.
Node* hitTest(const Node& root, Vec2 point);

// The nearest scroll view at or above a node.
Node* enclosingScrollView(Node* node);

}  // namespace lumora::engine
