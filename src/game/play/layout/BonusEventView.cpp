/*
 * Builds the nodes that a bonus brings to the cabinet, all of them inactive, so that later code
 * only has to switch them on and set their text or colour. Captions and numbers are children of
 * their plate or group, so they show and hide with it. buildBonusLettering returns nothing, so its
 * two nodes have to be reached through the tree under the reels, while the other two builders hand
 * back the node they made.
 */
#include "play/layout/BonusEventView.h"

#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {

using engine::Node;

engine::Node& buildCabinetFlash(engine::Node& cabinet, engine::Vec2 size) {
    Node& flash = ui::group(cabinet, "imgCabinetFlash", {}, size);
    flash.setSprite(engine::Sprite{});
    // Alpha starts at 0, so activating the node is not enough to show the glow: its alpha has to
    // be raised too.
    flash.color = {1.0f, 0.86f, 0.4f, 0.0f};
    flash.setActive(false);
    return flash;
}

void buildBonusLettering(engine::Node& reels, engine::Resources& resources) {
    Node& letter = ui::text(reels, "txtBonusLetter", "BIG BONUS", {}, {520.0f, 96.0f},
                            {.fontSize = 64.0f, .color = kGold, .outline = true, .shadow = true});
    letter.setActive(false);

    Node& plate = ui::image(reels, "objBonusPayOut", panelSprite(resources), {0.0f, -104.0f},
                            {300.0f, 104.0f});
    plate.color = {0.35f, 0.3f, 0.5f, 1.0f};
    ui::text(plate, "txtBonusPayOutCaption", "GET", {0.0f, 30.0f}, {260.0f, 28.0f},
             {.fontSize = 22.0f, .color = kPanelText, .outline = true});
    ui::text(plate, "txtBonusPayOut", "0", {0.0f, -12.0f}, {280.0f, 64.0f},
             {.fontSize = 56.0f, .color = kLedAmber, .outline = true, .shadow = true});
    plate.setActive(false);
}

engine::Node& buildChainCounter(engine::Node& cabinet, engine::Vec2 centre) {
    Node& chain = ui::group(cabinet, "objChain", centre, {112.0f, 84.0f});
    ui::text(chain, "txtChain", "2", {0.0f, 12.0f}, {112.0f, 52.0f},
             {.fontSize = 44.0f, .color = kGold, .outline = true, .shadow = true});
    ui::text(chain, "txtChainCaption", "連チャン", {0.0f, -26.0f}, {112.0f, 26.0f},
             {.fontSize = 20.0f, .color = kPanelText, .outline = true});
    chain.setActive(false);
    return chain;
}

}  // namespace lumora::game::layout
