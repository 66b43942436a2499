#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Node.h"
#include "services/Services.h"

namespace lumora::game {

// The analysis sheet: an overlay with the machine's figures per setting,
// opened from a button of either scene and closed by its own button.
class KaisekiController : public engine::Component {
  public:
    explicit KaisekiController(Services& services) : _services(services) {}

    static constexpr const char* TEMPLATE_NAME = "Prefabs/ObjKaiseki";

    // "ObjKaiseki" with its table and its close button "btnKaisekiClose".
    static std::unique_ptr<engine::Node> makeTemplate(Services& services);

    void awake() override;
    void tapClose();
    void destroyThis();
    void playSE();

  private:
    Services& _services;
};

}  // namespace lumora::game
