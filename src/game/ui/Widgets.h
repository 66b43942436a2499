#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"

// Small builders for the scenes' layouts: each makes one named child with the
// parts it needs, so a layout reads as a list of objects and positions.
namespace lumora::game::ui {

using engine::Color;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

Node& group(Node& parent, std::string name, Vec2 position = {}, Vec2 size = {540.0f, 960.0f});

Node& image(Node& parent, std::string name, const Sprite& sprite, Vec2 position, Vec2 size);

struct TextStyle {
    float fontSize = 24.0f;
    Color color = engine::colors::white;
    engine::TextAlign align = engine::TextAlign::Centre;
    bool outline = false;
    bool shadow = false;
    bool wrap = false;
};

Node& text(Node& parent, std::string name, std::string content, Vec2 position, Vec2 size,
           const TextStyle& style = {});

// A control with a picture.
Node& button(Node& parent, std::string name, const Sprite& sprite, Vec2 position, Vec2 size);

// A full-size rectangle of one colour that swallows presses (modal backdrop).
Node& blocker(Node& parent, std::string name, Color color, Vec2 size);

}  // namespace lumora::game::ui

namespace lumora::game::ui {

// Places a node's centre `distance` units below the top edge (or above the
// bottom edge) of its parent, which covers the screen.
void anchorTop(Node& node, float distance);
void anchorBottom(Node& node, float distance);

// Room the ad banners take at the top and the bottom of the screen.
inline constexpr float kBannerSpace = 84.0f;

}  // namespace lumora::game::ui
