#pragma once

#include <functional>

#include "engine/Component.h"

namespace lumora::engine {

// A control: the topmost active control under the pointer gets the press,
// the same control gets the release, and a release over it is also a click.
// A control that is not interactable still takes the press away from what
// lies below it, but calls nothing.
class Button : public Component {
  public:
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onClick;
    // Left and right while the control has the focus, for a control that
    // changes a value (a slider): -1 or +1. Without it they move the focus.
    std::function<void(int step)> onAdjust;
    bool interactable = true;
    // Whether keys may move the focus here. Off for a control that only
    // catches taps on free space (a whole-screen button) or that is not the
    // game's own (an advertisement).
    bool focusable = true;
};

}  // namespace lumora::engine
