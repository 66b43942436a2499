#pragma once

#include "engine/Component.h"

namespace lumora::game {

// One panel of the title's menu frame.
class ShopMenuManager : public engine::Component {
  public:
    void showThis();
    void closeThis();
    // The confirmed purchase of the selected service level.
    void tapBuy();
};

}  // namespace lumora::game
