#include "title/TitleLayout.h"

#include <algorithm>

#include "services/CommonUtil.h"
#include "title/MenuStyle.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

// Centres of the bands from the screen's edges, the banners' room included.
constexpr float kHeaderFromTop = ui::kBannerSpace + 44.0f;
constexpr float kFooterFromBottom = ui::kBannerSpace + 56.0f;
constexpr float kDebugToggleFromBottom = ui::kBannerSpace + 130.0f;
constexpr float kDebugPanelFromBottom = ui::kBannerSpace + 190.0f;

struct Shift {
    float header = 0.0f;
    float footer = 0.0f;
};

Shift shiftFor(CommonUtil::SCREEN_ASPECT aspect) {
    switch (aspect) {
        case CommonUtil::SCREEN_ASPECT::RATIO_3_4:
            return {75.0f, -100.0f};
        case CommonUtil::SCREEN_ASPECT::RATIO_9_16_OVER:
            return {-50.0f, 50.0f};
        default:
            return {};
    }
}

}  // namespace

void fitTitleToScreen(engine::Node& canvas, const engine::Screen& screen) {
    canvas.size = screen.layoutSize();
    const float half = canvas.size.y * 0.5f;
    const Shift shift =
        shiftFor(CommonUtil::getScreenAspectRatio(screen.pixelWidth(), screen.pixelHeight()));
    if (engine::Node* header = canvas.findChild("pnlHeader")) {
        header->position.y = half - kHeaderFromTop + shift.header;
    }
    if (engine::Node* footer = canvas.findChild("pnlFotter")) {
        footer->position.y = -half + kFooterFromBottom + shift.footer;
    }
    if (engine::Node* toggle = canvas.findChild("btnTitleDebug")) {
        toggle->position.y = -half + kDebugToggleFromBottom;
    }
    if (engine::Node* panel = canvas.findChild("objTitleDebug")) {
        panel->position.y = -half + kDebugPanelFromBottom;
    }
    // The frame and its panels are laid out once, for the shape the title
    // started in; a shorter room scales them down whole.
    if (engine::Node* frame = canvas.findChild("pnlMenu")) {
        const float room = menu::frameSize(canvas.size).y;
        const float scale = std::min(1.0f, room / frame->size.y);
        frame->scale = {scale, scale};
    }
}

}  // namespace lumora::game
