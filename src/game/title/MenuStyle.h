#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Resources.h"

// The look the four menu panels share: dark glossy plates, gold headings and
// prices, pale text, and the frame's size on the current screen.
namespace lumora::game::menu {

using engine::Color;
using engine::Node;
using engine::Vec2;

inline constexpr Color kGold{1.0f, 0.84f, 0.3f, 1.0f};
inline constexpr Color kPaleText{0.9f, 0.91f, 1.0f, 1.0f};
inline constexpr Color kDimText{0.68f, 0.7f, 0.82f, 1.0f};
inline constexpr Color kGoldPlate{1.0f, 0.8f, 0.36f, 1.0f};
inline constexpr Color kDarkOnGold{0.24f, 0.13f, 0.02f, 1.0f};
inline constexpr Color kCreamPlate{1.0f, 0.96f, 0.86f, 1.0f};
inline constexpr engine::Insets kButtonBorder{32.0f, 32.0f, 32.0f, 32.0f};
inline constexpr engine::Insets kPanelBorder{24.0f, 24.0f, 24.0f, 24.0f};

// Where the frame's close button sits, from the frame's top-right corner.
inline constexpr float kCloseInset = 38.0f;
inline constexpr Vec2 kCloseSize{60.0f, 60.0f};

// 500 units wide and as tall as the screen allows between the banners
// (tablets show none), within 600 to 920.
Vec2 frameSize(Vec2 canvasSize);

// The close button's place in a panel as large as the frame.
Vec2 closePosition(Vec2 panelSize);

// The panel's gold heading with a thin gold rule under it.
void heading(Node& panel, const std::string& name, const std::string& text);

// A control on the dark glossy button picture with a pale caption.
Node& darkButton(Node& parent, engine::Resources& resources, const std::string& name,
                 const std::string& caption, Vec2 position, Vec2 size, float fontSize = 24.0f);
// The same on the bright picture tinted gold, for the answer that goes on.
Node& goldButton(Node& parent, engine::Resources& resources, const std::string& name,
                 const std::string& caption, Vec2 position, Vec2 size, float fontSize = 26.0f);

}  // namespace lumora::game::menu
