#pragma once

#include <array>
#include <string>

#include "dbaccess/WriteResult.h"
#include "global/SingleInstance.h"
#include "ui/ScreenAspect.h"
#include "util/CommonUtil.h"

namespace lumora::engine {
class App;
}

namespace lumora::game {

class AdManager;
class DesktopShare;

// The service object every scene reaches for small shared things: the
// core's time and digit arithmetic, the screen's aspect class, and the ways
// out to the platform (banners, sharing, store pages, overlays), through the
// application, the share facility and the advertising service it is handed.
class CommonUtil : public lumora::CommonUtil, public SingleInstance<CommonUtil> {
  public:
    using SCREEN_ASPECT = ScreenAspect;

    enum class OS : int { NONE = 0, IOS = 1, ANDROID = 2 };

    // The maker's applications.
    enum class PELLWICK_APP : int { NONE = 0, LUMORA = 1, SORVANE = 2, MERIDOX = 3 };
    static constexpr PELLWICK_APP THIS_APP = PELLWICK_APP::LUMORA;

    // "#" and the game's name in katakana, between line breaks.
    static constexpr const char* SHARE_TEXT = "\n#ルモラ\n";
    static constexpr const char* SHARE_IMAGE_NAME = "image.png";

    static constexpr const char* KAISEKI_TEMPLATE = "Prefabs/ObjKaiseki";
    static constexpr const char* TAMSEL_INTERSTITIAL_TEMPLATE = "Prefabs/ObjTamselInterstitial";
    static constexpr const char* MOVIE_AD_ALERT_TEMPLATE = "Prefabs/ObjMovieAdAlert";

    // Store page addresses by application (full and short), configuration
    // values of the build.
    struct StoreAddress {
        std::string full;
        std::string shortUrl;
    };

    // Each of app, share and ads outlives the service.
    CommonUtil(engine::App& app, DesktopShare& share, AdManager& ads,
               std::array<StoreAddress, 4> stores);

    // True when the first M_System row has AdHiddenFlg set; false without a row.
    bool checkAdHidden() const;
    // Removes the banners.
    void adHidden();
    // Shows the banners on a screen of this class where it has room for them
    // (every class but 3:4, whose layout leaves none) and hides them
    // elsewhere; removes them once the player has bought that. True while
    // they are shown. Called at the title's start and at every change of the
    // screen's shape, so the banners always match the layout drawn.
    bool fitBanners(SCREEN_ASPECT aspect);
    // Adds 1 to the lifetime count of rewarded videos watched, at once (with
    // the caller's transaction, when one is open).
    WriteResult addViewMovieCount();

    // The store address of app; the empty text for NONE. `os` selects nothing.
    std::string getAppURL(OS os, PELLWICK_APP app, bool isShortUrl) const;
    void toStorePage(PELLWICK_APP app);
    // Captures the screen to the data folder's "image.png" and hands it, the
    // share text and the link to the share facility.
    void OnShare();
    void instantiateKaiseki(const std::string& parentObjectNm);
    void instantiateTamselInterstitial(const std::string& parentObjectNm);
    void instantiateMovieAdAlert(const std::string& parentObjectNm);

    // The class of the application's screen now.
    SCREEN_ASPECT getScreenAspectRatio() const;
    static SCREEN_ASPECT getScreenAspectRatio(int widthPx, int heightPx) {
        return screenAspectOf(widthPx, heightPx);
    }

  private:
    void placeOverlay(const char* templateName, const std::string& parentObjectNm, bool atOrigin);

    engine::App& _app;
    DesktopShare& _share;
    AdManager& _ads;
    std::array<StoreAddress, 4> _stores;
};

}  // namespace lumora::game
