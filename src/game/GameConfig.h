/*
 * Holds the advertising unit names and store page addresses that ServiceContext::build() passes to
 * the ad services and to CommonUtil.
 */
#pragma once

#include <array>

#include "services/CommonUtil.h"

// Configuration values of this build: advertising units and store pages.
namespace lumora::game::config {

inline constexpr const char* kBannerTopUnit = "lumora-house-banner-top";
inline constexpr const char* kBannerBottomUnit = "lumora-house-banner-bottom";
inline constexpr const char* kInterstitialUnit = "lumora-house-interstitial";
inline constexpr const char* kRewardedUnit = "lumora-house-rewarded";

// The outer braces are for std::array and the inner ones for its elements; another entry also
// needs the 4 in the return type raised.
inline std::array<CommonUtil::StoreAddress, 4> storeAddresses() {
    return {{
        {"", ""},
        {"https://play.google.com/store/apps/details?id=com.pellwick.lumora", ""},
        {"https://play.google.com/store/apps/details?id=com.pellwick.sorvane", ""},
        {"https://play.google.com/store/apps/details?id=com.pellwick.meridox", ""},
    }};
}

}  // namespace lumora::game::config
