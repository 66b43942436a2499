/*
 * Runs a horizontal slider with a value from 0 to 1, changed by dragging or by key steps. A press
 * starts a hold, update follows the pointer while it lasts, and the release ends it. onChange
 * reports values along the way and onCommit the settled one; either may be unset. setValue moves
 * the fill and knob but calls neither, so code can set a value without triggering its own
 * handlers.
 */
#include "ui/VolumeSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Transform.h"
#include "ui/Widgets.h"

namespace lumora::game::ui {

void VolumeSlider::awake() {
    engine::Button& button = node().makeButton();
    button.onPress = [this] {
        _held = true;
        follow();
    };
    button.onRelease = [this] {
        // A release with no hold in progress commits nothing.
        if (!_held) {
            return;
        }
        _held = false;
        if (onCommit) {
            onCommit(_value);
        }
    };
    // A key step reports both: it is a whole change of its own.
    button.onAdjust = [this](int step) {
        // To the next whole step that way, so ten presses from any value
        // reach an end; the slack keeps 0.7 from reading as 0.6999.
        constexpr float kSlack = 0.001f;
        // With a key step of 0.1, a value of 0.73 is 7.3 steps: up gives 8 and so 0.8, down gives
        // 7 and so 0.7.
        const float steps = _value / kKeyStep;
        const float next =
            step > 0 ? std::floor(steps + kSlack) + 1.0f : std::ceil(steps - kSlack) - 1.0f;
        const float value = std::clamp(next * kKeyStep, 0.0f, 1.0f);
        // At either end the clamp returns the current value, so a further press that way reports
        // nothing.
        if (value == _value) {
            return;
        }
        setValue(value);
        if (onChange) {
            onChange(_value);
        }
        if (onCommit) {
            onCommit(_value);
        }
    };
}

void VolumeSlider::update(float /*dt*/) {
    if (_held) {
        follow();
    }
}

void VolumeSlider::follow() {
    const auto pointer = app().input().pointerPosition();
    if (!pointer) {
        return;
    }
    const engine::LayoutRect track = engine::worldRect(node());
    const float width = track.right - track.left;
    // A track without width would make the division below meaningless, so the value stays as it
    // is.
    if (width <= 0.0f) {
        return;
    }
    const float value = std::clamp((pointer->x - track.left) / width, 0.0f, 1.0f);
    // Runs on every update of a hold, so a resting pointer must not report the same value again.
    if (value == _value) {
        return;
    }
    setValue(value);
    if (onChange) {
        onChange(_value);
    }
}

void VolumeSlider::setValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    const float width = node().size.x;
    if (fill != nullptr) {
        // Nodes are placed by their centre, so the fill moves as it grows to keep its left edge
        // fixed. At width 200 and value 0.25 it is 50 wide and centred at -75, with the knob at
        // -50.
        fill->size.x = width * _value;
        fill->position.x = -width * 0.5f + fill->size.x * 0.5f;
    }
    if (knob != nullptr) {
        knob->position.x = -width * 0.5f + width * _value;
    }
}

VolumeSlider& volumeSlider(engine::Node& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const engine::Sprite& track,
                           const engine::Sprite& knobPicture, engine::Color fillColour) {
    engine::Node& control = image(parent, name, track, position, size);
    engine::Node& lit = group(control, name + "Fill", {}, {size.x, size.y * 0.4f});
    lit.setSprite(engine::Sprite{});
    lit.color = fillColour;
    engine::Node& handle =
        image(control, name + "Knob", knobPicture, {size.x * 0.5f, 0.0f}, {30.0f, 30.0f});
    auto& slider = control.addComponent<VolumeSlider>();
    slider.fill = &lit;
    slider.knob = &handle;
    // Comes after the parts are assigned, because setValue skips null parts and would leave them
    // as built.
    slider.setValue(1.0f);
    return slider;
}

}  // namespace lumora::game::ui
