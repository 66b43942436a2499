#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Node.h"

namespace lumora::game {

// The analysis sheet: an overlay with the machine's figures per setting,
// opened from a button of either scene and closed by its own button.
class KaisekiController : public engine::Component {
  public:
    static constexpr const char* TEMPLATE_NAME = "Prefabs/ObjKaiseki";

    // "ObjKaiseki" with its table and its close button "btnKaisekiClose".
    static std::unique_ptr<engine::Node> makeTemplate();

    void awake() override;
    void tapClose();
    void destroyThis();
    void playSE();
};

}  // namespace lumora::game
