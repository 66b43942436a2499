/*
 * Works out where the bands of the main screen and its windows go, as plain arithmetic without
 * touching a node. Y is 0 at the screen's centre and grows upwards. placeBands shares the free
 * height among header, cabinet and footer, and bannerY and debugOpenerY derive their positions
 * from its result. bannerRoom decides how much the banners take for placeBands, resultRoom and
 * fitWindow alike.
 */
#include "play/layout/MainLayout.h"

#include <algorithm>

namespace lumora::game::layout {

HeaderFotterShift headerFotterShift(CommonUtil::SCREEN_ASPECT aspect) {
    switch (aspect) {
        case CommonUtil::SCREEN_ASPECT::RATIO_3_4:
            return {true, 75.0f, -125.0f};
        case CommonUtil::SCREEN_ASPECT::RATIO_9_16:
            // Zero shifts, but still with a case of its own, so the flag comes back true.
            return {true, 0.0f, 0.0f};
        case CommonUtil::SCREEN_ASPECT::RATIO_9_16_OVER:
            return {true, -50.0f, 50.0f};
        default:
            return {};
    }
}

float headerCentreY(float screenHeight) {
    return screenHeight * 0.5f - kBannerHeight - kHeaderHeight * 0.5f;
}

float fotterCentreY(float screenHeight) {
    return -screenHeight * 0.5f + kBannerHeight + kFooterLift + kFooterHeight * 0.5f;
}

BandsPlacement placeBands(float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    const float edge = screenHeight * 0.5f - bannerRoom(aspect);
    // The cabinet gets what the two other bands and their gaps leave. The scale's floor of 0.1
    // also keeps the divisions by it below valid on a very short screen.
    const float fixed = kHeaderHeight + kFooterHeight + 2.0f * kBandGap;
    // Never wider than the screen; smaller when a short screen asks for it.
    const float scale = std::clamp((2.0f * edge - fixed) / kCabinetHeight, 0.1f, 1.0f);
    const float header = kHeaderHeight - kHeaderInsetTop - kHeaderInsetBottom;
    const float cabinet =
        (kCabinetHeight - kCabinetInsetTop - kCabinetInsetBottom - kReelsToControls) * scale;
    const float footer = kFooterHeight - 2.0f * kFooterInset;
    // Seven spaces: above and below each band's content, and one between the
    // reels and the controls.
    const float space =
        std::max(0.0f, 2.0f * edge - 2.0f * kBandGap - header - cabinet - footer) / 7.0f;

    BandsPlacement bands;
    bands.header.top = edge;
    // Puts the top of the header's content one space below the band's edge; the inset is added
    // back because the content starts that far inside its built height.
    bands.header.contentY = edge - space + kHeaderInsetTop - kHeaderHeight * 0.5f;
    bands.header.bottom = edge - 2.0f * space - header;
    bands.footer.bottom = -edge;
    bands.footer.contentY = -edge + space - kFooterInset + kFooterHeight * 0.5f;
    bands.footer.top = -edge + 2.0f * space + footer;

    const float bodyTop = bands.header.bottom - kBandGap;
    const float bodyBottom = bands.footer.top + kBandGap;
    // From here on lengths are in the cabinet's own units, hence the division by the scale.
    const float half = (bodyTop - bodyBottom) * 0.5f / scale;
    const float inner = space / scale;
    const float builtTop = kCabinetHeight * 0.5f - kCabinetInsetTop;
    const float builtBottom = -kCabinetHeight * 0.5f + kCabinetInsetBottom;
    // Reels move up and controls down until each is one space from the body's edge, which leaves
    // the third space between them.
    bands.cabinet = {(bodyTop + bodyBottom) * 0.5f, scale, bodyTop - bodyBottom,
                     kReelsY + (half - inner) - builtTop, (-half + inner) - builtBottom};
    return bands;
}

float bannerY(const CabinetPlacement& cabinet) {
    constexpr float kAboveReelsCentre = 88.0f;
    return cabinet.centreY + (cabinet.reelsY + kAboveReelsCentre) * cabinet.scale;
}

float debugOpenerY(const BandsPlacement& bands) {
    // Matches buildHeader: the side panel's centre at -33 plus its lowest caption at -28.
    constexpr float kNamePlateBelowHeaderCentre = 61.0f;
    return bands.header.contentY - kNamePlateBelowHeaderCentre;
}

float bannerRoom(CommonUtil::SCREEN_ASPECT aspect) {
    return aspect == CommonUtil::SCREEN_ASPECT::RATIO_3_4 ? 0.0f : kBannerHeight;
}

float resultRoom(float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    return screenHeight - 2.0f * bannerRoom(aspect) - 16.0f;
}

WindowFit fitWindow(float screenHeight, CommonUtil::SCREEN_ASPECT aspect, float windowHeight,
                    float minScale) {
    constexpr float kMargin = 8.0f;
    const float room = screenHeight - 2.0f * (bannerRoom(aspect) + kMargin);
    // Shrinks first, and cuts the height only once minScale is reached. minScale must be above 0
    // and at most 1.
    const float scale = std::clamp(room / windowHeight, minScale, 1.0f);
    return {scale, std::min(windowHeight, room / scale)};
}

}  // namespace lumora::game::layout
