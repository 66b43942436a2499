/*
 * Carries out the small shared actions that need the application, the advertising service or the
 * database. Banner display depends first on the stored flag that hides advertising and only then
 * on the screen's aspect class. Store links come from one table indexed by the application's enum
 * value, which serves both the opened page and the link sent with a screenshot. The three overlay
 * calls differ only in template and placement and meet in one lookup of the parent node.
 */
#include "services/CommonUtil.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "engine/App.h"
#include "engine/BrowserPage.h"
#include "platform/DesktopShare.h"
#include "platform/PageShare.h"
#include "services/AdManager.h"

namespace lumora::game {

CommonUtil::CommonUtil(engine::App& app, DesktopShare& share, AdManager& ads,
                       std::array<StoreAddress, 4> stores)
    : _app(app), _share(share), _ads(ads), _stores(std::move(stores)) {}

CommonUtil::SCREEN_ASPECT CommonUtil::getScreenAspectRatio() const {
    return getScreenAspectRatio(_app.screen().pixelWidth(), _app.screen().pixelHeight());
}

bool CommonUtil::checkAdHidden() const {
    const auto rows = MSystemAccess().selectData(MSystemAccess::M_SYSTEM_SELECT);
    return !rows.empty() && rows.front().AdHiddenFlg != 0;
}

void CommonUtil::adHidden() {
    _ads.destroyBanner();
}

// The flag is read from the database on each call, ahead of the aspect test, so once it is set no
// change of screen shape brings the banner back through here.
bool CommonUtil::fitBanners(SCREEN_ASPECT aspect) {
    if (checkAdHidden()) {
        adHidden();
        return false;
    }
    const bool room = aspect != SCREEN_ASPECT::RATIO_3_4;
    _ads.showBanner(room);
    return room;
}

// Reading the count and writing it back happen inside one transaction. Without a lifetime row
// nothing is written, and no row is created.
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
    // Index 0 is NONE and is refused, as is anything past the table. With four entries 1 to 3
    // pass, so MERIDOX (3) is the last one accepted.
    if (index < 1 || index >= static_cast<int>(_stores.size())) {
        return {};
    }
    const StoreAddress& address = _stores[static_cast<std::size_t>(index)];
    return isShortUrl ? address.shortUrl : address.full;
}

void CommonUtil::toStorePage(PELLWICK_APP app) {
    const std::string url = getAppURL(OS::ANDROID, app, false);
    // Empty for NONE and also for an application whose table entry holds no full address.
    if (url.empty()) {
        return;
    }
    if (_app.config().headless) {
        log::debug("store page (not opened headless): ", url);
        return;
    }
    _app.platform().openUrl(url);
}

void CommonUtil::OnShare() {
    const std::filesystem::path image = _app.platform().dataFolder() / SHARE_IMAGE_NAME;
    std::error_code ec;
    // An earlier capture has to go first, or the exists test below could accept the old picture as
    // the new one. The error_code overload reports a failed removal without throwing.
    std::filesystem::remove(image, ec);
    // The capture is written before it returns, so the wait for the file
    // ends at once; a capture that fails shares nothing.
    if (!_app.captureScreen(image) || !std::filesystem::exists(image, ec)) {
        log::error("the screenshot for sharing could not be made: ", image.string());
        return;
    }
    const std::string link = std::string("android:") + getAppURL(OS::ANDROID, THIS_APP, true);
    if (engine::inBrowserPage()) {
        shareFromPage(SHARE_TEXT, link, image);
        return;
    }
    _share.share(SHARE_TEXT, link, image);
}

void CommonUtil::instantiateKaiseki(const std::string& parentObjectNm) {
    placeOverlay(KAISEKI_TEMPLATE, parentObjectNm, true);
}

void CommonUtil::instantiateTamselInterstitial(const std::string& parentObjectNm) {
    placeOverlay(TAMSEL_INTERSTITIAL_TEMPLATE, parentObjectNm, false);
}

void CommonUtil::instantiateMovieAdAlert(const std::string& parentObjectNm) {
    placeOverlay(MOVIE_AD_ALERT_TEMPLATE, parentObjectNm, false);
}

// An unknown parent name is logged and nothing is created. With atOrigin false the overlay keeps
// the position it was instantiated with.
void CommonUtil::placeOverlay(const char* templateName, const std::string& parentObjectNm,
                              bool atOrigin) {
    engine::Node* parent = _app.find(parentObjectNm);
    if (parent == nullptr) {
        log::error("no scene object named ", parentObjectNm, " for ", templateName);
        return;
    }
    engine::Node& overlay = _app.instantiate(templateName, *parent);
    if (atOrigin) {
        overlay.position = {};
    }
}

}  // namespace lumora::game
