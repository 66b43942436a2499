#pragma once

#include <algorithm>

#include "engine/Geometry.h"
#include "services/CommonUtil.h"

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

// No text is drawn under 11 units tall on the screen; a text inside a group
// scaled down for a short screen is set larger to make up for the scale.
inline constexpr float kMinTextHeight = 11.0f;

inline float legibleFontSize(float fontSize, float scale) {
    return std::max(fontSize, kMinTextHeight / scale);
}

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

// Where the bands' pictures stop short of their boxes: the header's counters
// 4 units under its top and 2 over its bottom, the reels' frame 8 under the
// cabinet's top, the high-mode plate 9 over its bottom, and the footer's
// buttons 8 inside theirs; the controls are built 4 under the reels. The
// bands are spaced by what shows.
inline constexpr float kHeaderInsetTop = 4.0f;
inline constexpr float kHeaderInsetBottom = 2.0f;
inline constexpr float kCabinetInsetTop = 8.0f;
inline constexpr float kCabinetInsetBottom = 9.0f;
inline constexpr float kReelsToControls = 4.0f;
inline constexpr float kFooterInset = 8.0f;
// The reels' centre as built, in the cabinet's units.
inline constexpr float kReelsY = kCabinetHeight * 0.5f - kCabinetPadding - 180.0f;

// The cabinet's centre and scale, the height of its body's plate, and, in the
// cabinet's own units, where its reels stand and where the group of its
// controls under them stands (0 where they were built).
struct CabinetPlacement {
    float centreY = 0.0f;
    float scale = 1.0f;
    float room = kCabinetHeight;
    float reelsY = kReelsY;
    float controlsY = 0.0f;
};

// Where a band's plate and its content lie (y up, origin at the screen
// centre).
struct BandPlacement {
    float top = 0.0f;
    float bottom = 0.0f;
    float contentY = 0.0f;
};

// The three bands stacked between the banners (the screen's edges where none
// is kept), plates touching but for kBandGap: the cabinet as large as the
// width allows, and the height left over shared out evenly above and below
// each band's content and between the reels and the controls under them, so
// that no plate shows a wide empty strip on a tall screen.
struct BandsPlacement {
    BandPlacement header;
    CabinetPlacement cabinet;
    BandPlacement footer;
};

BandsPlacement placeBands(float screenHeight, CommonUtil::SCREEN_ASPECT aspect);

// Where the achievement banner stands: over the upper half of the reels.
float bannerY(const CabinetPlacement& cabinet);

// The debug builds' hidden opener lies on the header's name plate.
float debugOpenerY(const BandsPlacement& bands);

// The height the advertising banners keep at each of the top and the bottom:
// none on 3:4 screens, which do not show them.
float bannerRoom(CommonUtil::SCREEN_ASPECT aspect);

// The height the result panel may use: the screen less the banners, which
// 3:4 screens do not show.
float resultRoom(float screenHeight, CommonUtil::SCREEN_ASPECT aspect);

// How a modal window fits between the banners (the screen's edges where none
// is kept), with a margin: scaled down as far as `minScale`, below which its
// text would be too small to read, and made shorter where even that is too
// tall, for a window whose list scrolls.
struct WindowFit {
    float scale = 1.0f;
    float height = 0.0f;
};
WindowFit fitWindow(float screenHeight, CommonUtil::SCREEN_ASPECT aspect, float windowHeight,
                    float minScale);

}  // namespace lumora::game::layout
