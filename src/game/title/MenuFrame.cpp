#include "title/MenuFrame.h"

#include "title/AchievementMenuManager.h"
#include "title/HistoryMenuManager.h"
#include "title/MenuController.h"
#include "title/SettingMenuManager.h"
#include "title/ShopMenuManager.h"
#include "ui/Widgets.h"

namespace lumora::game {

engine::Node& buildMenuFrame(engine::Node& canvas, engine::Resources& resources) {
    engine::Node& frame = ui::group(canvas, "pnlMenu", {}, canvas.size);
    ui::blocker(frame, "imgMenuBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    ui::image(frame, "imgMenuFrame",
              resources.sprite("Images/Cabinet/Panel").withBorder({24, 24, 24, 24}), {},
              {500.0f, 640.0f});
    ui::group(frame, "objMenuShop").addComponent<ShopMenuManager>();
    ui::group(frame, "objMenuMission").addComponent<AchievementMenuManager>();
    ui::group(frame, "objMenuHistory").addComponent<HistoryMenuManager>();
    ui::group(frame, "objMenuSetting").addComponent<SettingMenuManager>();
    ui::button(frame, "btnClose", resources.sprite("Images/Dialog/Close"), {220.0f, 290.0f},
               {60.0f, 60.0f});
    frame.addComponent<MenuController>();
    frame.setActive(false);
    return frame;
}

}  // namespace lumora::game
