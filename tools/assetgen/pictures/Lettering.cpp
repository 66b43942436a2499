/*
 * Turns pieces of text into a single mask and paints such masks in two finishes. line() first
 * measures each piece at its own height, derives one scale for the whole line, then sets every
 * piece that has ink again at its final place and unites the results. The caller hands that mask
 * to gold() or white(), which build up from shadow to rim to letter faces. Nothing is kept between
 * calls, so the mask is all that links the two steps.
 */
#include "pictures/Lettering.h"

#include <algorithm>
#include <cmath>

namespace lumora::assetgen::lettering {

namespace {

// Ink width of a piece at its own height, measured on a scratch mask wide
// enough for any line the pictures use.
float measure(Typesetter& text, const Piece& piece) {
    // The two extra rows leave one free above and one below the text. A piece 30 high gets a
    // scratch mask of 512 by 32.
    const float h = std::ceil(piece.height) + 2;
    const float w = h * 16;
    const Mask scratch = text.fit(piece.text, {0, 1, w, 1 + piece.height}, static_cast<int>(w),
                                  static_cast<int>(h), {piece.font, 0, 0, 1});
    return scratch.inkBounds().width();
}

}  // namespace

Mask line(Typesetter& text, const std::vector<Piece>& pieces, const Box& box, int width, int height,
          float gap) {
    Mask out(width, height);
    std::vector<float> widths;
    float total = 0;
    float tallest = 0;
    for (const Piece& piece : pieces) {
        widths.push_back(measure(text, piece));
        total += widths.back();
        tallest = std::max(tallest, piece.height);
    }
    // The gaps number one less than the pieces. The test matters because size() is unsigned, and
    // subtracting one from zero would wrap to a huge number.
    total += gap * static_cast<float>(pieces.size() > 0 ? pieces.size() - 1 : 0);
    // No pieces, or nothing with any width: return the blank mask before the divisions below.
    if (total <= 0) {
        return out;
    }
    // The 1 in the list means a line shrinks but is not enlarged. With a total of 200 and a
    // tallest piece of 50 in a box of 100 by 40, the choices are 1, 0.5 and 0.8, so k is 0.5.
    const float k = std::min({1.0f, box.width() / total, box.height() / tallest});
    const float bottom = box.centre().y + tallest * k / 2;
    float x = box.centre().x - total * k / 2;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float w = widths[i] * k;
        if (w > 0) {
            const Box place{x, bottom - pieces[i].height * k, x + w, bottom};
            out = out.united(
                text.fit(pieces[i].text, place, width, height, {pieces[i].font, 0, 0, 1}));
        }
        // Advances past a piece without ink as well, because its gap was counted in the total that
        // centred the line.
        x += w + gap * k;
    }
    return out;
}

void gold(Canvas& canvas, const Mask& letters, float outline) {
    if (letters.empty()) {
        return;
    }
    // Measured on the letters and not on the rim, so the gradient runs its full range within the
    // visible faces.
    const Box ink = letters.inkBounds();
    const Mask rim = letters.grown(outline);
    canvas.shadow(rim, {0, 3}, 4, hex(0x000000, 0.6f));
    canvas.fill(rim, solid(hex(0x2a1300)));
    canvas.fill(letters, vertical(ink, Gradient{{0, hex(0xfffbe0)},
                                                {0.42f, hex(0xffe04a)},
                                                {0.58f, hex(0xf0a400)},
                                                {1, hex(0xffe680)}}));
    // A bright lip along the top edge of every stroke, as if embossed.
    canvas.fill(letters.minus(letters.shifted({0, 1.5f})), solid(hex(0xffffff, 0.65f)),
                Blend::Screen);
}

// Same layering as gold(), with the rim colour left to the caller.
void white(Canvas& canvas, const Mask& letters, float outline, Rgba outlineColor) {
    if (letters.empty()) {
        return;
    }
    const Mask rim = letters.grown(outline);
    canvas.shadow(rim, {0, 2}, 3, hex(0x000000, 0.5f));
    canvas.fill(rim, solid(outlineColor));
    canvas.fill(letters,
                vertical(letters.inkBounds(), Gradient{{0, hex(0xffffff)}, {1, hex(0xdfe6f4)}}));
}

}  // namespace lumora::assetgen::lettering
