/*
 * Switches the title's menu frame between its four panels. awake binds each panel's node and
 * manager by name; showMenu then activates the frame, hides every panel and lets the chosen
 * manager show its own. The last panel shown is remembered in _showMenu, which tapClose needs to
 * decide whether the settings may hold the frame open.
 */
#include "title/MenuController.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "title/AchievementMenuManager.h"
#include "title/HistoryMenuManager.h"
#include "title/SettingMenuManager.h"
#include "title/ShopMenuManager.h"
#include "title/TitleSceneManager.h"

namespace lumora::game {

void MenuController::awake() {
    engine::Node& frame = node();
    if (engine::Node* manager = scene().find("ObjTitleManager")) {
        objTitleMngr = manager->ref();
        _titleSceneMngr = manager->getComponent<TitleSceneManager>();
    }
    // The manager's type is taken from the pointer passed in, so one lambda serves all four
    // panels. If a panel is missing, its ref and pointer stay as they were, unset and null.
    const auto bind = [&frame](const char* name, engine::NodeRef& ref, auto*& component) {
        if (engine::Node* panel = frame.findChild(name)) {
            ref = panel->ref();
            component = panel->getComponent<
                std::remove_pointer_t<std::remove_reference_t<decltype(component)>>>();
        }
    };
    bind("objMenuShop", shop, _shopMenuMngr);
    bind("objMenuMission", mission, _achievementMenuMngr);
    bind("objMenuHistory", history, _historyMenuMngr);
    bind("objMenuSetting", setting, _settingMenuMngr);
    if (engine::Node* close = frame.findChild("btnClose")) {
        close->makeButton().onClick = [this] { tapClose(); };
    }
}

// The chosen panel's manager is used without a check, so awake must have bound it first. NONE
// opens the frame with no panel and leaves _showMenu unchanged.
void MenuController::showMenu(TITLE_MENU titleMenu) {
    engine::Node& frame = node();
    frame.position = {};
    frame.setActive(true);
    for (const engine::NodeRef& panel : {shop, mission, history, setting}) {
        if (engine::Node* p = panel.get()) {
            p->setActive(false);
        }
    }
    switch (titleMenu) {
        case TITLE_MENU::SHOP:
            _showMenu = titleMenu;
            _shopMenuMngr->showThis();
            break;
        case TITLE_MENU::MISSION:
            _showMenu = titleMenu;
            _achievementMenuMngr->showThis();
            break;
        case TITLE_MENU::HISTORY:
            _showMenu = titleMenu;
            _historyMenuMngr->showThis();
            break;
        case TITLE_MENU::SETTING:
            _showMenu = titleMenu;
            _settingMenuMngr->showThis();
            break;
        default:
            break;
    }
}

void MenuController::tapClose() {
    if (_showMenu == TITLE_MENU::SETTING && _settingMenuMngr &&
        _settingMenuMngr->checkChangeSetting()) {
        // Unsaved settings are closed through the panel's own close, which asks first.
        return;
    }
    closeMenu();
}

// Only the frame is switched off. The panel inside keeps its own active state until the next
// showMenu hides it.
void MenuController::closeMenu() {
    node().setActive(false);
}

}  // namespace lumora::game
