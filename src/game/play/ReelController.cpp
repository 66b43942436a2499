/*
 * Shows each reel in one of two forms: a stopped face with a pay-line picture and the one below
 * it, or a long strip of pictures moved downwards by an endless tween. awake collects the nodes,
 * fills the strips from the reel table and leaves their tweens paused and the strips hidden.
 * reelSpin swaps the face for the strip and resumes its tween; landReel pauses that, lends the
 * strip the face's two pictures and settles it on the pay line, after which endLanding restores
 * the strip and shows the face. The face's pictures must therefore be set before landReel is
 * called. Reels are numbered 1 to 3 from left to right.
 */
#include "play/ReelController.h"

#include <cmath>

#include "base/GameRandom.h"
#include "dbaccess/access/MReelAccess.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "ui/SpriteCache.h"

namespace lumora::game {
namespace {

using KOYAKU_IMG = GlobalData::KOYAKU_IMG;

std::optional<engine::Sprite> koyakuPicture(const SpriteCache& sprites, KOYAKU_IMG koyaku) {
    return sprites.getKoyaku(static_cast<int>(koyaku));
}

// Keeps the child order, because fillStrip and landReel treat the index as the place in the strip,
// counted from the top. The pointers are not owned and hold only while the children exist.
std::vector<engine::Node*> childImages(engine::Node* strip) {
    std::vector<engine::Node*> images;
    if (strip == nullptr) {
        return images;
    }
    for (std::size_t i = 0; i < strip->childCount(); ++i) {
        images.push_back(&strip->child(i));
    }
    return images;
}

// The neighbour of a pay-line symbol on one reel, for a draw r of 0 to 99.
KOYAKU_IMG neighbourOf(int reelNum, KOYAKU_IMG payLine, int r) {
    using K = KOYAKU_IMG;
    // Each split takes its first choice for low draws: for REP on reel 1, r = 74 gives BUDO and r
    // = 75 gives SEVEN, so three draws in four show BUDO. A draw of 0 thus picks the first choice
    // throughout, which dispOpeningFace relies on.
    switch (payLine) {
        case K::REP:
            return reelNum == 1   ? (r < 75 ? K::BUDO : K::SEVEN)
                   : reelNum == 2 ? (r < 75 ? K::CHERRY : K::PIERROT)
                                  : K::BELL;
        case K::BUDO:
            return reelNum == 1   ? (r < 75 ? K::REP : K::PIERROT)
                   : reelNum == 2 ? (r < 50 ? K::BELL : K::SEVEN)
                                  : K::REP;
        case K::PIERROT:
            return reelNum == 1 ? K::SEVEN : reelNum == 2 ? K::CHERRY : K::BUDO;
        case K::BELL:
            return reelNum == 1 ? K::BUDO : reelNum == 2 ? K::REP : (r < 75 ? K::PIERROT : K::BAR);
        case K::CHERRY:
            return reelNum == 1 ? (r < 50 ? K::BUDO : K::BAR) : K::BUDO;
        case K::BAR:
            return reelNum == 1 ? (r < 50 ? K::BUDO : K::CHERRY) : reelNum == 2 ? K::REP : K::SEVEN;
        case K::SEVEN:
            return reelNum == 1 ? (r < 50 ? K::BUDO : K::BELL) : reelNum == 2 ? K::REP : K::BUDO;
        default:
            return K::NONE;
    }
}

}  // namespace

// An empty picture removes the node's image altogether, so an old symbol cannot stay visible.
// pictureOf reads such a node back as empty, which lets landReel save and restore a blank place
// too.
void showKoyakuPicture(engine::Node* image, const std::optional<engine::Sprite>& picture) {
    if (image == nullptr) {
        return;
    }
    if (!picture) {
        image->image.reset();
        return;
    }
    image->setSprite(*picture).preserveAspect = true;
}

void ReelController::awake() {
    const MainSceneObjects& objects = *_objects;
    objKoyakuReel = &objects.objKoyakuReel;
    imgKoyakuReelL_Base = &objects.imgKoyakuReelL_Base;
    imgKoyakuReelC_Base = &objects.imgKoyakuReelC_Base;
    imgKoyakuReelR_Base = &objects.imgKoyakuReelR_Base;
    imgKoyakuL = &objects.imgKoyakuL;
    imgKoyakuC = &objects.imgKoyakuC;
    imgKoyakuR = &objects.imgKoyakuR;
    imgKoyakuL2 = &objects.imgKoyakuL2;
    imgKoyakuC2 = &objects.imgKoyakuC2;
    imgKoyakuR2 = &objects.imgKoyakuR2;
    imgSpinReelL_Base = &objects.imgSpinReelL_Base;
    imgSpinReelC_Base = &objects.imgSpinReelC_Base;
    imgSpinReelR_Base = &objects.imgSpinReelR_Base;
    // The image lists must be filled before init, which writes the reel table's pictures into
    // them.
    imgSpinReelL_Koyaku = childImages(imgSpinReelL_Base);
    imgSpinReelC_Koyaku = childImages(imgSpinReelC_Base);
    imgSpinReelR_Koyaku = childImages(imgSpinReelR_Base);
    init();
}

void ReelController::init() {
    if (objKoyakuReel != nullptr) {
        // Taken as the resting position from which setKoyakuReelPos works, so init has to run
        // while the face is not pressed down.
        _defaultKoyakuReelPos = objKoyakuReel->position;
    }
    for (engine::Node* strip : {imgSpinReelL_Base, imgSpinReelC_Base, imgSpinReelR_Base}) {
        if (strip != nullptr) {
            strip->position = {strip->position.x, kDefaultSpinReelYPos};
        }
    }
    // The strips are filled, given their tweens and only then hidden; the faces are left as the
    // scene has them.
    setKoyakuImg();
    setSpinReelTweener();
    for (int reelNo = 1; reelNo <= 3; ++reelNo) {
        hiddenSpinReel(reelNo);
    }
}

void ReelController::setSpinReelTweener() {
    for (int reelNo = 1; reelNo <= 3; ++reelNo) {
        // One pass runs from kDefaultSpinReelYPos down to kLastSpinReelYPos and starts again at
        // the top. The jump is not seen because the strip's last three images repeat its first
        // three.
        engine::Node* strip = spinReelBase(reelNo);
        if (strip == nullptr) {
            continue;
        }
        *spinReelTweener(reelNo) =
            scene().tweens().play(engine::Tween::moveY(*strip, kLastSpinReelYPos, kSpinPassSeconds)
                                      .from(kDefaultSpinReelYPos)
                                      .loops(engine::Tween::kEndless));
    }
    // The tweens were started by play above; pausing them keeps the strips still until reelSpin
    // resumes the stored handles.
    reelStop(1);
    reelStop(2);
    reelStop(3);
}

void ReelController::setKoyakuReelPos(bool isDown) {
    if (objKoyakuReel == nullptr) {
        return;
    }
    // Computed from the stored resting position and not from the current one, so repeated presses
    // do not push the face further down.
    objKoyakuReel->position = {_defaultKoyakuReelPos.x,
                               _defaultKoyakuReelPos.y - (isDown ? kPressedDrop : 0.0f)};
}

void ReelController::setKoyakuImg() {
    fillStrip(1, imgSpinReelL_Koyaku);
    fillStrip(2, imgSpinReelC_Koyaku);
    fillStrip(3, imgSpinReelR_Koyaku);
}

void ReelController::fillStrip(int reelNo, const std::vector<engine::Node*>& images) {
    const auto rows = MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_REEL_NO, reelNo);
    const std::size_t count = rows.size();
    if (images.size() < count + 3) {
        // The strip is built from the same table; a shorter one cannot wrap.
        return;
    }
    const auto set = [this, &images](std::size_t index, int koyaku) {
        showKoyakuPicture(images[index],
                          koyakuPicture(_services.sprites, static_cast<KOYAKU_IMG>(koyaku)));
    };
    // Row j goes to image j + 1, and three copies close the loop. With five rows and eight images
    // the strip reads 4, 0, 1, 2, 3, 4, 0, 1: the last row comes first, and rows 0 and 1 are
    // repeated at the end. The wrap counts on exactly three images more than rows.
    for (std::size_t j = 0; j < count; ++j) {
        const int koyaku = rows[j].Koyaku;
        if (j == 1) {
            set(images.size() - 1, koyaku);
        }
        if (j == 0) {
            set(images.size() - 2, koyaku);
        }
        if (j == count - 1) {
            set(0, koyaku);
        }
        set(j + 1, koyaku);
    }
}

// Sets the pay-line pictures and draws a fresh lower row to go with them. A landing copies these
// pictures when it starts, so a later change would show only once the face returns.
void ReelController::setKoyakuImg(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR) {
    showKoyakuPicture(imgKoyakuL, koyakuPicture(_services.sprites, koyakuL));
    showKoyakuPicture(imgKoyakuC, koyakuPicture(_services.sprites, koyakuC));
    showKoyakuPicture(imgKoyakuR, koyakuPicture(_services.sprites, koyakuR));
    setKoyaku2Img(koyakuL, koyakuC, koyakuR);
}

void ReelController::setKoyaku2Img(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR) {
    // One draw is used for each reel, left to right; another order would give the reels different
    // draws from the same generator state.
    showKoyakuPicture(imgKoyakuL2, getKoyaku2Sprite(1, koyakuL));
    showKoyakuPicture(imgKoyakuC2, getKoyaku2Sprite(2, koyakuC));
    showKoyakuPicture(imgKoyakuR2, getKoyaku2Sprite(3, koyakuR));
}

std::optional<engine::Sprite> ReelController::getKoyaku2Sprite(int reelNum,
                                                               KOYAKU_IMG koyakuImg) const {
    // Drawn first, whatever the arguments, so every call moves the generator.
    const int r = gameRandom().range(0, 100);
    if (reelNum < 1 || reelNum > 3) {
        return std::nullopt;
    }
    return koyakuPicture(_services.sprites, neighbourOf(reelNum, koyakuImg, r));
}

// An unknown reel number does nothing. The face is hidden before the strip appears, so the two
// forms are not shown together.
void ReelController::reelSpin(int reelNo) {
    engine::TweenHandle* tweener = spinReelTweener(reelNo);
    if (tweener == nullptr) {
        return;
    }
    hiddenKoyakuReel(reelNo);
    if (engine::Node* strip = spinReelBase(reelNo)) {
        strip->setActive(true);
    }
    tweener->play();
}

// Only pauses the tween: the strip stays visible where it is, and the handle can be played again.
void ReelController::reelStop(int reelNo) {
    if (engine::TweenHandle* tweener = spinReelTweener(reelNo)) {
        tweener->pause();
    }
}

void ReelController::hiddenSpinReel(int reelNo) {
    // During a landing the strip is the picture being settled, so a request to hide it is ignored;
    // endLanding hides it when the movement is over.
    if (isLanding(reelNo)) {
        return;
    }
    if (engine::Node* strip = spinReelBase(reelNo)) {
        strip->setActive(false);
    }
}

void ReelController::dispKoyakuReel(int reelNo) {
    // Ignored for the same span, as the face would otherwise appear over a strip that is still
    // moving. endLanding shows it.
    if (isLanding(reelNo)) {
        return;
    }
    if (engine::Node* face = koyakuReelBase(reelNo)) {
        face->setActive(true);
    }
}

void ReelController::hiddenKoyakuReel(int reelNo) {
    if (engine::Node* face = koyakuReelBase(reelNo)) {
        face->setActive(false);
    }
}

namespace {

// An image without a texture counts as no picture, so copying it clears the target.
std::optional<engine::Sprite> pictureOf(const engine::Node* image) {
    if (image == nullptr || !image->image || !image->image->sprite.texture) {
        return std::nullopt;
    }
    return image->image->sprite;
}

}  // namespace

void ReelController::landReel(int reelNo) {
    engine::Node* strip = spinReelBase(reelNo);
    if (strip == nullptr || isLanding(reelNo)) {
        return;
    }
    // The endless tween must be paused first, or it and the landing tween would both set the
    // strip's height.
    reelStop(reelNo);
    std::vector<engine::Node*>& images = stripImages(reelNo);
    const std::size_t count = images.size();
    // Fewer than four images leave no full row in a pass, and the division by count - 3 below
    // would fail. A hidden strip has nothing to settle. Both cases go straight to the face.
    if (count < 4 || !strip->activeSelf()) {
        hiddenSpinReel(reelNo);
        dispKoyakuReel(reelNo);
        return;
    }
    // Image k sits at (top - k) * pitch in the strip; the pay line is where
    // the stopped face draws it, in the strip's own (scaled) units.
    const float pitch = (kDefaultSpinReelYPos - kLastSpinReelYPos) / static_cast<float>(count - 3);
    // Index of the strip's middle, which may fall between two images: with eight images it is 3.5,
    // so image 0 lies 3.5 pitches above the strip's origin and image 7 as far below it.
    const float top = (static_cast<float>(count) - 1.0f) * 0.5f;
    const float payLine = koyakuImage(reelNo, false) != nullptr
                              ? koyakuImage(reelNo, false)->position.y / strip->parent()->scale.y
                              : 0.0f;
    float from = strip->position.y;
    // The strip travels downwards: land on the first image that lies at
    // least kLandRows rows further on. Near the end of a pass the same
    // picture one pass earlier (the strip wraps) is used.
    auto landingImage = [&](float start) {
        // Solves for the largest k whose resting height is at least kLandRows pitches below start.
        // With pitch 100, eight images, a pay line of 0 and kLandRows taken as 1, start 230 gives
        // floor(1.3 + 3.5) = 4; the strip then rests at 50, a way of 180.
        return std::floor((start - kLandRows * pitch - payLine) / pitch + top);
    };
    // Kept as a float because it can be negative near the end of a pass; it becomes an index only
    // after both limits are applied.
    float k = landingImage(from);
    if (k < 1.0f) {
        // Raising the start by a whole pass raises k by count - 3 and shows the same pictures.
        // With the same figures, start -220 gives k = 0; from 280 it gives 5, a copy of image 0,
        // and the way stays 130.
        from += pitch * static_cast<float>(count - 3);
        k = landingImage(from);
    }
    // Leaves room for the picture below the pay line: with eight images k stops at 6, so image + 1
    // is at most 7.
    k = std::min(k, static_cast<float>(count - 2));
    const auto image = static_cast<std::size_t>(k);
    const float to = payLine - (top - k) * pitch;

    Landing& landing = _landing[static_cast<std::size_t>(reelNo - 1)];
    landing.active = true;
    landing.image = image;
    // Both strip pictures are saved before they are overwritten with the face's, since endLanding
    // has to give the strip its table order back.
    landing.payLine = pictureOf(images[image]);
    landing.below = pictureOf(images[image + 1]);
    showKoyakuPicture(images[image], pictureOf(koyakuImage(reelNo, false)));
    showKoyakuPicture(images[image + 1], pictureOf(koyakuImage(reelNo, true)));
    // Starting at from also makes the jump of one pass when the start was raised. OutBack runs a
    // little past the target and returns. The callback holds this, so the controller must outlive
    // the tween.
    landing.tween = scene().tweens().play(engine::Tween::moveY(*strip, to, kLandSeconds)
                                              .from(from)
                                              .via(engine::Ease::OutBack)
                                              .onComplete([this, reelNo] { endLanding(reelNo); }));
}

void ReelController::endLanding(int reelNo) {
    Landing& landing = _landing[static_cast<std::size_t>(reelNo - 1)];
    // A second call for the same landing does nothing, so the saved pictures are put back once.
    // The reel number indexes the array directly and must be 1 to 3.
    if (!landing.active) {
        return;
    }
    // Cleared before the swap below, because hiddenSpinReel and dispKoyakuReel return early while
    // the reel counts as landing, and the strip would stay in place of the face.
    landing.active = false;
    std::vector<engine::Node*>& images = stripImages(reelNo);
    showKoyakuPicture(images[landing.image], landing.payLine);
    showKoyakuPicture(images[landing.image + 1], landing.below);
    hiddenSpinReel(reelNo);
    dispKoyakuReel(reelNo);
}

bool ReelController::isLanding(int reelNo) const {
    return reelNo >= 1 && reelNo <= 3 && _landing[static_cast<std::size_t>(reelNo - 1)].active;
}

// Picks the lower row with a fixed draw of 0 in place of the generator, so the same three symbols
// give the same face and no draw is used up. BUDO on reel 2, for example, gets BELL below it.
void ReelController::dispOpeningFace(KOYAKU_IMG koyakuL, KOYAKU_IMG koyakuC, KOYAKU_IMG koyakuR) {
    showKoyakuPicture(imgKoyakuL, koyakuPicture(_services.sprites, koyakuL));
    showKoyakuPicture(imgKoyakuC, koyakuPicture(_services.sprites, koyakuC));
    showKoyakuPicture(imgKoyakuR, koyakuPicture(_services.sprites, koyakuR));
    showKoyakuPicture(imgKoyakuL2, koyakuPicture(_services.sprites, neighbourOf(1, koyakuL, 0)));
    showKoyakuPicture(imgKoyakuC2, koyakuPicture(_services.sprites, neighbourOf(2, koyakuC, 0)));
    showKoyakuPicture(imgKoyakuR2, koyakuPicture(_services.sprites, neighbourOf(3, koyakuR, 0)));
}

engine::Node* ReelController::koyakuImage(int reelNo, bool secondRow) const {
    switch (reelNo) {
        case 1:
            return secondRow ? imgKoyakuL2 : imgKoyakuL;
        case 2:
            return secondRow ? imgKoyakuC2 : imgKoyakuC;
        case 3:
            return secondRow ? imgKoyakuR2 : imgKoyakuR;
        default:
            return nullptr;
    }
}

// Has no empty answer: a number other than 1 or 2 gives the right reel's list, so callers must
// have a valid reel number beforehand.
std::vector<engine::Node*>& ReelController::stripImages(int reelNo) {
    switch (reelNo) {
        case 1:
            return imgSpinReelL_Koyaku;
        case 2:
            return imgSpinReelC_Koyaku;
        default:
            return imgSpinReelR_Koyaku;
    }
}

// Looks at the endless tween only, so a reel that is landing already counts as not spinning.
bool ReelController::isSpinning(int reelNo) const {
    const engine::TweenHandle* tweener = spinReelTweener(reelNo);
    return tweener != nullptr && tweener->isPlaying();
}

engine::Node* ReelController::koyakuReelBase(int reelNo) const {
    switch (reelNo) {
        case 1:
            return imgKoyakuReelL_Base;
        case 2:
            return imgKoyakuReelC_Base;
        case 3:
            return imgKoyakuReelR_Base;
        default:
            return nullptr;
    }
}

// The null for an unknown number also serves landReel as its range check, made before it indexes
// the landing array.
engine::Node* ReelController::spinReelBase(int reelNo) const {
    switch (reelNo) {
        case 1:
            return imgSpinReelL_Base;
        case 2:
            return imgSpinReelC_Base;
        case 3:
            return imgSpinReelR_Base;
        default:
            return nullptr;
    }
}

// Gives the address of the stored handle, so setSpinReelTweener can assign through it and the
// other methods can play or pause it.
engine::TweenHandle* ReelController::spinReelTweener(int reelNo) {
    switch (reelNo) {
        case 1:
            return &_spinReelL_Tweener;
        case 2:
            return &_spinReelC_Tweener;
        case 3:
            return &_spinReelR_Tweener;
        default:
            return nullptr;
    }
}

const engine::TweenHandle* ReelController::spinReelTweener(int reelNo) const {
    // The cast only reuses the switch above: that method changes nothing itself, and the result is
    // const again for the caller.
    return const_cast<ReelController*>(this)->spinReelTweener(reelNo);
}

}  // namespace lumora::game
