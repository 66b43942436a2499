#pragma once

#include "engine/Component.h"

namespace lumora::game {

// One panel of the title's menu frame.
class HistoryMenuManager : public engine::Component {
  public:
    void showThis();
    void closeThis();
};

}  // namespace lumora::game
