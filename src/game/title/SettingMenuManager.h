#pragma once

#include "engine/Component.h"

namespace lumora::game {

// The settings panel of the title's menu frame.
class SettingMenuManager : public engine::Component {
  public:
    void showThis();
    // True when the working copy differs from the stored settings.
    bool checkChangeSetting();
    void updateChangedSetting();
    // Closes the menu; asks first when there are unsaved changes and not forced.
    void closeThis(bool forced);
};

}  // namespace lumora::game
