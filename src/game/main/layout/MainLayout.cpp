/*
 * Computes where the play scene's bands stand and how far its windows shrink, from the screen's
 * height and aspect class alone. Header and footer centres come first; placeCabinet adds the
 * shifts and fits the cabinet between them, and bannerY follows from that placement.
 */
#include "main/layout/MainLayout.h"

#include <algorithm>

namespace lumora::game::layout {

HeaderFotterShift headerFotterShift(CommonUtil::SCREEN_ASPECT aspect) {
    switch (aspect) {
        case CommonUtil::SCREEN_ASPECT::RATIO_3_4:
            return {true, 75.0f, -125.0f};
        case CommonUtil::SCREEN_ASPECT::RATIO_9_16:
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

// At height 960 without a shift the header ends at 246 and the footer begins at -276, so the room
// is 522 - 12 = 510, the scale 510 / 580 = 0.88 and the centre -15.
CabinetPlacement placeCabinet(float screenHeight, const HeaderFotterShift& shift) {
    const float headerBottom = headerCentreY(screenHeight) + shift.header - kHeaderHeight * 0.5f;
    const float footerTop = fotterCentreY(screenHeight) + shift.footer + kFooterHeight * 0.5f;
    const float room = headerBottom - footerTop - 2.0f * kBandGap;
    // Never wider than the screen; smaller when a short screen asks for it.
    const float scale = std::clamp(room / kCabinetHeight, 0.1f, 1.0f);
    return {(headerBottom + footerTop) * 0.5f, scale, room};
}

float bannerY(const CabinetPlacement& cabinet) {
    constexpr float kAboveCabinetCentre = 190.0f;
    return cabinet.centreY + kAboveCabinetCentre * cabinet.scale;
}

float debugOpenerY(float screenHeight, const HeaderFotterShift& shift) {
    constexpr float kNamePlateBelowHeaderCentre = 61.0f;
    return headerCentreY(screenHeight) + shift.header - kNamePlateBelowHeaderCentre;
}

float bannerRoom(CommonUtil::SCREEN_ASPECT aspect) {
    return aspect == CommonUtil::SCREEN_ASPECT::RATIO_3_4 ? 0.0f : kBannerHeight;
}

float resultRoom(float screenHeight, CommonUtil::SCREEN_ASPECT aspect) {
    return screenHeight - 2.0f * bannerRoom(aspect) - 16.0f;
}

// Shrinks and never enlarges: a window of 1000 on a screen of 816 gets 800 / 1000 = 0.8.
float windowScale(float screenHeight, float windowHeight) {
    constexpr float kMargin = 8.0f;
    return std::min(1.0f, (screenHeight - 2.0f * kMargin) / windowHeight);
}

}  // namespace lumora::game::layout
