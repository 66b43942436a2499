/*
 * Places the nodes of an already built play scene again for a given screen size and aspect, with
 * no state of its own. fitToScreen handles the overlays, the panel anchors and the cabinet, then
 * calls fitBands for the plates and content inside the bands. Both work from placeBands and the
 * same centre functions, so they agree for the same height and aspect. Every node is looked up by
 * name and skipped when absent, so a scene with only some of the nodes can be fitted too.
 */
#include "play/layout/ScreenFit.h"

#include <algorithm>

#include "engine/Node.h"
#include "play/layout/CabinetView.h"
#include "play/layout/DataPanelView.h"
#include "play/layout/MainLayout.h"

namespace lumora::game::layout {

void fitToScreen(engine::Node& canvas, engine::Vec2 layoutSize, CommonUtil::SCREEN_ASPECT aspect) {
    const float height = layoutSize.y;
    const HeaderFotterShift shift = headerFotterShift(aspect);
    canvas.size = layoutSize;
    if (engine::Node* background = canvas.findChild("imgBackground")) {
        // The picture is kept at least 1200 tall, so a window 900 high still gets a 1200 high
        // background.
        background->size = {kWidth, std::max(height, 1200.0f)};
    }
    // Only the size of these roots changes here; what needs more, such as the skip area and the
    // result frame, is handled separately below.
    for (const char* fullScreen : {"btnScreenStart", "pnlResult", "objDialog", "objDebug"}) {
        if (engine::Node* overlay = canvas.findChild(fullScreen)) {
            overlay->size = layoutSize;
        }
    }
    if (engine::Node* skip = canvas.find("btnSkipChangeGold")) {
        skip->size = layoutSize;
    }
    if (engine::Node* header = canvas.findChild("pnlHeader")) {
        header->position.y = headerCentreY(height) + (shift.apply ? shift.header : 0.0f);
    }
    if (engine::Node* footer = canvas.findChild("pnlFotter")) {
        footer->position.y = fotterCentreY(height) + (shift.apply ? shift.footer : 0.0f);
    }
    const BandsPlacement bands = placeBands(height, aspect);
    if (engine::Node* cabinet = canvas.findChild("objCabinet")) {
        cabinet->position = {0.0f, bands.cabinet.centreY};
        cabinet->scale = {bands.cabinet.scale, bands.cabinet.scale};
    }
    if (engine::Node* banner = canvas.findChild("objAchievement")) {
        banner->position = {0.0f, bannerY(bands.cabinet)};
    }
    if (engine::Node* frame = canvas.find("imgResultFrame")) {
        // The same scale as buildResultPanel sets, worked out from the frame's unscaled size, so
        // repeated resizes do not add up.
        const float scale = std::min(1.0f, resultRoom(height, aspect) / frame->size.y);
        frame->scale = {scale, scale};
    }
    if (engine::Node* window = canvas.find("objDataWindow")) {
        fitDataWindow(*window, height, aspect);
    }
    if (engine::Node* opener = canvas.findChild("btnDebug")) {
        opener->position.y = debugOpenerY(bands);
    }
    fitBands(canvas, height, aspect);
}

// Positions and sizes are set outright rather than adjusted, so calling this again with the same
// arguments changes nothing.
void fitBands(engine::Node& canvas, float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    const HeaderFotterShift shift = headerFotterShift(aspect);
    const BandsPlacement bands = placeBands(screenHeight, aspect);
    // The panel nodes stay where the shape's shift puts them; their plate
    // and content are placed relative to that.
    const auto place = [&canvas](const char* plateName, const char* contentName,
                                 const BandPlacement& band, float panelY) {
        if (engine::Node* plate = canvas.find(plateName)) {
            plate->size.y = band.top - band.bottom;
            plate->position.y = (band.top + band.bottom) * 0.5f - panelY;
        }
        if (engine::Node* content = canvas.find(contentName)) {
            content->position.y = band.contentY - panelY;
        }
    };
    place("imgHeaderPanel", "objHeaderContent", bands.header,
          headerCentreY(screenHeight) + shift.header);
    place("imgFotterPanel", "objFotterContent", bands.footer,
          fotterCentreY(screenHeight) + shift.footer);

    const float scale = bands.cabinet.scale;
    // Divided by the scale because the body is a part of the scaled cabinet: at 0.8 the width is
    // 532 / 0.8 = 665 cabinet units, which shows as 532 on the screen.
    const engine::Vec2 body{kBodyWidth / scale, bands.cabinet.room / scale};
    // The flash takes the body's size so that it covers the body exactly.
    for (const char* name : {"imgCabinetBody", "imgCabinetFlash"}) {
        if (engine::Node* plate = canvas.find(name)) {
            plate->size = body;
        }
    }
    if (engine::Node* reels = canvas.find("objReels")) {
        // Not divided by the scale: reelsY and controlsY are already in the cabinet's own units.
        reels->position.y = bands.cabinet.reelsY;
    }
    if (engine::Node* controls = canvas.find("objCabinetControls")) {
        controls->position.y = bands.cabinet.controlsY;
    }
    // Where the cabinet is scaled down, its body is wider than the reels'
    // frame; the frame's backing reaches the body's edges.
    if (engine::Node* backing = canvas.find("imgReelBacking")) {
        backing->size.x = body.x;
    }
    if (engine::Node* cabinet = canvas.findChild("objCabinet")) {
        fitCabinetCaptions(*cabinet, scale);
    }
}

}  // namespace lumora::game::layout
