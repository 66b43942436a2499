/*
 * Applies the layout figures to the nodes of a built play scene. fitToScreen places and scales the
 * bands, overlays and windows, then calls fitBands, which stretches the background plates to close
 * the gaps the shifts leave. Nodes are looked up by name and skipped when absent, and sizes are
 * set from constants or the new height, so repeated calls do not add up.
 */
#include "main/layout/ScreenFit.h"

#include <algorithm>

#include "engine/Node.h"
#include "main/layout/MainLayout.h"

namespace lumora::game::layout {

void fitToScreen(engine::Node& canvas, engine::Vec2 layoutSize, CommonUtil::SCREEN_ASPECT aspect) {
    const float height = layoutSize.y;
    const HeaderFotterShift shift = headerFotterShift(aspect);
    canvas.size = layoutSize;
    if (engine::Node* background = canvas.findChild("imgBackground")) {
        background->size = {kWidth, std::max(height, 1200.0f)};
    }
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
    const CabinetPlacement placement = placeCabinet(height, shift);
    if (engine::Node* cabinet = canvas.findChild("objCabinet")) {
        cabinet->position = {0.0f, placement.centreY};
        cabinet->scale = {placement.scale, placement.scale};
    }
    if (engine::Node* banner = canvas.findChild("objAchievement")) {
        banner->position = {0.0f, bannerY(placement)};
    }
    if (engine::Node* frame = canvas.find("imgResultFrame")) {
        // Uses the frame's unscaled height, so the scale of an earlier call does not enter the new
        // one and a frame shrunk on a short window grows back on a taller one.
        const float scale = std::min(1.0f, resultRoom(height, aspect) / frame->size.y);
        frame->scale = {scale, scale};
    }
    if (engine::Node* window = canvas.find("objDataWindow")) {
        const float scale = windowScale(height, window->size.y);
        window->scale = {scale, scale};
    }
    if (engine::Node* opener = canvas.findChild("btnDebug")) {
        opener->position.y = debugOpenerY(height, shift);
    }
    fitBands(canvas, height, aspect);
}

void fitBands(engine::Node& canvas, float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    const HeaderFotterShift shift = headerFotterShift(aspect);
    // Distance from the screen's centre to where the banners begin, or to the screen's edge on 3:4
    // screens.
    const float edge = screenHeight * 0.5f - bannerRoom(aspect);
    // A plate grown by `extra` on one side, its node keeping its centre.
    const auto grow = [](engine::Node* plate, float height, float extra, float direction) {
        // Moving the centre by half the growth keeps the inner edge where it was, so the plate
        // extends towards the banner and not into the cabinet's room.
        if (plate != nullptr) {
            plate->size.y = height + extra;
            plate->position.y = direction * extra * 0.5f;
        }
    };
    const float headerTop = headerCentreY(screenHeight) + shift.header + kHeaderHeight * 0.5f;
    // On a 3:4 screen of height 720 the shifted header ends at 351 and the edge is 360, so the
    // plate grows by 9 to 159 and moves up 4.5. A header already at or past the edge gets no
    // growth.
    grow(canvas.find("imgHeaderPanel"), kHeaderHeight, std::max(0.0f, edge - headerTop), 1.0f);
    const float footerBottom = fotterCentreY(screenHeight) + shift.footer - kFooterHeight * 0.5f;
    grow(canvas.find("imgFotterPanel"), kFooterHeight, std::max(0.0f, footerBottom + edge), -1.0f);

    const CabinetPlacement placement = placeCabinet(screenHeight, shift);
    // Divided by the cabinet's scale, so that drawn at that scale the plates come out kBodyWidth
    // wide and as tall as the room.
    const engine::Vec2 body{kBodyWidth / placement.scale, placement.room / placement.scale};
    for (const char* name : {"imgCabinetBody", "imgCabinetFlash"}) {
        if (engine::Node* plate = canvas.find(name)) {
            plate->size = body;
        }
    }
}

}  // namespace lumora::game::layout
