/*
 * Each frame turns the play cycle's state into the cabinet's bonus guide, so the labels follow the
 * state with no call from the cycle; only the first-lamp help is latched, set by showLampHelp and
 * dropped by the first update whose state no longer keeps it.
 */
#include "play/BonusGuideView.h"

#include <cmath>
#include <string>

#include "engine/Scene.h"
#include "main/BonusGuide.h"
#include "main/PlayerGuide.h"
#include "play/MainSceneManager.h"

namespace lumora::game {
namespace {

// The mark pulses, so it reads as a call to act rather than a label.
constexpr float kBlinkPeriod = 0.8f;

}  // namespace

void BonusGuideView::awake() {
    txtBonusPush = &_objects->txtBonusPush;
    txtBonusStopsLeft = &_objects->txtBonusStopsLeft;
    objLampHelp = &_objects->objLampHelp;
    _mainSceneMngr = _objects->objMainManager.getComponent<MainSceneManager>();
}

void BonusGuideView::showLampHelp() {
    _lampHelp = true;
    if (objLampHelp) {
        objLampHelp->setActive(true);
    }
}

void BonusGuideView::update(float dt) {
    const PlayCycle* cycle = _mainSceneMngr ? _mainSceneMngr->playCycle() : nullptr;
    const BonusGuide guide = cycle ? bonusGuideOf(cycle->state()) : BonusGuide{};
    // Having no cycle counts as a state that does not keep the help.
    if (_lampHelp && !(cycle && guide::lampHelpStays(cycle->state()))) {
        _lampHelp = false;
        if (objLampHelp) {
            objLampHelp->setActive(false);
        }
    }
    if (txtBonusPush) {
        txtBonusPush->setActive(guide.push);
        // The phase wraps at 0.8 s and is bright below 0.4 s; holding it at 0 while hidden makes
        // the next mark start bright.
        _blink = guide.push ? std::fmod(_blink + dt, kBlinkPeriod) : 0.0f;
        txtBonusPush->color.a = _blink < kBlinkPeriod * 0.5f ? 1.0f : 0.45f;
    }
    if (txtBonusStopsLeft) {
        txtBonusStopsLeft->setActive(guide.stopsLeft > 0);
        if (guide.stopsLeft > 0) {
            txtBonusStopsLeft->setText("あと" + std::to_string(guide.stopsLeft) + "回");
        }
    }
}

}  // namespace lumora::game
