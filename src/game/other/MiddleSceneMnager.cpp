/*
 * Loads the scene named by GlobalData's nextScene in the background and switches to it after a
 * fade. start picks the name and begins the load with activation held back, update waits for the
 * load to reach 0.9, and the fade's end leads to sceneChange, which lets the new scene in.
 */
#include "other/MiddleSceneMnager.h"

#include "base/Log.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "global/GlobalData.h"
#include "ui/HeaderFooter.h"

namespace lumora::game {

void MiddleSceneMnager::awake() {
    engine::Scene& owner = scene();
    imgBackGround = owner.find("imgBackGround")->ref();
    imgOverGround = owner.find("imgOverGround")->ref();
    pnlHeader = owner.find("pnlHeader")->ref();
    pnlFotter = owner.find("pnlFotter")->ref();
}

void MiddleSceneMnager::start() {
    setHeaderFotterPos();
    // The previous scene's pictures are returned before the next one loads.
    app().collectMemory();
    const GlobalData::SCENE next = _services.global.nextScene;
    if (next == GlobalData::SCENE::MAIN) {
        _nextSceneNm = "MainScene";
    } else if (next == GlobalData::SCENE::TITLE) {
        _nextSceneNm = "TitleScene";
    } else {
        // No caller leaves the destination empty; the title is the safe place to go.
        log::error("MiddleScene: no destination, going to the title");
        _nextSceneNm = "TitleScene";
    }
    loadScene();
}

void MiddleSceneMnager::setHeaderFotterPos() {
    ui::shiftHeaderFooter(pnlHeader, pnlFotter, app().screen(), {100.0f, -100.0f, -50.0f, 50.0f});
}

void MiddleSceneMnager::loadScene() {
    _async = app().loadSceneAsync(_nextSceneNm);
    // Holds the loaded scene back until the fade is over; sceneChange releases it.
    _async->allowSceneActivation = false;
}

void MiddleSceneMnager::update(float) {
    // _loadSeen stays set, so later frames that still report 0.9 or more do not start the fade
    // again.
    if (_async && !_loadSeen && _async->progress() >= 0.9f) {
        _loadSeen = true;
        _sceneLoaded = true;
    }
    if (_sceneLoaded) {
        _sceneLoaded = false;
        overGroundFade(_services.global.nextScene == GlobalData::SCENE::MAIN);
    }
}

void MiddleSceneMnager::overGroundFade(bool fadeToBlack) {
    engine::Node* overlay = imgOverGround.get();
    if (!overlay) {
        return;
    }
    const engine::Color target{0.0f, 0.0f, 0.0f, fadeToBlack ? 0.95f : 0.25f};
    // The switch comes 0.75 seconds after the load was seen: 0.5 for the fade and 0.25 at its
    // final shade.
    scene().tweens().play(engine::Tween::color(*overlay, target, 0.5).onComplete([this] {
        after(0.25, [this] { sceneChange(); });
    }));
}

void MiddleSceneMnager::sceneChange() {
    // Cleared this late because overGroundFade's shade is chosen from it in update.
    _services.global.nextScene = GlobalData::SCENE::NONE;
    _async->allowSceneActivation = true;
}

}  // namespace lumora::game
