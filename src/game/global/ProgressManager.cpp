/*
 * Runs the gauge animation as a chain of timers. makeTemplate() builds the overlay with this
 * component on it; setParam() has to come before startProgress(), or the gauge runs with whatever
 * wait and scene are already set. After 0.2 s progress() reschedules itself until the wait is
 * reached, and progressFadeOut() then tells the calling scene's manager and destroys the overlay.
 */
#include "global/ProgressManager.h"

#include "engine/App.h"
#include "engine/Scene.h"
#include "main/MainSceneManager.h"
#include "title/TitleSceneManager.h"
#include "ui/Widgets.h"
#include "util/SpriteCache.h"

namespace lumora::game {

std::unique_ptr<engine::Node> ProgressManager::makeTemplate() {
    auto overlay = std::make_unique<engine::Node>("ObjProgress");
    overlay->size = {540.0f, 2400.0f};
    // Nothing below may be tapped while the gauge runs.
    ui::blocker(*overlay, "imgProgressBackdrop", {0.0f, 0.0f, 0.0f, 0.35f}, {540.0f, 2400.0f});
    const SpriteCache* sprites = SpriteCache::Instance();
    ui::image(*overlay, "imgProgress", sprites ? sprites->sprtClear : engine::Sprite{}, {},
              {160.0f, 160.0f});
    overlay->addComponent<ProgressManager>();
    return overlay;
}

void ProgressManager::awake() {
    if (engine::Node* image = node().findChild("imgProgress")) {
        _imgProgress = image->ref();
        if (const SpriteCache* sprites = SpriteCache::Instance()) {
            image->setSprite(sprites->sprtClear);
        }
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

// With a wait of 3 it shows values 0, 1, 2 and 3, DELAY_VAL apart, and ends in the call that shows
// 3. A wait of 0 or less ends in the first call.
void ProgressManager::progress() {
    setProgressSprite(_currentProgressVal);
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
    engine::Scene& owner = scene();
    if (callingScene == CALLING_SCENE::MAIN) {
        if (engine::Node* manager = owner.find("ObjMainManager")) {
            if (auto* main = manager->getComponent<MainSceneManager>()) {
                main->progressAfter();
            }
        }
    } else if (callingScene == CALLING_SCENE::TITLE) {
        if (engine::Node* manager = owner.find("ObjTitleManager")) {
            if (auto* title = manager->getComponent<TitleSceneManager>()) {
                title->progressAfter();
            }
        }
    }
    // Reached for NONE as well, where no manager is told.
    node().destroy();
}

void ProgressManager::setProgressSprite(int value) {
    const SpriteCache* sprites = SpriteCache::Instance();
    engine::Node* image = _imgProgress.get();
    if (!sprites || !image || sprites->sprtProgressGage.empty()) {
        return;
    }
    // The pictures repeat when the wait is longer than the set: with 10 pictures, value 12 shows
    // number 2. The empty check above keeps the division from being by zero.
    const auto count = static_cast<int>(sprites->sprtProgressGage.size());
    image->setSprite(sprites->sprtProgressGage[static_cast<std::size_t>(value % count)]);
}

}  // namespace lumora::game
