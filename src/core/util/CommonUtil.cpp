#include "util/CommonUtil.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/MSystemAccess.h"

namespace lumora {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (leap years included).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t secondsOf(int year, int month, int day, int hour, int minute, int sec) {
    return daysFromCivil(year, month, day) * 86400 + std::int64_t{hour} * 3600 +
           std::int64_t{minute} * 60 + sec;
}

}  // namespace

CommonUtil::SCREEN_ASPECT CommonUtil::getScreenAspectRatio() const {
    if (!_screenSize) {
        return SCREEN_ASPECT::RATIO_9_16;
    }
    const auto [width, height] = _screenSize();
    return getScreenAspectRatio(width, height);
}

CommonUtil::SCREEN_ASPECT CommonUtil::getScreenAspectRatio(int widthPx, int heightPx) {
    // Single precision on purpose: a ratio equal to a bound (1000 x 1340,
    // 1080 x 1944) belongs to the taller class.
    const float ratio = static_cast<float>(heightPx) / static_cast<float>(widthPx);
    if (ratio < 1.34f) {
        return SCREEN_ASPECT::RATIO_3_4;
    }
    if (ratio < 1.8f) {
        return SCREEN_ASPECT::RATIO_9_16;
    }
    return SCREEN_ASPECT::RATIO_9_16_OVER;
}

double CommonUtil::getElapsedTimeSec(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                     int a_sec, int b_year, int b_month, int b_day, int b_hour,
                                     int b_minute, int b_sec) {
    const std::int64_t a = secondsOf(a_year, a_month, a_day, a_hour, a_minute, a_sec);
    const std::int64_t b = secondsOf(b_year, b_month, b_day, b_hour, b_minute, b_sec);
    return static_cast<double>(b - a);
}

int CommonUtil::getVal(DIGIT_TARGET digit, int val) {
    if (digit != DIGIT_TARGET::DIGIT_1 && val < 0) {
        return -1;
    }
    const int place = static_cast<int>(digit);
    if (place < 1 || place > 7) {
        return -1;
    }
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, val);
    const auto length = static_cast<int>(result.ptr - text);
    if (length < place) {
        return -1;
    }
    return text[length - place] - '0';
}

}  // namespace lumora

namespace lumora {

bool CommonUtil::checkAdHidden() const {
    const auto rows = MSystemAccess().selectData(MSystemAccess::M_SYSTEM_SELECT);
    return !rows.empty() && rows.front().AdHiddenFlg != 0;
}

void CommonUtil::adHidden() {
    if (_platform.destroyBanners) {
        _platform.destroyBanners();
    }
}

bool CommonUtil::fitBanners(SCREEN_ASPECT aspect) {
    if (checkAdHidden()) {
        adHidden();
        return false;
    }
    const bool room = aspect != SCREEN_ASPECT::RATIO_3_4;
    if (_platform.showBanners) {
        _platform.showBanners(room);
    }
    return room;
}

WriteResult CommonUtil::addViewMovieCount() {
    return WriteTransaction::run([] {
        DHistoryAccess access;
        const auto rows =
            access.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, DHistoryAccess::lifetime());
        if (!rows.empty()) {
            access.updateData(DHistoryAccess::VIEW_AD_MOVIE_COUNT, DHistoryAccess::lifetime(),
                              rows.front().ViewAdMovieCount + 1);
        }
    });
}

std::string CommonUtil::getAppURL(OS, PELLWICK_APP app, bool isShortUrl) const {
    const int index = static_cast<int>(app);
    if (index < 1 || index >= static_cast<int>(_stores.size())) {
        return {};
    }
    const StoreAddress& address = _stores[static_cast<std::size_t>(index)];
    return isShortUrl ? address.shortUrl : address.full;
}

void CommonUtil::toStorePage(PELLWICK_APP app) {
    const std::string url = getAppURL(OS::ANDROID, app, false);
    if (url.empty() || !_platform.openUrl) {
        return;
    }
    _platform.openUrl(url);
}

void CommonUtil::OnShare() {
    if (!_platform.captureScreen || !_platform.share) {
        return;
    }
    const std::filesystem::path image = _platform.dataFolder / SHARE_IMAGE_NAME;
    std::error_code ec;
    std::filesystem::remove(image, ec);
    // The capture is written before it returns, so the wait for the file
    // ends at once; a capture that fails shares nothing.
    if (!_platform.captureScreen(image) || !std::filesystem::exists(image, ec)) {
        log::error("the screenshot for sharing could not be made: ", image.string());
        return;
    }
    _platform.share(SHARE_TEXT, std::string("android:") + getAppURL(OS::ANDROID, THIS_APP, true),
                    image);
}

void CommonUtil::instantiateKaiseki(const std::string& parentObjectNm) {
    if (_platform.placeOverlay) {
        _platform.placeOverlay(KAISEKI_TEMPLATE, parentObjectNm, true);
    }
}

void CommonUtil::instantiateTamselInterstitial(const std::string& parentObjectNm) {
    if (_platform.placeOverlay) {
        _platform.placeOverlay(TAMSEL_INTERSTITIAL_TEMPLATE, parentObjectNm, false);
    }
}

void CommonUtil::instantiateMovieAdAlert(const std::string& parentObjectNm) {
    if (_platform.placeOverlay) {
        _platform.placeOverlay(MOVIE_AD_ALERT_TEMPLATE, parentObjectNm, false);
    }
}

}  // namespace lumora
