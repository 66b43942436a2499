#pragma once

#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Typesetter.h"

// Lines of lettering for the larger pictures: pieces of different sizes set
// on one line, and the finishes they are painted in.
namespace lumora::assetgen::lettering {

struct Piece {
    std::string text;
    Font font = Font::Sans;
    float height = 0;  // ink height before the line is shrunk to fit
};

// The pieces side by side with their bottoms on one line, the whole line
// centred in the box and shrunk as one when it is too wide.
Mask line(Typesetter& text, const std::vector<Piece>& pieces, const Box& box, int width, int height,
          float gap = 4);

// Gold letters in a dark outline with a soft shadow: headings and figures.
void gold(Canvas& canvas, const Mask& letters, float outline);
// White letters in a dark outline: labels that sit next to a figure.
void white(Canvas& canvas, const Mask& letters, float outline, Rgba outlineColor);

}  // namespace lumora::assetgen::lettering
