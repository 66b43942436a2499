#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "dbaccess/WriteResult.h"
#include "global/SingleInstance.h"

namespace lumora {

// Small computations every scene shares (the screen's aspect class, the
// seconds between two calendar moments, the decimal digit at a place) and
// the ways out to the platform: advertisements hidden, sharing, store pages
// and overlays, through services the game provides.
class CommonUtil : public SingleInstance<CommonUtil> {
  public:
    // Height-to-width class of the screen; decides the layout of headers,
    // footers and whether banners are shown.
    enum class SCREEN_ASPECT : int {
        NONE = 0,
        RATIO_3_4 = 1,
        RATIO_9_16 = 2,
        RATIO_9_16_OVER = 3,
    };

    // The place of a decimal digit; there is no place 0.
    enum class DIGIT_TARGET : int {
        DIGIT_1 = 1,
        DIGIT_10 = 2,
        DIGIT_100 = 3,
        DIGIT_1000 = 4,
        DIGIT_10000 = 5,
        DIGIT_100000 = 6,
        DIGIT_1000000 = 7,
    };

    enum class OS : int { NONE = 0, IOS = 1, ANDROID = 2 };

    // The maker's applications.
    enum class PELLWICK_APP : int { NONE = 0, LUMORA = 1, SORVANE = 2, MERIDOX = 3 };
    static constexpr PELLWICK_APP THIS_APP = PELLWICK_APP::LUMORA;

    // "#" and the game's name in katakana, between line breaks.
    static constexpr const char* SHARE_TEXT = "\n#ルモラ\n";
    static constexpr const char* SHARE_IMAGE_NAME = "image.png";

    // What the platform does for this class; every member may be empty.
    struct PlatformServices {
        std::filesystem::path dataFolder;
        // Draws the screen into a PNG file; false when it could not.
        std::function<bool(const std::filesystem::path&)> captureScreen;
        // The system's share facility: text, link, picture file.
        std::function<void(const std::string&, const std::string&, const std::filesystem::path&)>
            share;
        // The system's address opener.
        std::function<bool(const std::string&)> openUrl;
        // Places a copy of the named template under the named scene object.
        std::function<void(const std::string& templateName, const std::string& parentObjectNm,
                           bool atOrigin)>
            placeOverlay;
        std::function<void()> destroyBanners;
        // Hides the banners or shows them again.
        std::function<void(bool)> showBanners;
    };

    // Store page addresses by application (full and short), configuration
    // values of the build.
    struct StoreAddress {
        std::string full;
        std::string shortUrl;
    };

    void setPlatformServices(PlatformServices services) { _platform = std::move(services); }
    void setStoreAddresses(std::array<StoreAddress, 4> addresses) {
        _stores = std::move(addresses);
    }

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

    static constexpr const char* KAISEKI_TEMPLATE = "Prefabs/ObjKaiseki";
    static constexpr const char* TAMSEL_INTERSTITIAL_TEMPLATE = "Prefabs/ObjTamselInterstitial";
    static constexpr const char* MOVIE_AD_ALERT_TEMPLATE = "Prefabs/ObjMovieAdAlert";

    // Width and height of the screen in pixels.
    using ScreenSizeProvider = std::function<std::pair<int, int>()>;

    // Set by the game once its window exists.
    void setScreenSizeProvider(ScreenSizeProvider provider) { _screenSize = std::move(provider); }

    // The class of the current screen; RATIO_9_16, the layout the scenes
    // are drawn for, until the game has set a provider.
    SCREEN_ASPECT getScreenAspectRatio() const;
    static SCREEN_ASPECT getScreenAspectRatio(int widthPx, int heightPx);

    // Seconds from moment a to moment b in local wall-clock time (negative
    // when b is earlier), each given as year, month 1-12, day, hour 0-23,
    // minute and second.
    static double getElapsedTimeSec(int a_year, int a_month, int a_day, int a_hour, int a_minute,
                                    int a_sec, int b_year, int b_month, int b_day, int b_hour,
                                    int b_minute, int b_sec);

    // The digit 0-9 of val at the place, or -1 when the number has no digit
    // there (beyond its leading digit, a negative number above the ones, or
    // a place outside 1-7).
    static int getVal(DIGIT_TARGET digit, int val);

  private:
    ScreenSizeProvider _screenSize;
    PlatformServices _platform;
    std::array<StoreAddress, 4> _stores{};
};

}  // namespace lumora
