#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Node.h"

namespace lumora::game::ui {

// A horizontal slider from 0 to 1 on a node that is also a control: a press
// anywhere on the track moves the knob there and the knob follows the
// pointer until it is released. onChange reports every new value while held,
// onCommit the value at the release.
class VolumeSlider : public engine::Component {
  public:
    void awake() override;
    void update(float dt) override;

    void setValue(float value);
    float value() const { return _value; }

    // How far left and right move the value while the slider has the focus.
    static constexpr float kKeyStep = 0.1f;

    std::function<void(float)> onChange;
    std::function<void(float)> onCommit;

    // Children drawn from the value: the lit part of the track and the knob.
    engine::Node* fill = nullptr;
    engine::Node* knob = nullptr;

  private:
    void follow();

    float _value = 1.0f;
    bool _held = false;
};

// The slider's nodes under `parent`: the track named `name` (the control),
// its fill and its knob.
VolumeSlider& volumeSlider(engine::Node& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size, const engine::Sprite& track,
                           const engine::Sprite& knobPicture, engine::Color fillColour);

}  // namespace lumora::game::ui
