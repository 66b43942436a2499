#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace lumora::engine {

enum class TextAlign { Left, Centre, Right };

// Which font draws a label. The emoji font is colour bitmaps, so its labels
// keep their own colours and take only the alpha of the tint.
enum class FontFace { Text, Emoji };

struct TextOutline {
    Color color = colors::black;
    float width = 2.0f;  // layout units
};

struct TextShadow {
    Color color{0.0f, 0.0f, 0.0f, 0.6f};
    Vec2 offset{2.0f, -2.0f};  // layout units, y up
};

// The text part of a node. The block is centred vertically in the node and
// aligned horizontally; "<br>" breaks the line; with `wrap` lines also break
// at the node's width. Drawn at the real pixel size, so it stays crisp.
struct TextLabel {
    std::string text;
    float fontSize = 24.0f;  // layout units
    Color color = colors::white;
    TextAlign align = TextAlign::Centre;
    bool wrap = false;
    FontFace face = FontFace::Text;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
};

}  // namespace lumora::engine
