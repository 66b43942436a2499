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
    bool interactable = true;
};

}  // namespace lumora::engine
