// Stretchable buttons, the on/off switch and the tintable star.
#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen {

namespace {

// Rounded corners of radius 26 stay inside the 32-pixel corner squares.
constexpr float kButtonRadius = 26;

// Stacks two copies of one outline: a grey body that reaches the canvas edge, then a face shrunk
// by 2 pixels, so the uncovered grey becomes the rim.
Canvas drawLightButton(Typesetter&) {
    Canvas c(96, 96);
    const Box box{0, 0, 96, 96};
    const Shape body = roundedRect(box, kButtonRadius);
    c.fill(body, solid(hex(0x8e96a4)));
    const Shape face = body.grown(-2);
    // The stops at 0.5 and 0.52 lie about 2 pixels apart on a 96-pixel box (y 48 to 49.92), which
    // turns the smooth fade into a crisp step across the middle.
    c.fill(face, vertical(box, Gradient{{0, hex(0xffffff)},
                                        {0.5f, hex(0xf3f5f8)},
                                        {0.52f, hex(0xe6e9ee)},
                                        {1, hex(0xd2d7df)}}));
    c.bevel(face, 6, {-0.3f, -1}, 0.5f, 0.25f);
    return c;
}

Canvas drawDarkButton(Typesetter&) {
    Canvas c(96, 96);
    const Box box{0, 0, 96, 96};
    const Shape body = roundedRect(box, kButtonRadius);
    c.fill(body, vertical(box, look::chrome().mapped([](Rgba k) { return shade(k, 0.8f); })));
    const Shape face = body.grown(-2);
    c.fill(face, vertical(box, Gradient{{0, hex(0x4a5478)},
                                        {0.5f, hex(0x262d4a)},
                                        {0.52f, hex(0x1a2038)},
                                        {1, hex(0x0e1224)}}));
    // The sheen sits 5 pixels in from the canvas edge (2 for the rim, 3 more here) and is cut off
    // at y 48 by the square-cornered rectangle. Screen only lightens, so the face colours still
    // show through.
    c.fill(intersect(face.grown(-3), roundedRect({0, 0, 96, 48}, 0)),
           vertical({0, 3, 96, 48}, Gradient{{0, hex(0xffffff, 0.32f)}, {1, hex(0xffffff, 0.06f)}}),
           Blend::Screen);
    c.bevel(face, 5, {-0.3f, -1}, 0.25f, 0.4f);
    return c;
}

// Both states share the track, the knob size and the shadows; only colours, word and positions
// depend on the flag, so swapping the pictures makes the knob appear to slide.
Canvas drawSwitch(Typesetter& text, bool on) {
    Canvas c(120, 56);
    const Box track{4, 4, 116, 52};
    const Shape pill = roundedRect(track, 24);
    look::dropShadow(c, c.mask(pill), {0, 1.5f}, 2, 0.35f);
    c.fill(pill, solid(on ? hex(0x0a5a22) : hex(0x4a4e56)));
    c.fill(pill.grown(-1.5f),
           vertical(track,
                    on ? Gradient{{0, hex(0x1e9a3a)}, {0.5f, hex(0x2ed256)}, {1, hex(0x7dff9a)}}
                       : Gradient{{0, hex(0x767b84)}, {0.5f, hex(0x9aa0a8)}, {1, hex(0xc8ccd2)}}));
    // The track is sunk into the panel: shadow along its upper inside.
    c.fill(intersect(pill.grown(-1.5f), roundedRect({0, 4, 120, 16}, 0)),
           vertical({0, 5, 120, 16}, Gradient{{0, hex(0x000000, 0.35f)}, {1, hex(0x000000, 0)}}));
    const Box letters = on ? Box{16, 18, 58, 38} : Box{60, 18, 106, 38};
    const Mask word = text.fit(on ? "ON" : "OFF", letters, 120, 56, {Font::Sans, 0, 0, 1.05f});
    c.fill(word.grown(1.5f), solid(on ? hex(0x0a4a1a, 0.8f) : hex(0x30343a, 0.8f)));
    c.fill(word, solid(hex(0xffffff)));
    // Each knob centre is also the centre of a track end: 4 + 24 = 28 and 116 - 24 = 92. With
    // radius 20 inside radius 24, an even 4-pixel gap remains, and the knob (72 to 112 when on, 8
    // to 48 when off) stays clear of the letters.
    const Vec2 knobAt{on ? 92.0f : 28.0f, 28};
    const Shape knob = circle(knobAt, 20);
    c.shadow(c.mask(knob), {0, 2}, 3, hex(0x000000, 0.45f));
    c.fill(knob, radial({knobAt.x - 5, knobAt.y - 7}, 28,
                        Gradient{{0, hex(0xffffff)}, {0.6f, hex(0xeef0f4)}, {1, hex(0xb4bac4)}}));
    c.fill(knob.stroke(1), solid(hex(0x7a808a, 0.7f)));
    look::gloss(c, knob, 2, 0.55f, 0.6f);
    return c;
}

Canvas drawStar(Typesetter&) {
    Canvas c(40, 40);
    const Vec2 o{20, 21.5f};
    const Shape body = star(o, 17, 7.5f, 5).grown(1.2f);
    c.fill(body.grown(1), solid(hex(0x9a9ea6)));
    c.fill(body, solid(hex(0xffffff)));
    // Each arm's right half turned a little away from the light.
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5;
        // The triangle overshoots on purpose, to radius 24 at the tip and 12 at the notch;
        // intersecting with the body trims it to the star's edge. It spans 36 degrees, half of one
        // 72-degree arm.
        c.fill(intersect(polygon({o, polar(o, 24, a), polar(o, 12, a + kPi / 5)}), body),
               solid(hex(0xd6d9df)));
    }
    c.fill(star(o, 6, 3, 5), solid(hex(0xffffff, 0.9f)));
    return c;
}

}  // namespace

// The sizes here repeat those of each Canvas above, so change both together.
std::vector<PictureJob> buttonPictures() {
    return {
        {"Images/UI/Button", 96, 96, drawLightButton},
        {"Images/UI/ButtonDark", 96, 96, drawDarkButton},
        {"Images/UI/SwitchOn", 120, 56, [](Typesetter& t) { return drawSwitch(t, true); }},
        {"Images/UI/SwitchOff", 120, 56, [](Typesetter& t) { return drawSwitch(t, false); }},
        {"Images/UI/Star", 40, 40, drawStar},
    };
}

}  // namespace lumora::assetgen
