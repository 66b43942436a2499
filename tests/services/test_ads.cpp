// The advertising services over our local ad service: what each fill mode
// does to the banners, the interstitial and the rewarded video's flags.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "global/GlobalData.h"
#include "platform/LocalAdService.h"
#include "services/AdManager.h"
#include "services/MovieAdManager.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;

// SetUp starts a headless app with an empty scene but no ad services. Each test creates those by
// calling start() with its fill mode, and until then the service pointers are null.
class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's data folder.
        _folder = fs::temp_directory_path() / ("lumora-ads-" + std::to_string(::getpid()));
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = _folder;
        config.assetDir = LUMORA_TEST_ASSET_DIR;
        _app = std::make_unique<engine::App>(config);
        _app->registerScene("Empty", [](engine::Scene&) {});
        _app->setFirstScene("Empty");
        ASSERT_TRUE(_app->start());
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the managers were built on the service, and the
        // service on the app's nodes and resources. The folder goes last, once nothing uses it any
        // more.
        _movies.reset();
        _ads.reset();
        _service.reset();
        _app.reset();
        fs::remove_all(_folder);
    }

    void start(AdFillMode mode) {
        _service = std::make_unique<LocalAdService>(_app->persistent(), _app->resources(), mode);
        _ads = std::make_unique<AdManager>(*_service, "top", "bottom", "interstitial");
        _movies = std::make_unique<MovieAdManager>(*_service, _global, "video");
        // Gives the requests made at creation time to finish, so tests begin with the ads loaded,
        // or with it settled that none will come.
        frames(60);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            _app->frame();
        }
    }
    engine::Node* find(const char* name) { return _app->find(name); }
    void click(const char* name) {
        engine::Node* node = find(name);
        // Ends only this helper when the node is missing; the calling test goes on.
        ASSERT_NE(node, nullptr) << name;
        node->getComponent<engine::Button>()->onClick();
        frames(2);
    }
    GlobalData& global() { return _global; }

    fs::path _folder;
    GlobalData _global;
    std::unique_ptr<engine::App> _app;
    std::unique_ptr<LocalAdService> _service;
    std::unique_ptr<AdManager> _ads;
    std::unique_ptr<MovieAdManager> _movies;
};

TEST_F(AdsTest, AWatchedVideoRaisesTheCompletionFlagEvenWhenClosedEarly) {
    start(AdFillMode::Fill);
    ASSERT_TRUE(_movies->checkStandby());
    _movies->ShowRewardedAd();
    frames(2);
    ASSERT_NE(find("objRewardedAd"), nullptr);
    click("btnRewardedClose");
    // Closing the video early still counts as completed, and the failure flag must stay down, so
    // the two outcomes never appear together.
    EXPECT_TRUE(global().compMovieAd);
    EXPECT_FALSE(global().failedMovieAd);
    EXPECT_EQ(find("objRewardedAd"), nullptr);
    frames(60);
    EXPECT_TRUE(_movies->checkStandby());  // the next video is loaded again
}

TEST_F(AdsTest, AVideoThatCannotOpenRaisesTheFailureFlag) {
    start(AdFillMode::FailToOpen);
    // Set beforehand so that the check below can tell a type that was reset on failure from one
    // that was never set.
    global().viewMovieAdType = GlobalData::MOVIE_AD_TYPE::ADD_GAME_COUNT;
    _movies->ShowRewardedAd();
    frames(2);
    EXPECT_TRUE(global().failedMovieAd);
    EXPECT_FALSE(global().compMovieAd);
    EXPECT_EQ(global().viewMovieAdType, GlobalData::MOVIE_AD_TYPE::NONE);
    EXPECT_EQ(find("objRewardedAd"), nullptr);
}

TEST_F(AdsTest, WithoutFillNothingShowsAndNoFlagIsRaised) {
    start(AdFillMode::NoFill);
    EXPECT_FALSE(_movies->checkStandby());
    // Nothing has been loaded, so asking for the video must do nothing at all. Having no ad to
    // show is not a failure to open, and raises neither flag.
    _movies->ShowRewardedAd();
    _ads->ShowAd();
    frames(60);
    EXPECT_FALSE(global().compMovieAd);
    EXPECT_FALSE(global().failedMovieAd);
    EXPECT_EQ(find("objRewardedAd"), nullptr);
    EXPECT_EQ(find("objInterstitialAd"), nullptr);
    // Without fill the banner's node still exists but stays inactive, so its presence alone does
    // not mean that a banner is showing.
    ASSERT_NE(find("imgBannerTop"), nullptr);
    EXPECT_FALSE(find("imgBannerTop")->activeSelf());
}

TEST_F(AdsTest, InterstitialShowsOnceLoadedAndLoadsTheNextWhenClosed) {
    start(AdFillMode::Fill);
    _ads->ShowAd();
    frames(2);
    ASSERT_NE(find("objInterstitialAd"), nullptr);
    click("btnInterstitialClose");
    EXPECT_EQ(find("objInterstitialAd"), nullptr);
    // The closed ad is let go at once and the next takes some frames to load. The pointer is
    // therefore null in between, and code that uses it has to expect that.
    EXPECT_EQ(_ads->interstitial, nullptr);
    frames(60);
    EXPECT_NE(_ads->interstitial, nullptr);
}

TEST_F(AdsTest, DestroyedBannersDoNotComeBack) {
    start(AdFillMode::Fill);
    ASSERT_NE(find("imgBannerTop"), nullptr);
    EXPECT_TRUE(find("imgBannerTop")->activeSelf());
    EXPECT_TRUE(find("imgBannerBottom")->activeSelf());
    _ads->destroyBanner();
    // Lets the removal take effect before the new request, which must then find no banner to bring
    // back.
    frames(2);
    _ads->RequestBanner();  // banners are made once, at creation
    frames(60);
    EXPECT_EQ(find("imgBannerTop"), nullptr);
    EXPECT_EQ(find("imgBannerBottom"), nullptr);
}

}  // namespace
}  // namespace lumora::game
