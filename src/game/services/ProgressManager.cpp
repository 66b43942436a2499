/*
 * Builds the gauge overlay and runs its animation as a chain of delayed calls. The caller sets the
 * parameters and onComplete before startProgress, because the chain reads the wait at each step
 * and the callback at its end. Each step shows a picture and schedules the next until the counter
 * reaches the wait.
 */
#include "services/ProgressManager.h"

#include "ui/SpriteCache.h"
#include "ui/Widgets.h"

namespace lumora::game {

std::unique_ptr<engine::Node> ProgressManager::makeTemplate(const SpriteCache& sprites) {
    auto overlay = std::make_unique<engine::Node>("ObjProgress");
    overlay->size = {540.0f, 2400.0f};
    // Nothing below may be tapped while the gauge runs.
    ui::blocker(*overlay, "imgProgressBackdrop", {0.0f, 0.0f, 0.0f, 0.35f}, {540.0f, 2400.0f});
    ui::image(*overlay, "imgProgress", sprites.sprtClear, {}, {160.0f, 160.0f});
    overlay->addComponent<ProgressManager>(sprites);
    return overlay;
}

void ProgressManager::awake() {
    if (engine::Node* image = node().findChild("imgProgress")) {
        _imgProgress = image->ref();
        image->setSprite(_sprites.sprtClear);
    }
}

void ProgressManager::setParam(CALLING_SCENE scene, int progressType, int progressWait) {
    callingScene = scene;
    currentProgressType = progressType;
    currentProgressWait = progressWait;
}

void ProgressManager::startProgress() {
    _currentProgressVal = 0;
    after(0.2, [this] { progress(); });
}

void ProgressManager::progress() {
    setProgressSprite(_currentProgressVal);
    // Tested after the picture is set, so a wait of 3 shows the values 0, 1, 2 and 3 and ends
    // about 0.2 + 3 * 0.05 = 0.35 s after startProgress.
    if (_currentProgressVal >= currentProgressWait) {
        progressFadeOut();
        return;
    }
    after(DELAY_VAL, [this] {
        ++_currentProgressVal;
        progress();
    });
}

void ProgressManager::progressFadeOut() {
    if (onComplete) {
        onComplete();
    }
    node().destroy();
}

void ProgressManager::setProgressSprite(int value) {
    engine::Node* image = _imgProgress.get();
    if (!image || _sprites.sprtProgressGage.empty()) {
        return;
    }
    const auto count = static_cast<int>(_sprites.sprtProgressGage.size());
    // The pictures repeat when the wait is longer than the gauge: with 5 pictures, value 7 shows
    // index 2.
    image->setSprite(_sprites.sprtProgressGage[static_cast<std::size_t>(value % count)]);
}

}  // namespace lumora::game
