/*
 * Animates a bonus on the cabinet: a flash, a pulsing lamp, a sweeping title, a payout plate and a
 * chain counter. The expected order is startBonusEvent(), startPayOut(), endBonusEvent(); the last
 * two do nothing unless a bonus is running. While it runs, update() advances _time, and the show
 * methods compute their look from that one clock, which keeps them on the same beat. After the end
 * only the payout plate remains, until _linger runs out. dispChain() works independently of all
 * this.
 */
#include "play/BonusEventController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Easing.h"
#include "engine/Scene.h"
#include "play/DataDispController.h"

namespace lumora::game {
namespace {

// 1 on the beat, falling fast to 0 before the next: a light hit in time.
float onBeat(double time, double beat) {
    // The phase is the fraction of the current beat that has passed. At 0.6 s with a beat of 0.5 s
    // it is 0.2, giving 0.8 cubed, about 0.51.
    const double phase = time / beat - std::floor(time / beat);
    return static_cast<float>(std::pow(1.0 - phase, 3.0));
}

void show(engine::Node* node, bool isShown) {
    if (node != nullptr) {
        node->setActive(isShown);
    }
}

}  // namespace

void BonusEventController::awake() {
    const MainSceneObjects& objects = *_objects;
    imgCabinetFlash = &objects.imgCabinetFlash;
    imgPekaLamp = &objects.imgPekaLamp;
    txtBonusLetter = &objects.txtBonusLetter;
    objBonusPayOut = &objects.objBonusPayOut;
    txtBonusPayOut = &objects.txtBonusPayOut;
    if (auto* data = objects.canvas.getComponent<DataDispController>()) {
        // The plate copies the numbers DataDispController reports, but only between startPayOut()
        // and the end of the linger; other payouts leave it alone.
        data->onPayOutShown = [this](int num) {
            if (_paying) {
                txtBonusPayOut->setText(std::to_string(num));
            }
        };
    }
    objChain = &objects.objChain;
    txtChain = &objects.txtChain;
    // The layout's own scale is the base for every pulse and is what endBonusEvent() restores, so
    // it must be read before the first bonus.
    _lampScale = imgPekaLamp->scale;
}

void BonusEventController::startBonusEvent(BONUS bonus) {
    _running = true;
    _paying = false;
    _time = 0.0;
    // Cancels the linger of a previous bonus, whose plate is hidden below.
    _linger = 0.0;
    if (txtBonusLetter != nullptr) {
        // Any value other than REG is announced as BIG.
        txtBonusLetter->setText(bonus == BONUS::REG ? "REG BONUS" : "BIG BONUS");
    }
    show(imgCabinetFlash, true);
    show(txtBonusLetter, true);
    show(objBonusPayOut, false);
    // Drawn at time 0 straight away, so the flash starts at its peak and the title off to the side
    // instead of where the last bonus left them.
    showFlash();
    showLettering();
}

void BonusEventController::startPayOut() {
    if (!_running) {
        return;
    }
    _paying = true;
    show(objBonusPayOut, true);
    if (txtBonusPayOut != nullptr) {
        txtBonusPayOut->setText("0");
    }
}

void BonusEventController::endBonusEvent() {
    if (!_running) {
        return;
    }
    _running = false;
    // _paying is left set, so a last count reported during the linger still reaches the plate.
    _linger = kPayOutLinger;
    show(imgCabinetFlash, false);
    show(txtBonusLetter, false);
    // showLamp() no longer runs once _running is false, so a lamp caught in mid-pulse has to be
    // put back here.
    if (imgPekaLamp != nullptr) {
        imgPekaLamp->scale = _lampScale;
        imgPekaLamp->color = engine::colors::white;
    }
}

void BonusEventController::dispChain(int bigChain) {
    // Below two the counter is hidden and its old text left as it is.
    show(objChain, bigChain >= 2);
    if (txtChain != nullptr && bigChain >= 2) {
        txtChain->setText(std::to_string(bigChain));
    }
}

void BonusEventController::update(float dt) {
    if (!_running) {
        // The plate's farewell is timed here because the bonus is already over; hiding it also
        // stops the mirroring of counts.
        if (_linger > 0.0) {
            _linger -= dt;
            if (_linger <= 0.0) {
                show(objBonusPayOut, false);
                _paying = false;
            }
        }
        return;
    }
    _time += dt;
    showFlash();
    showLamp();
    showLettering();
    showPayOut(dt);
}

void BonusEventController::showFlash() {
    if (imgCabinetFlash == nullptr) {
        return;
    }
    // Four flashes, one a beat, then the body is plain again.
    const float alpha = _time < kFlashSeconds ? 0.55f * onBeat(_time, kBeat) : 0.0f;
    imgCabinetFlash->color.a = alpha;
    // At zero strength the node is switched off entirely; the next beat within the first two
    // seconds switches it on again.
    imgCabinetFlash->setActive(alpha > 0.0f);
}

void BonusEventController::showLamp() {
    if (imgPekaLamp == nullptr) {
        return;
    }
    const float pulse = onBeat(_time, kBeat);
    const float grow = 1.0f + kLampPulse * pulse;
    // Scaled from the recorded base, not the current size, so pulses do not build up. The peak is
    // 1.12 times the base, on the beat.
    imgPekaLamp->scale = {_lampScale.x * grow, _lampScale.y * grow};
    // Dimmer between the beats, so each beat reads as a flash of the lamp.
    const float light = 0.7f + 0.3f * pulse;
    imgPekaLamp->color = {light, light, light, 1.0f};
}

void BonusEventController::showLettering() {
    if (txtBonusLetter == nullptr) {
        return;
    }
    float x = 0.0f;
    // The title slides in from 620 to 0, slowing down: halfway, at 0.175 s, the eased value is
    // 0.75 and x is 155. It then stands at 0 until 1.95 s.
    if (_time < kSweepIn) {
        const double t = engine::applyEase(engine::Ease::OutQuad, _time / kSweepIn);
        x = static_cast<float>(kSweepFrom * (1.0 - t));
    } else if (_time > kSweepIn + kSweepHold) {
        // Leaving speeds up towards -620, reached at 2.3 s. The cap matters because this keeps
        // being called for the rest of the bonus, long after the title is hidden.
        const double t = std::min(1.0, (_time - kSweepIn - kSweepHold) / kSweepOut);
        x = static_cast<float>(-kSweepFrom * engine::applyEase(engine::Ease::InQuad, t));
    }
    txtBonusLetter->position.x = x;
    txtBonusLetter->setActive(_time < kSweepIn + kSweepHold + kSweepOut);
}

void BonusEventController::showPayOut(float /*dt*/) {
    if (!_paying || txtBonusPayOut == nullptr) {
        return;
    }
    // Each beat of the tune gives the count a small push.
    const float grow = 1.0f + 0.08f * onBeat(_time, kBeat);
    txtBonusPayOut->scale = {grow, grow};
}

}  // namespace lumora::game
