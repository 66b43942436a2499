#pragma once

#include "engine/Geometry.h"
#include "util/CommonUtil.h"

// Where the play scene's three bands go on a screen 540 units wide and as
// tall as the window: the header under the top banner, the footer over the
// bottom banner, and the cabinet scaled into the room between them.
namespace lumora::game::layout {

inline constexpr float kWidth = 540.0f;
// The advertising banners take this much at the top and at the bottom.
inline constexpr float kBannerHeight = 84.0f;
inline constexpr float kHeaderHeight = 150.0f;
inline constexpr float kFooterHeight = 72.0f;
// The footer's content sits this far above its anchor: on 3:4 screens the
// footer is moved 125 units down, deeper than the 84 of the bottom banner.
inline constexpr float kFooterLift = 48.0f;
// The cabinet as drawn at scale 1: reels on top, lamp and start button below,
// inside a body panel with this margin at the top and the bottom.
inline constexpr float kCabinetHeight = 580.0f;
inline constexpr float kCabinetPadding = 8.0f;
inline constexpr float kBandGap = 6.0f;
// The header's, the footer's and the cabinet body's plates on the screen.
inline constexpr float kBodyWidth = kWidth - 8.0f;

// The vertical shift of the header and the footer for an aspect class.
struct HeaderFotterShift {
    bool apply = false;
    float header = 0.0f;
    float footer = 0.0f;
};

HeaderFotterShift headerFotterShift(CommonUtil::SCREEN_ASPECT aspect);

// Centres (y up, origin at the screen centre) of the bands as built, before
// the shift that setHeaderFotterPos applies when the scene starts.
float headerCentreY(float screenHeight);
float fotterCentreY(float screenHeight);

// The cabinet's centre and scale once the header and footer are shifted.
struct CabinetPlacement {
    float centreY = 0.0f;
    float scale = 1.0f;
    // The height between the header and the footer less the gaps.
    float room = kCabinetHeight;
};

CabinetPlacement placeCabinet(float screenHeight, const HeaderFotterShift& shift);

// Where the achievement banner stands: over the upper half of the reels.
float bannerY(const CabinetPlacement& cabinet);

// The debug builds' hidden opener lies on the header's name plate.
float debugOpenerY(float screenHeight, const HeaderFotterShift& shift);

// The height the advertising banners keep at each of the top and the bottom:
// none on 3:4 screens, which do not show them.
float bannerRoom(CommonUtil::SCREEN_ASPECT aspect);

// The height the result panel may use: the screen less the banners, which
// 3:4 screens do not show.
float resultRoom(float screenHeight, CommonUtil::SCREEN_ASPECT aspect);

// The scale of a modal window of that height, over everything banners
// included, so that it keeps a margin from the screen's edges.
float windowScale(float screenHeight, float windowHeight);

}  // namespace lumora::game::layout
