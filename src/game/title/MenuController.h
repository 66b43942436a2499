#pragma once

#include "engine/Component.h"
#include "engine/NodeRef.h"

namespace lumora::game {

class TitleSceneManager;
class ShopMenuManager;
class AchievementMenuManager;
class HistoryMenuManager;
class SettingMenuManager;

// The title's menu frame: one frame hosting the shop, missions, history and
// settings panels, one at a time.
class MenuController : public engine::Component {
  public:
    enum class TITLE_MENU : int { NONE = 0, SHOP = 1, MISSION = 2, HISTORY = 3, SETTING = 4 };

    void awake() override;

    void showMenu(TITLE_MENU titleMenu);
    // The frame's close button: waits for the settings' confirmation when
    // they have unsaved changes.
    void tapClose();
    void closeMenu();

    engine::NodeRef objTitleMngr;
    engine::NodeRef shop;
    engine::NodeRef mission;
    engine::NodeRef history;
    engine::NodeRef setting;

  private:
    TitleSceneManager* _titleSceneMngr = nullptr;
    ShopMenuManager* _shopMenuMngr = nullptr;
    AchievementMenuManager* _achievementMenuMngr = nullptr;
    HistoryMenuManager* _historyMenuMngr = nullptr;
    SettingMenuManager* _settingMenuMngr = nullptr;
    TITLE_MENU _showMenu = TITLE_MENU::NONE;
};

}  // namespace lumora::game
