/*
 * Assembles the menu frame on the canvas: a dimming backdrop, the frame image, the close button,
 * the four panels and, last, the MenuController that drives them. The order of creation is also
 * the drawing order, and the controller finds the panels and the button by the names given here.
 */
#include "title/MenuFrame.h"

#include "title/MenuController.h"
#include "title/MenuPanelLayouts.h"
#include "title/MenuStyle.h"
#include "ui/Widgets.h"

namespace lumora::game {

engine::Node& buildMenuFrame(engine::Node& canvas, engine::Resources& resources,
                             Services& services) {
    const engine::Vec2 size = menu::frameSize(canvas.size);
    engine::Node& frame = ui::group(canvas, "pnlMenu", {}, size);
    ui::blocker(frame, "imgMenuBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    ui::image(frame, "imgMenuFrame",
              resources.sprite("Images/Cabinet/Panel").withBorder(menu::kPanelBorder), {}, size);
    // Under the panels, so a panel may cover it with a close of its own.
    ui::button(frame, "btnClose", resources.sprite("Images/Dialog/Close"),
               menu::closePosition(size), menu::kCloseSize);
    buildShopPanel(frame, resources, services);
    buildAchievementPanel(frame, resources, services);
    buildHistoryPanel(frame, resources);
    buildSettingPanel(frame, resources, services);
    // Added after the close button and the panels, which its awake looks up as children of the
    // frame.
    frame.addComponent<MenuController>();
    frame.setActive(false);
    return frame;
}

}  // namespace lumora::game
