/*
 * Supplies the metals and light effects that the picture code layers over its own shapes. The
 * metals come back as plain gradients, which the caller stretches over a box of its choice, while
 * the other functions paint straight onto the canvas they are given. The order is up to the
 * caller: shadow and outline go under a body, gloss and sparkle over it. Highlights use Screen or
 * Add, so they lighten what is already there, and no state is kept between calls.
 */
#include "pictures/Look.h"

#include <algorithm>
#include <cmath>

namespace lumora::assetgen::look {

// The jump from 0.48 to 0.52 makes the hard horizon: on a box 100 high it takes only 4 units.
// Moving those stops apart turns the metal into a soft ramp.
Gradient chrome() {
    return Gradient{{0.00f, hex(0xffffff)}, {0.30f, hex(0xd5dbe6)}, {0.48f, hex(0x8a93a6)},
                    {0.52f, hex(0x3a4152)}, {0.62f, hex(0x5d6679)}, {0.85f, hex(0xc4ccd9)},
                    {1.00f, hex(0xf4f7fb)}};
}

Gradient gold() {
    return Gradient{{0.00f, hex(0xfffbd6)}, {0.25f, hex(0xffe066)}, {0.47f, hex(0xe0a21c)},
                    {0.53f, hex(0x9a5a06)}, {0.70f, hex(0xd99a1e)}, {0.90f, hex(0xffe07a)},
                    {1.00f, hex(0xfff3b8)}};
}

// Its darkest stop is still a light grey and there is no sudden step, so it has no horizon line.
Gradient silver() {
    return Gradient{{0.0f, hex(0xfbfcfe)},
                    {0.45f, hex(0xd9dee7)},
                    {0.55f, hex(0xbfc6d2)},
                    {1.0f, hex(0xe9edf3)}};
}

// Works from the outside in and also fills the silhouette itself with ink, so the body must be
// painted afterwards. With widths 3 and 1.5 the white reaches 4.5, the ink covers 3, and a rim of
// 1.5 remains.
void stickerOutline(Canvas& canvas, const Mask& silhouette, float inkWidth, float rimWidth) {
    canvas.fill(silhouette.grown(inkWidth + rimWidth), solid(kWhite));
    canvas.fill(silhouette.grown(inkWidth), solid(kInk));
}

void dropShadow(Canvas& canvas, const Mask& silhouette, Vec2 offset, float blur, float opacity) {
    canvas.shadow(silhouette, offset, blur, hex(0x000000, opacity));
}

void gloss(Canvas& canvas, const Shape& shape, float inset, float reach, float strength) {
    const Box b = shape.bounds();
    const Shape inner = shape.grown(-inset);
    // The ellipse is centred on the top of the inset shape, so only its lower half shows. Its
    // horizontal radius of 0.62 of the width is more than half, which lets the sheen run the full
    // width at the top.
    const Shape sheen = intersect(
        inner, ellipse({b.centre().x, b.y0 + inset}, b.width() * 0.62f, b.height() * reach));
    canvas.fill(
        sheen,
        vertical(Box{b.x0, b.y0 + inset, b.x1, b.y0 + b.height() * reach},
                 Gradient{{0, hex(0xffffff, strength)}, {1, hex(0xffffff, strength * 0.08f)}}),
        Blend::Screen);
}

void sparkle(Canvas& canvas, Vec2 centre, float size, Rgba color) {
    // The arms are 9 percent of the size but at least 0.8, so small glints don't vanish: size 18
    // gives 1.62, size 8 would give 0.72 and is raised.
    const float thin = std::max(0.8f, size * 0.09f);
    const Shape cross = unite(polygon({{centre.x, centre.y - size},
                                       {centre.x + thin, centre.y},
                                       {centre.x, centre.y + size},
                                       {centre.x - thin, centre.y}}),
                              polygon({{centre.x - size, centre.y},
                                       {centre.x, centre.y - thin},
                                       {centre.x + size, centre.y},
                                       {centre.x, centre.y + thin}}));
    canvas.fill(circle(centre, size * 0.55f),
                radial(centre, size * 0.55f,
                       Gradient{{0, withAlpha(color, 0.7f)}, {1, withAlpha(color, 0)}}),
                Blend::Add);
    canvas.fill(
        cross,
        radial(centre, size, Gradient{{0, hex(0xffffff)}, {0.5f, color}, {1, withAlpha(color, 0)}}),
        Blend::Add);
}

void rays(Canvas& canvas, Vec2 centre, Vec2 reach, int count, float halfWidth, Rgba color,
          float rotation) {
    // The wedges run half as far again as the longer reach. Their ends therefore lie where the
    // fade has already come to zero, and a reach of 130 by 65 gives 195.
    const float outer = std::max(reach.x, reach.y) * 1.5f;
    const Paint fade = radial(
        centre, reach.x, reach.y,
        Gradient{{0, color}, {0.5f, withAlpha(color, color.a * 0.6f)}, {1, withAlpha(color, 0)}});
    // All beams share one fade, since it depends only on the centre. They are added, so beams wide
    // enough to overlap would show brighter seams.
    for (int i = 0; i < count; ++i) {
        const float a = rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        canvas.fill(wedge(centre, outer, a - halfWidth, a + halfWidth), fade, Blend::Add);
    }
}

}  // namespace lumora::assetgen::look
