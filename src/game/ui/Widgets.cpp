/*
 * Builds named child nodes with a position, a size and the parts a layout needs. group makes the
 * bare node, and the other builders start from it and add a sprite, a label, a control or input
 * blocking. The anchor functions work on a node already under a parent and change its vertical
 * position alone.
 */
#include "ui/Widgets.h"

#include <utility>

namespace lumora::game::ui {

Node& group(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Node& node = parent.createChild(std::move(name));
    node.position = position;
    node.size = size;
    return node;
}

Node& image(Node& parent, std::string name, const Sprite& sprite, Vec2 position, Vec2 size) {
    Node& node = group(parent, std::move(name), position, size);
    node.setSprite(sprite);
    return node;
}

Node& text(Node& parent, std::string name, std::string content, Vec2 position, Vec2 size,
           const TextStyle& style) {
    Node& node = group(parent, std::move(name), position, size);
    engine::TextLabel& label = node.setText(std::move(content));
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.align = style.align;
    label.wrap = style.wrap;
    if (style.outline) {
        label.outline = engine::TextOutline{};
    }
    if (style.shadow) {
        label.shadow = engine::TextShadow{};
    }
    return node;
}

Node& button(Node& parent, std::string name, const Sprite& sprite, Vec2 position, Vec2 size) {
    Node& node = image(parent, std::move(name), sprite, position, size);
    node.makeButton();
    return node;
}

Node& blocker(Node& parent, std::string name, Color color, Vec2 size) {
    Node& node = group(parent, std::move(name), {}, size);
    // A default sprite brings no picture of its own, so the colour makes the rectangle.
    node.setSprite(Sprite{});
    node.color = color;
    node.blocksInput = true;
    return node;
}

}  // namespace lumora::game::ui

namespace lumora::game::ui {

// Reads the parent's size at the time of the call, so that size must be set before: 84 below the
// top of a parent 960 high gives 480 - 84 = 396.
void anchorTop(Node& node, float distance) {
    node.position.y = node.parent()->size.y * 0.5f - distance;
}

// The mirror case: 84 above the bottom of the same parent gives -396.
void anchorBottom(Node& node, float distance) {
    node.position.y = -node.parent()->size.y * 0.5f + distance;
}

}  // namespace lumora::game::ui
