#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TweenManager.h"
#include "global/GlobalData.h"
#include "play/MainSceneObjects.h"
#include "services/Services.h"

namespace lumora::game {

// The three reels. Each shows either its stopped face (the pay-line symbol
// and one neighbour) or its spinning strip; only the bonus spin scrolls the
// strips. The outcome is decided elsewhere: this class only draws it.
// Reels are numbered 1 (left), 2 (centre), 3 (right); other numbers are
// ignored.
class ReelController : public engine::Component {
  public:
    ReelController(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    using KOYAKU_IMG = GlobalData::KOYAKU_IMG;

    static constexpr float kDefaultSpinReelYPos = 630.0f;
    static constexpr float kLastSpinReelYPos = -630.0f;
    static constexpr double kSpinPassSeconds = 0.78;
    static constexpr float kPressedDrop = 15.0f;
    // A stop in the bonus spin: the strip slows into the stopped face's
    // symbols over this long and overshoots them a little.
    static constexpr double kLandSeconds = 0.25;
    // It runs on at least this many rows past where it was stopped.
    static constexpr float kLandRows = 1.25f;

    void awake() override;

    void init();
    void setKoyakuReelPos(bool isDown);
    // Fills the three strips from M_Reel.
    void setKoyakuImg();
    void setKoyakuImg(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR);
    void setKoyaku2Img(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR);
    std::optional<engine::Sprite> getKoyaku2Sprite(int reelNum, KOYAKU_IMG koyakuImg) const;
    void reelSpin(int reelNo);
    void reelStop(int reelNo);
    void hiddenSpinReel(int reelNo);
    void dispKoyakuReel(int reelNo);
    void hiddenKoyakuReel(int reelNo);
    // The bonus spin's stop: the strip, already paused, slides into the
    // stopped face's two symbols and then gives way to the face itself.
    // While it lands, hiding its strip and showing its face wait for it.
    void landReel(int reelNo);
    bool isLanding(int reelNo) const;
    // The faces a new play opens on: the symbols given, each with the
    // first neighbour the reels put under it, drawing nothing at random.
    void dispOpeningFace(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR);

    engine::Node* objKoyakuReel = nullptr;
    engine::Node* imgKoyakuReelL_Base = nullptr;
    engine::Node* imgKoyakuReelC_Base = nullptr;
    engine::Node* imgKoyakuReelR_Base = nullptr;
    engine::Node* imgKoyakuL = nullptr;
    engine::Node* imgKoyakuC = nullptr;
    engine::Node* imgKoyakuR = nullptr;
    engine::Node* imgKoyakuL2 = nullptr;
    engine::Node* imgKoyakuC2 = nullptr;
    engine::Node* imgKoyakuR2 = nullptr;
    engine::Node* imgSpinReelL_Base = nullptr;
    engine::Node* imgSpinReelC_Base = nullptr;
    engine::Node* imgSpinReelR_Base = nullptr;
    std::vector<engine::Node*> imgSpinReelL_Koyaku;
    std::vector<engine::Node*> imgSpinReelC_Koyaku;
    std::vector<engine::Node*> imgSpinReelR_Koyaku;

    // Read by tests and the debug panel.
    engine::Vec2 defaultKoyakuReelPos() const { return _defaultKoyakuReelPos; }
    bool isSpinning(int reelNo) const;

  private:
    void setSpinReelTweener();
    void fillStrip(int reelNo, const std::vector<engine::Node*>& images);
    engine::Node* koyakuReelBase(int reelNo) const;
    engine::Node* spinReelBase(int reelNo) const;
    engine::Node* koyakuImage(int reelNo, bool secondRow) const;
    std::vector<engine::Node*>& stripImages(int reelNo);
    void endLanding(int reelNo);
    engine::TweenHandle* spinReelTweener(int reelNo);
    const engine::TweenHandle* spinReelTweener(int reelNo) const;

    Services& _services;
    MainSceneObjectsRef _objects;
    engine::Vec2 _defaultKoyakuReelPos{};
    engine::TweenHandle _spinReelL_Tweener;
    engine::TweenHandle _spinReelC_Tweener;
    engine::TweenHandle _spinReelR_Tweener;
    // Per reel: the landing under way, and the strip pictures it borrowed
    // for the result, given back when it ends.
    struct Landing {
        engine::TweenHandle tween;
        bool active = false;
        std::size_t image = 0;
        std::optional<engine::Sprite> payLine;
        std::optional<engine::Sprite> below;
    };
    std::array<Landing, 3> _landing;
};

// Shows a reel symbol's picture on an image, or no picture at all (an image
// without a texture would draw as a plain rectangle).
void showKoyakuPicture(engine::Node* image, const std::optional<engine::Sprite>& picture);

}  // namespace lumora::game
