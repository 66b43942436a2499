/*
 * Builds the header band: a plate, and on it one content group that holds a row of five counters,
 * the bonus history gauge and a side panel. counterCell lays out each caption and number pair, and
 * buildBonusHistory fills the gauge column by column. The numbers here are only starting values,
 * and the nodes carry fixed names by which they can be found and updated later. Children are
 * placed relative to their own panel's centre, so a panel can move without touching its cells.
 */
#include "play/layout/CounterPanelView.h"

#include <string>

#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kHistorySlots = 9;
constexpr int kHistoryLights = 10;
// Tight enough that the caption above and the slot numbers below, at a
// readable size, stay inside the gauge's frame.
constexpr Vec2 kLight{16.0f, 3.5f};
// Lights 3.5 tall at a pitch of 4.5 leave 1 unit of dark between them. Ten of them reach from
// -18.5 to 22, just under the caption, whose box starts at 25.
constexpr float kLightPitch = 4.5f;
constexpr float kGaugeHeight = 80.0f;
constexpr float kSlotPitch = 24.0f;

// One counter: a caption over an LCD number.
void counterCell(Node& parent, const std::string& captionName, const std::string& caption,
                 const std::string& valueName, const std::string& value, Vec2 centre, float width,
                 float valueSize, engine::Color colour = kLedDigit) {
    // The caption's box ends 9 above the centre, exactly where the number's box begins, so
    // changing one height or offset means moving the other. A cell takes 25 units above its centre
    // and 21 below.
    ui::text(parent, captionName, caption, {centre.x, centre.y + 17.0f}, {width, 16.0f},
             captionStyle());
    ui::text(parent, valueName, value, {centre.x, centre.y - 6.0f}, {width, 30.0f},
             ledStyle(valueSize, colour));
}

void buildBonusHistory(Node& header, engine::Resources& resources, Vec2 centre) {
    const float width = kSlotPitch * kHistorySlots + 8.0f;
    Node& gauge = ui::image(header, "objBonusHistory", counterSprite(resources), centre,
                            {width, kGaugeHeight});
    ui::text(gauge, "txtCaptionBonusHistory", "BONUS HISTORY", {0.0f, 31.0f}, {width, 12.0f},
             captionStyle(11.0f));
    const engine::Sprite none = resources.sprite("Images/History/PointNone");
    // Centres the row of columns on the gauge: with nine slots 24 apart the first stands at -96
    // and the last at 96.
    const float firstX = -kSlotPitch * (kHistorySlots - 1) * 0.5f;
    const float lightsBottom = -18.5f;
    for (int slot = 0; slot < kHistorySlots; ++slot) {
        const float x = firstX + kSlotPitch * static_cast<float>(slot);
        // The light names repeat in every column, so a search for one has to start from its own
        // objHistory_ node.
        Node& column = ui::group(gauge, "objHistory_" + std::to_string(slot), {x, 0.0f},
                                 {kSlotPitch, kGaugeHeight});
        for (int k = 0; k < kHistoryLights; ++k) {
            // Named as the controller looks them up, slot by slot.
            ui::image(column, "ImgHistoryGage_" + std::to_string(k + 1), none,
                      {0.0f, lightsBottom + kLightPitch * static_cast<float>(k)}, kLight);
        }
        // Markers 1 to 8 belong to the past bonuses; the ninth sits under
        // the current run and stays unlit.
        const int marker = slot == 0 ? kHistorySlots : slot;
        ui::image(column, "imgHitory_Bottom_" + std::to_string(marker), none,
                  {0.0f, lightsBottom - 5.5f}, kLight);
        // The label's box is 6 units wider than the column to give NOW some room, so neighbouring
        // boxes overlap slightly.
        ui::text(column, "txtHistorySlot_" + std::to_string(slot),
                 slot == 0 ? "NOW" : std::to_string(slot), {0.0f, lightsBottom - 12.5f},
                 {kSlotPitch + 6.0f, 12.0f}, captionStyle(11.0f));
    }
}

}  // namespace

engine::Node& buildHeader(engine::Node& parent, engine::Resources& resources, float centreY) {
    Node& header = ui::group(parent, "pnlHeader", {0.0f, centreY}, {kWidth, kHeaderHeight});
    ui::image(header, "imgHeaderPanel", panelSprite(resources), {}, {kBodyWidth, kHeaderHeight});
    // The counters move as one inside the plate when a tall screen grows it.
    Node& content = ui::group(header, "objHeaderContent", {}, {kWidth, kHeaderHeight});

    Node& counters = ui::image(content, "imgCounterPanel", counterSprite(resources), {0.0f, 40.0f},
                               {512.0f, 62.0f});
    const float cellWidth = 100.0f;
    // Five cells, 100 wide and 102 apart, span -254 to 254 and just fit the 512 wide panel; a
    // sixth would need a new pitch.
    counterCell(counters, "txtCaptionBB", "BIG", "txtBB", "0", {-204.0f, 0.0f}, cellWidth, 28.0f);
    counterCell(counters, "txtCaptionRB", "REG", "txtRB", "0", {-102.0f, 0.0f}, cellWidth, 28.0f);
    counterCell(counters, "txtCaptionGameCount", "GAME", "txtGameCount", "0", {0.0f, 0.0f},
                cellWidth, 28.0f);
    counterCell(counters, "txtCaptionTotalGameCount", "TOTAL", "txtTotalGameCount", "0",
                {102.0f, 0.0f}, cellWidth, 28.0f);
    counterCell(counters, "txtCaptionRange", "確率", "txtRange", "1 / 0", {204.0f, 0.0f}, cellWidth,
                22.0f, kLedAmber);

    // The gauge is 224 wide and ends at x -24, and the side panel starts at -20, so widening
    // either one closes the gap of 4.
    buildBonusHistory(content, resources, {-136.0f, -33.0f});

    Node& side = ui::image(content, "imgSideCounterPanel", counterSprite(resources),
                           {118.0f, -33.0f}, {276.0f, kGaugeHeight});
    counterCell(side, "txtCaptionRemainingGameCount", "残りゲーム", "txtRemainingGameCount", "0",
                {-92.0f, 10.0f}, 92.0f, 24.0f, kLedGreen);
    counterCell(side, "txtCaptionMedalDiff", "差枚", "txtMedalDiff", "0", {0.0f, 10.0f}, 92.0f,
                24.0f);
    // The group lets the caption and the number be hidden with one call. The cell inside sits at
    // the group's own centre, which continues the 92 unit pitch of the two cells before it.
    Node& budo = ui::group(side, "objBudoCount", {92.0f, 10.0f}, {92.0f, 50.0f});
    counterCell(budo, "txtCaptionBudoCount", "ぶどう", "txtBudoCount", "0", {}, 92.0f, 24.0f,
                {0.78f, 0.55f, 1.0f, 1.0f});
    budo.setActive(false);
    ui::text(side, "txtCaptionMachine", "LUMORA  PELLWICK", {0.0f, -28.0f}, {260.0f, 14.0f},
             captionStyle(11.0f));
    return header;
}

}  // namespace lumora::game::layout
