// The cabinet: its body, the start button and its light ring, the auto-play
// buttons, the high-setting plate and the stretchable panels.
#include "pictures/CabinetLooks.h"
#include "pictures/Catalog.h"
#include "pictures/Look.h"
#include "render/Random.h"

namespace lumora::assetgen {

namespace {

// Painted from the outside in, each layer covering the middle of the one before: bezel, dark
// groove, dome, then the light on top. The bezel's radius of 92 leaves 8 pixels to each edge of
// the picture, which gives the shadow room.
Canvas drawStartButton(Typesetter&) {
    Canvas c(200, 200);
    const Vec2 o{100, 100};
    const Shape bezel = circle(o, 92);
    const Shape dome = circle(o, 78);
    look::dropShadow(c, c.mask(bezel), {0, 3}, 5, 0.55f);
    // The first and last stops are the same white, so no seam shows where the turn closes.
    c.fill(bezel, conic(o, 0.5f,
                        Gradient{{0, hex(0xffffff)},
                                 {0.18f, hex(0x8a93a6)},
                                 {0.32f, hex(0xf4f7fb)},
                                 {0.5f, hex(0x4a5266)},
                                 {0.7f, hex(0xe2e7ef)},
                                 {0.85f, hex(0x7a8498)},
                                 {1, hex(0xffffff)}}));
    c.bevel(bezel, 5, {-1, -1}, 0.5f, 0.55f);
    // The dome covers this disc up to radius 78, so only a groove 5 pixels wide stays visible. The
    // gradient starts changing at 0.9 of 83, about 75, just under the dome's edge.
    c.fill(circle(o, 83), radial(o, 83, Gradient{{0.9f, hex(0x1a1d26)}, {1, hex(0x3a3f4c)}}));
    // The light's centre sits up and to the left, about 28 from the middle. The farthest point of
    // the dome is then about 106 away, so the radius of 110 spreads the gradient over the whole
    // dome.
    c.fill(dome, radial({o.x - 18, o.y - 22}, 110,
                        Gradient{{0, hex(0xff9c8c)},
                                 {0.25f, hex(0xf4202c)},
                                 {0.65f, hex(0xb00014)},
                                 {1, hex(0x4a0006)}}));
    c.bevel(dome, 10, {-1, -1.2f}, 0.35f, 0.5f);
    // Light passing through the dome shows as a bright crescent at the bottom.
    c.fill(
        intersect(ring(o, 76, 60), circle({o.x + 10, o.y + 70}, 52)),
        radial({o.x + 10, o.y + 70}, 52, Gradient{{0, hex(0xff7a6a, 0.6f)}, {1, hex(0xff7a6a, 0)}}),
        Blend::Screen);
    c.fill(
        ellipse({o.x - 4, o.y - 38}, 56, 32),
        vertical({0, 68, 200, 128}, Gradient{{0, hex(0xffffff, 0.8f)}, {1, hex(0xffffff, 0.04f)}}),
        Blend::Screen);
    c.fill(ellipse({o.x - 30, o.y - 44}, 9, 5), solid(hex(0xffffff, 0.9f)), Blend::Screen);
    return c;
}

// Both states share the same plate and ring sizes and differ only in the light, so swapping one
// picture for the other moves nothing.
Canvas drawStartBase(Typesetter&, bool lit) {
    Canvas c(240, 240);
    const Vec2 o{120, 120};
    const Shape plate = circle(o, 117);
    c.fill(plate, conic(o, 0.2f,
                        Gradient{{0, hex(0xc8cfda)},
                                 {0.25f, hex(0x4a5266)},
                                 {0.5f, hex(0xe6ebf2)},
                                 {0.75f, hex(0x3a4152)},
                                 {1, hex(0xc8cfda)}}));
    c.fill(circle(o, 113), solid(hex(0x07080e)));
    const Shape lens = ring(o, 111, 99);
    if (lit) {
        // The stops are fractions of the outer radius 111: 0.89 is about 99, the ring's inner
        // edge, and 0.95 is about 105, its middle, where the light is brightest.
        c.fill(
            lens,
            radial(o, 111,
                   Gradient{{0.89f, hex(0xffb020)}, {0.95f, hex(0xfffbe0)}, {1, hex(0xffc040)}}));
        c.glow(c.mask(lens), 10, hex(0xff9a10, 0.9f), 1.4f);
        c.glow(c.mask(ring(o, 107, 103)), 3, hex(0xffffff, 0.9f), 1.0f);
        // Eight sparkles an eighth of a turn apart, at radius 105 in the middle of the ring. The
        // extra 0.2 radians, about 11 degrees, turns them off the axes.
        for (int i = 0; i < 8; ++i) {
            look::sparkle(c, polar(o, 105, kPi * static_cast<float>(i) / 4 + 0.2f), 9,
                          hex(0xfff0b0));
        }
    } else {
        c.fill(
            lens,
            radial(o, 111,
                   Gradient{{0.89f, hex(0x2a2216)}, {0.95f, hex(0x4a3e2a)}, {1, hex(0x2a2216)}}));
    }
    // These two thin lines lie across the ring's edges at 111 and 99, so they must follow the
    // light to stay crisp over it.
    c.fill(ring(o, 112, 110.5f), solid(hex(0xffffff, lit ? 0.5f : 0.25f)));
    c.fill(ring(o, 99.5f, 98), solid(hex(0x000000, 0.6f)));
    // Comes last to cover whatever the glow and sparkles spread inside radius 98. The disc is
    // wider than the start button's bezel of 92, so a button centred on it keeps a dark gap of 6
    // around it.
    c.fill(circle(o, 98), solid(hex(0x0c0e16)));
    return c;
}

// The on and off pictures share their outline and lettering; only the colours and the light around
// the pill change. The margin of 9 pixels holds that glow or shadow.
Canvas drawAuto(Typesetter& text, bool on) {
    Canvas c(160, 72);
    const Box box{9, 9, 151, 63};
    // The box is 54 high, so a radius of 27 makes both ends full half circles.
    const Shape pill = roundedRect(box, 27);
    if (on) {
        c.glow(c.mask(pill), 7, hex(0x20ffc8), 1.3f);
    } else {
        look::dropShadow(c, c.mask(pill), {0, 2}, 3, 0.5f);
    }
    // The pill is painted over this larger shape, which leaves a chrome rim 2 pixels wide.
    c.fill(pill.grown(2), vertical(box.expanded(2), look::chrome()));
    c.fill(pill, vertical(box, on ? Gradient{{0, hex(0xb0fff0)},
                                             {0.45f, hex(0x18e0b0)},
                                             {0.55f, hex(0x00b890)},
                                             {1, hex(0x00604e)}}
                                  : Gradient{{0, hex(0xb8bcc4)},
                                             {0.45f, hex(0x7c818c)},
                                             {0.55f, hex(0x676c77)},
                                             {1, hex(0x3c4048)}}));
    c.bevel(pill, 4, {-1, -1.5f}, 0.35f, 0.4f);
    const Box letters{32, 22, 128, 50};
    // The 160 and 72 repeat the canvas size so that the mask lines up with it; change them
    // together.
    const Mask word = text.fit("AUTO", letters, 160, 72, {Font::Sans, 0, 0, 1.1f});
    // The outline goes under the letters: the wider copy is filled first and the plain word then
    // covers its middle.
    c.fill(word.grown(2.5f), solid(on ? hex(0x00402e) : hex(0x24272e)));
    c.fill(word, solid(on ? hex(0xffffff) : hex(0xd4d7dd)));
    if (on) {
        c.glow(word, 4, hex(0xc0fff0, 0.7f), 0.8f);
    }
    // The gloss goes on after the word, so the letters look as if they lie under the shine.
    look::gloss(c, pill, 3, 0.5f, on ? 0.5f : 0.3f);
    return c;
}

Canvas drawHighModePlate(Typesetter& text) {
    Canvas c(220, 56);
    const Box box{4, 4, 216, 50};
    const Shape plate = roundedRect(box, 12);
    look::dropShadow(c, c.mask(plate), {0, 2}, 3, 0.5f);
    c.fill(plate.grown(1.5f), solid(hex(0x3a1a00)));
    c.fill(plate, vertical(box, look::gold()));
    c.bevel(plate, 4, {-1, -1.5f}, 0.6f, 0.5f);
    c.fill(roundedRect(box.expanded(-5), 8).stroke(1.2f), solid(hex(0x7a4a00, 0.7f)));
    const Box letters{28, 10, 192, 44};
    const Mask word = text.fit("高設定", letters, 220, 56, {Font::Japanese, 0, 0, 1.15f});
    // Three fills, widest first. The dark one covers the white up to 1.5 pixels from the letters,
    // so white remains visible from 1.5 to 3.5.
    c.fill(word.grown(3.5f), solid(hex(0xffffff)));
    c.fill(word.grown(1.5f), solid(hex(0x4a0000)));
    c.fill(word, vertical(letters,
                          Gradient{{0, hex(0xff4a3a)}, {0.5f, hex(0xd00010)}, {1, hex(0x800008)}}));
    look::sparkle(c, {24, 14}, 9, hex(0xfff6c0));
    look::sparkle(c, {198, 42}, 7, hex(0xfff6c0));
    return c;
}

// The hall behind the machine, framed by its side rails. It carries no
// panels of its own: the header, the cabinet and the footer bring theirs and
// stand where each screen's shape puts them, so any height of it matches.
Canvas drawCabinetBackground(Typesetter&) {
    constexpr int kW = 540;
    constexpr int kH = 1200;
    Canvas c(kW, kH);
    c.fillAll(vertical({0, 0, kW, kH},
                       Gradient{{0, hex(0x111a3e)}, {0.45f, hex(0x080c20)}, {1, hex(0x020308)}}));
    // A soft light from above, as if the cabinet stood under the hall lights.
    c.fillAll(
        radial({270, -120}, 520, 700, Gradient{{0, hex(0x3a4a9a, 0.35f)}, {1, hex(0x3a4a9a, 0)}}),
        Blend::Screen);
    // The rails are 18 wide, so the right one starts at 540 - 18 = 522. Both use the same gradient
    // from left to right, not a mirrored one, as if lit from the same side.
    for (const float x : {0.0f, 522.0f}) {
        const Box strip{x, 0, x + 18, kH};
        c.fill(roundedRect(strip, 0), linear({x, 0}, {x + 18, 0},
                                             Gradient{{0, hex(0x2a3040)},
                                                      {0.3f, hex(0xeef2f8)},
                                                      {0.45f, hex(0x9aa3b6)},
                                                      {0.55f, hex(0x3a4152)},
                                                      {0.8f, hex(0xc4ccd9)},
                                                      {1, hex(0x20242e)}}));
        // Each neon line stands 24 from its side of the picture, which leaves 6 pixels between the
        // rail and the line's centre.
        const float lineX = x == 0 ? 24.0f : 516.0f;
        const Shape neon = roundedRect({lineX - 1.5f, 20, lineX + 1.5f, kH - 20}, 1.5f);
        c.fill(neon,
               vertical({0, 0, kW, kH},
                        Gradient{{0, hex(0x40e0ff)}, {0.5f, hex(0x8a5aff)}, {1, hex(0x40e0ff)}}));
        c.glow(c.mask(neon), 7, hex(0x40c0ff, 0.6f), 1.2f);
    }
    // The fixed seed puts the sparkles in the same places on every run. An extra draw from random
    // inside the loop would move all the sparkles after it.
    Random random(0x1a2b3c);
    for (int i = 0; i < 46; ++i) {
        // The range of 40 to 500 keeps the centres between the neon lines at 24 and 516.
        const Vec2 p{random.between(40, 500), random.between(20, 1180)};
        const float size = random.between(3, 9) * (random.unit() < 0.15f ? 1.8f : 1.0f);
        look::sparkle(c, p, size, mix(hex(0x9ad8ff), hex(0xffe6a0), random.unit()));
    }
    return c;
}

// Nine-slice sources keep their ornament inside the corner squares, so only
// plain rims and flat fill are stretched.
Canvas drawCounterPanel(Typesetter&) {
    // Each layer is set further in with a smaller corner: rim 10, bezel 8, glass 4. Keep all the
    // rounding within the corner squares used for slicing, or stretching will distort it.
    Canvas c(96, 96);
    const Box box{0, 0, 96, 96};
    const Shape outer = roundedRect(box, 10);
    c.fill(outer, vertical(box, look::chrome().mapped([](Rgba k) { return shade(k, 0.8f); })));
    const Shape bezel = roundedRect(box.expanded(-2), 8);
    c.fill(bezel, vertical(box, Gradient{{0, hex(0x2a2e38)}, {1, hex(0x14161c)}}));
    const Box glassBox = box.expanded(-8);
    const Shape glass = roundedRect(glassBox, 4);
    c.fill(glass.grown(1), solid(hex(0x000000)));
    c.fill(glass,
           vertical(glassBox,
                    Gradient{{0, hex(0x041810)}, {0.5f, hex(0x082418)}, {1, hex(0x051a12)}}));
    // The glass sits below the bezel: a shadow along its upper inside edge.
    c.fill(intersect(glass, roundedRect({8, 8, 88, 16}, 0)),
           vertical({0, 8, 96, 16}, Gradient{{0, hex(0x000000, 0.6f)}, {1, hex(0x000000, 0)}}));
    c.fill(glass.stroke(1), solid(hex(0x3aff9a, 0.18f)), Blend::Screen);
    return c;
}

}  // namespace

// The sizes are stated here as well as in the drawing functions. The writer compares them with the
// finished canvas and reports a difference as a failure instead of saving the picture, so change
// both together.
std::vector<PictureJob> cabinetPictures() {
    return {
        {"Images/Cabinet/StartButton", 200, 200, drawStartButton},
        {"Images/Cabinet/StartButtonBaseOn", 240, 240,
         [](Typesetter& t) { return drawStartBase(t, true); }},
        {"Images/Cabinet/StartButtonBaseOff", 240, 240,
         [](Typesetter& t) { return drawStartBase(t, false); }},
        {"Images/Cabinet/AutoOn", 160, 72, [](Typesetter& t) { return drawAuto(t, true); }},
        {"Images/Cabinet/AutoOff", 160, 72, [](Typesetter& t) { return drawAuto(t, false); }},
        {"Images/Cabinet/HighModePlate", 220, 56, drawHighModePlate},
        {"Images/Cabinet/Background", 540, 1200, drawCabinetBackground},
        {"Images/Cabinet/Panel", 96, 96,
         [](Typesetter&) { return cabinet::drawPanel(cabinet::standardScheme()); }},
        {"Images/Cabinet/CounterPanel", 96, 96, drawCounterPanel},
    };
}

}  // namespace lumora::assetgen
