/*
 * Gives the scene's view builders ready-made sprites and text styles, so that panels, counters and
 * buttons share one set of borders and colours. Each sprite helper looks its picture up in the
 * resources passed in and attaches the matching border, and each style helper fills in only the
 * fields it names. Nothing is kept between calls.
 */
#pragma once

#include "engine/Geometry.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "ui/Widgets.h"

// The play scene's look: the colours of its LCD counters and captions and
// the stretchable pictures its panels are made of.
namespace lumora::game::layout {

inline constexpr engine::Color kLedDigit{1.0f, 0.36f, 0.2f, 1.0f};
inline constexpr engine::Color kLedAmber{1.0f, 0.74f, 0.22f, 1.0f};
inline constexpr engine::Color kLedGreen{0.45f, 1.0f, 0.55f, 1.0f};
inline constexpr engine::Color kCaption{0.64f, 0.74f, 0.9f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.36f, 1.0f};
inline constexpr engine::Color kPanelText{0.93f, 0.95f, 1.0f, 1.0f};
// The only colour here that is not opaque: at alpha 0.5 what lies under the line still shows
// through.
inline constexpr engine::Color kPayLine{1.0f, 0.2f, 0.25f, 0.5f};

// 9-slice borders, in texture pixels, of the stretchable pictures.
inline constexpr engine::Insets kPanelBorder{24.0f, 24.0f, 24.0f, 24.0f};
inline constexpr engine::Insets kCounterBorder{20.0f, 20.0f, 20.0f, 20.0f};
// 32 on each side takes 64 texture pixels across and down, so a button picture must be larger than
// that to have a middle left to stretch.
inline constexpr engine::Insets kButtonBorder{32.0f, 32.0f, 32.0f, 32.0f};

inline engine::Sprite panelSprite(engine::Resources& resources) {
    return resources.sprite("Images/Cabinet/Panel").withBorder(kPanelBorder);
}

inline engine::Sprite counterSprite(engine::Resources& resources) {
    return resources.sprite("Images/Cabinet/CounterPanel").withBorder(kCounterBorder);
}

inline engine::Sprite darkButtonSprite(engine::Resources& resources) {
    return resources.sprite("Images/UI/ButtonDark").withBorder(kButtonBorder);
}

inline engine::Sprite lightButtonSprite(engine::Resources& resources) {
    return resources.sprite("Images/UI/Button").withBorder(kButtonBorder);
}

inline ui::TextStyle captionStyle(float fontSize = 13.0f) {
    return {.fontSize = fontSize, .color = kCaption};
}

// Designated initialisers must follow the order in which TextStyle declares its fields, and fields
// left out keep their defaults.
inline ui::TextStyle ledStyle(float fontSize, engine::Color color = kLedDigit) {
    return {.fontSize = fontSize, .color = color, .shadow = true};
}

inline ui::TextStyle buttonLabelStyle(float fontSize = 22.0f) {
    return {.fontSize = fontSize, .color = kPanelText, .outline = true};
}

}  // namespace lumora::game::layout
