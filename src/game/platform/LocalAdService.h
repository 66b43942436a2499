#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/NodeRef.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace lumora::game {

// What the stand-in advertising service does with every request, chosen with
// `--ads`: ads load and show, fail to load, or load but fail to open.
enum class AdFillMode { Fill, NoFill, FailToOpen };

enum class BannerPosition { Top, Bottom };

struct AdRequest {
    std::optional<std::string> keyword;
};

struct AdError {
    std::string message;
};

// Events a full-screen ad reports, as a mobile advertising SDK does.
struct FullScreenAdEvents {
    std::function<void(long long value, const std::string& currency)> onPaid;
    std::function<void()> onImpressionRecorded;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenContentOpened;
    std::function<void()> onFullScreenContentClosed;
    std::function<void(const AdError&)> onFullScreenContentFailed;
};

class LocalAdService;

// A loaded full-screen ad (interstitial or rewarded video).
class FullScreenAd {
  public:
    FullScreenAd(LocalAdService& service, bool rewarded, std::string responseInfo);

    FullScreenAdEvents events;
    const std::string& responseInfo() const { return _responseInfo; }
    bool canShowAd() const { return !_shown && !_destroyed; }
    // For a rewarded ad, `onReward` receives the reward's type and amount.
    void show(std::function<void(const std::string&, int)> onReward = {});
    void destroy() { _destroyed = true; }

  private:
    LocalAdService& _service;
    bool _rewarded;
    std::string _responseInfo;
    bool _shown = false;
    bool _destroyed = false;
};

using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

// Our own advertising service: house ads of the maker's other games, drawn
// in the long-lived overlay scene. Loads answer a moment later on the frame
// clock, as a network would; nothing leaves the machine.
class LocalAdService {
  public:
    LocalAdService(engine::Scene& overlay, engine::Resources& resources, AdFillMode mode);

    AdFillMode mode() const { return _mode; }

    void initialize(std::function<void()> onComplete);
    // A banner view placed at the top or bottom of the screen.
    engine::NodeRef createBanner(const std::string& unitId, BannerPosition position);
    void loadBanner(const engine::NodeRef& banner, const AdRequest& request);
    void destroyBanner(const engine::NodeRef& banner);
    // Hides every banner, loaded or not, or shows the loaded ones again.
    void setBannersShown(bool shown);

    void loadInterstitial(const std::string& unitId, const AdRequest& request, AdLoadCallback done);
    void loadRewarded(const std::string& unitId, const AdRequest& request, AdLoadCallback done);

  private:
    friend class FullScreenAd;
    void load(bool rewarded, const std::string& unitId, AdLoadCallback done);
    void present(FullScreenAd& ad, bool rewarded,
                 std::function<void(const std::string&, int)> onReward);

    engine::Scene& _overlay;
    engine::Resources& _resources;
    AdFillMode _mode;
    int _loads = 0;
};

}  // namespace lumora::game
