/*
 * Paints the drawings for the shop's service pictures straight onto a canvas the caller owns.
 * drawArt picks a drawing by service type, and that drawing works in layers from back to front: a
 * dark edge, the colour fills, then bevels, highlights and lettering. Swapping two steps therefore
 * hides one under the other. Most positions are fixed pixel offsets from the area's top left
 * corner or its centre, so a drawing does not scale with the area. A missing value drops the
 * figure that depends on it, while the rest of the picture is still painted.
 */
#include "pictures/ServiceArt.h"

#include <array>
#include <string>
#include <vector>

#include "pictures/CabinetLooks.h"
#include "pictures/Lettering.h"
#include "pictures/Look.h"

namespace lumora::assetgen::service {

namespace {

using lettering::Piece;

const Rgba kEdge = hex(0x0a0610);

// Dark edge and soft shadow under a drawing, so it stands off the card.
void edge(Canvas& c, const Shape& silhouette, float width) {
    // The mask is filled solid, not just along its outline, so edge() has to run before the
    // shape's own colours; what stays visible is the strip of the given width outside the
    // silhouette. Parts that should look like one piece are united first, or a dark line would cut
    // through their joint.
    const Mask m = c.mask(silhouette).grown(width);
    c.shadow(m, {0, 4}, 5, hex(0x000000, 0.55f));
    c.fill(m, solid(kEdge));
}

std::string plus(int value) {
    return "+" + std::to_string(value);
}

// Exchange rates are kept in tenths of a medal: 65 is 6.5 medals.
std::string tenths(int value) {
    // Integer division and remainder avoid float rounding: 65 gives 6 and 5, so "6.5", while 70
    // leaves no remainder and becomes "7" without a ".0". This reads correctly for zero and up.
    const std::string whole = std::to_string(value / 10);
    return value % 10 == 0 ? whole : whole + "." + std::to_string(value % 10);
}

// Setting levels 1 to 5 are shown as the letters D, C, B, A and S.
std::string levelLetter(int value) {
    constexpr std::array<const char*, 5> kLetters{"D", "C", "B", "A", "S"};
    // The range check comes before the index, so 1 reads entry 0, "D", and 5 reads entry 4, "S".
    // Anything outside is shown as its plain number and does not reach the array.
    return value >= 1 && value <= 5 ? kLetters[static_cast<std::size_t>(value - 1)]
                                    : std::to_string(value);
}

// ---- coins -----------------------------------------------------------------

struct Metal {
    // In coin() the first stop is the bright spot and the last one the far side of the face.
    Gradient face;  // the top face, lit from the upper left
    Gradient side;  // across the rim, left to right
    Rgba emboss;    // the ring and star pressed into the face
};

// The side colours are dark at both ends with the brightest stop at 0.3, which makes the flat band
// under the face read as a round rim lit from the left.
Metal silverMedal() {
    return {
        Gradient{{0, hex(0xffffff)}, {0.5f, hex(0xd8dee8)}, {1, hex(0x8c96a8)}},
        Gradient{
            {0, hex(0x4a5262)}, {0.3f, hex(0xe8ecf2)}, {0.65f, hex(0xa0a8b8)}, {1, hex(0x3e4656)}},
        hex(0x6e7890)};
}

Metal goldCoin() {
    return {
        Gradient{{0, hex(0xfffbe0)}, {0.45f, hex(0xffd84a)}, {1, hex(0xc07e06)}},
        Gradient{
            {0, hex(0x6a3a00)}, {0.3f, hex(0xffe27a)}, {0.65f, hex(0xd0900e)}, {1, hex(0x5a3000)}},
        hex(0xa86a08)};
}

// A star lying on a coin face: squashed by the same tilt as the coin.
Shape lyingStar(Vec2 centre, float outer, float inner, float squash) {
    // Ten points, 36 degrees apart, alternate between the outer and inner radius and give five
    // tips. The squash is applied to y after the angle is worked out, so the star is flattened
    // like the face: a 30 by 11 coin passes 11/30, about 0.37.
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const Vec2 p = polar({0, 0}, i % 2 == 0 ? outer : inner, kPi * static_cast<float>(i) / 5);
        pts.push_back({centre.x + p.x, centre.y + p.y * squash});
    }
    return polygon(pts);
}

// A coin lying flat, seen from a little above: the face centred at top and
// the rim of the given thickness below it.
void coin(Canvas& c, Vec2 top, float rx, float ry, float thick, const Metal& metal) {
    // The side view is the face, the same ellipse lowered by the thickness, and a rectangle
    // bridging the two at their widest points. United, they form one outline with no notch at the
    // left and right.
    const Shape face = ellipse(top, rx, ry);
    const Shape body = unite({face, ellipse({top.x, top.y + thick}, rx, ry),
                              roundedRect({top.x - rx, top.y, top.x + rx, top.y + thick}, 0)});
    c.fill(body.grown(1.6f), solid(kEdge));
    // The rim colours cover the whole body, and the face painted afterwards hides the upper part,
    // leaving just the curved band below it.
    c.fill(body, linear({top.x - rx, 0}, {top.x + rx, 0}, metal.side));
    c.fill(face.grown(0.8f), solid(shade(metal.emboss, 0.7f)));
    // The highlight sits up and to the left of the middle. With both radii 1.4 times the face's,
    // the right end of the face lies at about 0.99 of the gradient, so it takes nearly the last
    // colour.
    c.fill(face, radial({top.x - rx * 0.3f, top.y - ry * 0.5f}, rx * 1.4f, ry * 1.4f, metal.face));
    // Ring and star are scaled from rx and ry together, so both keep the tilt of the face for any
    // coin size.
    c.fill(ellipse(top, rx * 0.74f, ry * 0.74f).stroke(1.6f), solid(withAlpha(metal.emboss, 0.9f)));
    c.fill(lyingStar(top, rx * 0.4f, rx * 0.17f, ry / rx), solid(withAlpha(metal.emboss, 0.85f)));
}

// Coins piled up from the lowest face centre, each a little off the last.
void pile(Canvas& c, Vec2 base, int count, float rx, float ry, float thick, const Metal& metal) {
    // A fixed table instead of random numbers gives the same pile on each run. The index wraps
    // after eight entries, so a taller pile repeats the offsets and does not read past the end.
    constexpr std::array<float, 8> kJitter{0, 2.5f, -1.5f, 3, -2.5f, 1, -3, 2};
    // The shadow on the ground goes down first, centred a little below the lowest face, so the
    // coins stand on it.
    c.fill(ellipse({base.x, base.y + thick + ry * 0.5f}, rx * 1.35f, ry * 1.2f),
           radial({base.x, base.y + thick + ry * 0.5f}, rx * 1.35f, ry * 1.2f,
                  Gradient{{0, hex(0x000000, 0.55f)}, {1, hex(0x000000, 0)}}));
    // Coins are painted from the bottom up because each covers most of the face beneath it. The
    // step equals the thickness, so a rim rests exactly on the face below: 8 coins of thickness 9
    // put the top face 63 above the base.
    for (int i = 0; i < count; ++i) {
        const float jitter = kJitter[static_cast<std::size_t>(i) % kJitter.size()];
        coin(c, {base.x + jitter, base.y - static_cast<float>(i) * thick}, rx, ry, thick, metal);
    }
}

// ---- one drawing per service type ------------------------------------------

void drawStartMedals(Canvas& c, Typesetter& text, std::optional<int> value, const Box& a) {
    const Metal silver = silverMedal();
    // The two rear piles come first and the front one, based about 30 lower, last, so that it
    // overlaps them.
    pile(c, {a.x0 + 72, a.y0 + 104}, 6, 30, 11, 9, silver);
    pile(c, {a.x0 + 140, a.y0 + 100}, 8, 30, 11, 9, silver);
    pile(c, {a.x0 + 104, a.y0 + 132}, 4, 30, 11, 9, silver);
    look::sparkle(c, {a.x0 + 160, a.y0 + 36}, 12, hex(0xe8f4ff));
    if (value) {
        lettering::gold(
            c,
            lettering::line(text, {{plus(*value), Font::Sans, 70}, {"枚", Font::Japanese, 40}},
                            {a.x0 + 196, a.y0 + 20, a.x1 - 6, a.y1 - 20}, c.width(), c.height()),
            4);
    }
}

// One reel seen through its window, a seven in the middle.
void reelWindow(Canvas& c, Typesetter& text, const Box& w) {
    // Grey at the top and bottom and white in the middle make the flat window look like a curved
    // drum.
    c.fill(roundedRect(w, 5), vertical(w, Gradient{{0, hex(0x8a92a0)},
                                                   {0.2f, hex(0xeef1f6)},
                                                   {0.5f, hex(0xffffff)},
                                                   {0.8f, hex(0xeef1f6)},
                                                   {1, hex(0x8a92a0)}}));
    // The digit's box is 44 high whatever the height of the window, and 6 narrower than the window
    // at each side.
    const Box glyph{w.x0 + 6, w.centre().y - 22, w.x1 - 6, w.centre().y + 22};
    const Paint red =
        vertical(glyph, Gradient{{0, hex(0xff7a66)}, {0.45f, hex(0xf0142c)}, {1, hex(0x8e0014)}});
    const Mask seven = text.fit("7", glyph, c.width(), c.height(), {Font::Sans, 0, 0.12f, 1});
    // An empty mask means no lettering could be made. A red bar 16 high, in the middle of the
    // digit's box, then stands in so the window is not blank, and the return skips the fills that
    // need the letters.
    if (seven.empty()) {
        c.fill(roundedRect({glyph.x0, glyph.y0 + 14, glyph.x1, glyph.y1 - 14}, 3), red);
        return;
    }
    c.fill(seven.grown(2), solid(hex(0x3a0008)));
    c.fill(seven, red);
}

void drawGamesPerPlay(Canvas& c, Typesetter& text, std::optional<int> value, const Box& a) {
    const Box plate{a.x0 + 12, a.y0 + 20, a.x0 + 192, a.y0 + 144};
    const Shape frame = roundedRect(plate, 16);
    // The frame's edge is laid before the chrome, and the dark glass after it, so the gaps between
    // the reels show the glass.
    edge(c, frame, 2.5f);
    c.fill(frame, vertical(plate, look::chrome()));
    c.bevel(frame, 4, {-0.4f, -1}, 0.5f, 0.4f);
    const Box inner{plate.x0 + 10, plate.y0 + 10, plate.x1 - 10, plate.y1 - 10};
    const Shape glass = roundedRect(inner, 9);
    c.fill(glass, solid(hex(0x0a0c14)));
    const float gap = 6;
    // Three windows and four gaps fill the glass exactly. The plate is 180 wide and the glass 160,
    // so a window gets (160 - 24) / 3, about 45.3.
    const float w = (inner.width() - 4 * gap) / 3;
    for (int i = 0; i < 3; ++i) {
        const float x = inner.x0 + gap + static_cast<float>(i) * (w + gap);
        reelWindow(c, text, {x, inner.y0 + gap, x + w, inner.y1 - gap});
    }
    // A reflection across the glass.
    c.fill(intersect(glass, polygon({{inner.x0 + 20, inner.y0},
                                     {inner.x0 + 70, inner.y0},
                                     {inner.x0 + 30, inner.y1},
                                     {inner.x0 - 20, inner.y1}})),
           solid(hex(0xffffff, 0.16f)), Blend::Screen);
    // The figure takes the space to the right of the machine; without a value that side stays
    // free.
    if (value) {
        lettering::gold(
            c,
            lettering::line(text, {{plus(*value), Font::Sans, 70}, {"G", Font::Sans, 52}},
                            {a.x0 + 204, a.y0 + 20, a.x1 - 6, a.y1 - 20}, c.width(), c.height()),
            4);
    }
}

void drawExchangeRate(Canvas& c, Typesetter& text, std::optional<int> value, const Box& a) {
    pile(c, {a.x0 + 76, a.y0 + 96}, 5, 36, 13, 10, silverMedal());
    const float y = a.y0 + 70;
    const float x = a.x0 + 156;
    // The arrow is 90 long and centred on y: a shaft 24 high for the first 52, then a head that
    // opens to 56 high and narrows to the point. Its gradient box has to follow these numbers if
    // they change.
    const Shape arrow = polygon({{x, y - 12},
                                 {x + 52, y - 12},
                                 {x + 52, y - 28},
                                 {x + 90, y},
                                 {x + 52, y + 28},
                                 {x + 52, y + 12},
                                 {x, y + 12}});
    edge(c, arrow, 2.5f);
    c.fill(arrow, vertical({x, y - 28, x + 90, y + 28}, look::gold()));
    c.bevel(arrow, 3, {-0.4f, -1}, 0.5f, 0.35f);
    pile(c, {a.x0 + 322, a.y0 + 96}, 3, 40, 14, 11, goldCoin());
    look::sparkle(c, {a.x0 + 352, a.y0 + 58}, 14, hex(0xfff2b0));
    // The medals are what the level changes, so they get the gold figure.
    if (value) {
        lettering::gold(
            c,
            lettering::line(text, {{tenths(*value), Font::Sans, 38}, {"枚", Font::Japanese, 30}},
                            {a.x0 + 4, a.y0 + 126, a.x0 + 150, a.y0 + 164}, c.width(), c.height()),
            3);
    }
    // The price side is fixed at 100 G and does not depend on the value, so it is painted even
    // when no rate is given. Captions come last so they lie over the piles and their shadows.
    lettering::white(
        c,
        lettering::line(text, {{"100", Font::Sans, 34}, {"G", Font::Sans, 30}},
                        {a.x0 + 250, a.y0 + 128, a.x0 + 394, a.y0 + 162}, c.width(), c.height()),
        3, hex(0x10142a));
}

void drawSettingLevel(Canvas& c, Typesetter& text, std::optional<int> value, const Box& a) {
    const std::array<Rgba, 5> tones{hex(0x36c8ff), hex(0x3ae68a), hex(0xffd83a), hex(0xff8a2a),
                                    hex(0xff3a6a)};
    // The bars share this bottom line and grow upward from 30 in steps of 27, giving 30, 57, 84,
    // 111 and 138, so the tallest starts 14 below the area's top.
    const float bottom = a.y0 + 152;
    for (int i = 0; i < 5; ++i) {
        const float x = a.x0 + 22 + static_cast<float>(i) * 40;
        const float h = 30 + static_cast<float>(i) * 27;
        const Box bar{x, bottom - h, x + 30, bottom};
        const Shape shape = roundedRect(bar, 5);
        const Rgba tone = tones[static_cast<std::size_t>(i)];
        // Bars with an index below the value are lit: level 3 lights 0, 1 and 2 and leaves two
        // grey. Without a value the whole row is grey, and a value above 5 simply lights all five.
        if (value && i < *value) {
            edge(c, shape, 2);
            c.fill(shape, vertical(bar, Gradient{{0, mix(tone, hex(0xffffff), 0.55f)},
                                                 {0.4f, tone},
                                                 {1, shade(tone, 0.55f)}}));
            c.fill(intersect(shape, roundedRect({x + 4, bar.y0 + 3, x + 11, bottom - 3}, 3)),
                   solid(hex(0xffffff, 0.45f)), Blend::Screen);
        } else {
            c.fill(shape, solid(hex(0x2e3860)));
            c.fill(shape.stroke(2), solid(hex(0x6a78a0)));
        }
    }
    // The medal's left side lies at 232 from the area's edge, clear of the last bar, which ends at
    // 212. Changing the bar step or the radius of 68 means checking this gap of 20.
    const Vec2 o{a.x0 + 300, a.y0 + 82};
    const Shape medal = circle(o, 68);
    edge(c, medal, 2.5f);
    c.fill(medal, linear({o.x - 68, o.y - 68}, {o.x + 68, o.y + 68}, look::gold()));
    c.bevel(medal, 5, {-0.4f, -1}, 0.55f, 0.45f);
    const Shape field = circle(o, 58);
    c.fill(field.grown(1.5f), solid(hex(0x5a3000)));
    c.fill(field, radial({o.x - 14, o.y - 20}, 76,
                         Gradient{{0, hex(0xff5a6a)}, {0.55f, hex(0xb00c2a)}, {1, hex(0x4a000c)}}));
    // The beams' reach equals the radius of the red field, so they fade out at its border and do
    // not spill onto the gold ring.
    look::rays(c, o, {58, 58}, 12, 0.1f, hex(0xffffff, 0.12f), 0.13f);
    lettering::white(c,
                     text.fit("LEVEL", {o.x - 30, o.y - 46, o.x + 30, o.y - 34}, c.width(),
                              c.height(), {Font::Sans, 0, 0, 1.2f}),
                     1.5f, hex(0x4a000c));
    // The letter has a box of 80 by 66 below the small heading. A level outside 1 to 5 appears
    // here as a number.
    if (value) {
        lettering::gold(c,
                        text.fit(levelLetter(*value), {o.x - 40, o.y - 26, o.x + 40, o.y + 40},
                                 c.width(), c.height()),
                        4);
    }
    // The sheen goes on after the lettering, so the letter seems to lie under the same glass as
    // the field.
    look::gloss(c, field, 2, 0.5f, 0.3f);
}

void drawVideoSetting(Canvas& c, Typesetter& text, std::optional<int> value, const Box& a) {
    const Box screen{a.x0 + 12, a.y0 + 12, a.x0 + 192, a.y0 + 128};
    const float cx = screen.centre().x;
    // The stand begins 2 above the lower edge of the screen and its foot overlaps the neck by 2,
    // so no gap shows at either joint.
    const Shape stand = unite(polygon({{cx - 18, screen.y1 - 2},
                                       {cx + 18, screen.y1 - 2},
                                       {cx + 30, screen.y1 + 20},
                                       {cx - 30, screen.y1 + 20}}),
                              roundedRect({cx - 52, screen.y1 + 18, cx + 52, screen.y1 + 28}, 5));
    const Shape frame = roundedRect(screen, 14);
    // Frame and stand are edged as one shape. The frame is then filled after the stand and covers
    // the overlap between them.
    edge(c, unite(frame, stand), 2.5f);
    c.fill(stand, vertical({0, screen.y1, 1, screen.y1 + 28}, look::chrome()));
    c.fill(frame, vertical(screen, Gradient{{0, hex(0x4a5068)}, {1, hex(0x161a26)}}));
    const Box glassBox{screen.x0 + 9, screen.y0 + 9, screen.x1 - 9, screen.y1 - 9};
    const Shape glass = roundedRect(glassBox, 7);
    c.fill(glass, vertical(glassBox, Gradient{{0, hex(0x3a8aff)}, {1, hex(0x0a1a5a)}}));
    const Vec2 o = glassBox.centre();
    const Shape button = roundedRect(Box::around(o, 40, 27), 13);
    // The button gets just a shadow instead of edge(), which would put a dark outline around it on
    // the glass.
    c.shadow(c.mask(button), {0, 3}, 4, hex(0x000000, 0.5f));
    c.fill(button,
           vertical(Box::around(o, 40, 27),
                    Gradient{{0, hex(0xff6a5a)}, {0.5f, hex(0xf0142c)}, {1, hex(0xa8001a)}}));
    c.fill(polygon({{o.x - 11, o.y - 15}, {o.x + 16, o.y}, {o.x - 11, o.y + 15}}),
           solid(hex(0xffffff)));
    look::gloss(c, button, 2, 0.5f, 0.35f);
    c.fill(intersect(glass, polygon({{glassBox.x0, glassBox.y0},
                                     {glassBox.x0 + 80, glassBox.y0},
                                     {glassBox.x0, glassBox.y0 + 60}})),
           solid(hex(0xffffff, 0.14f)), Blend::Screen);
    if (value) {
        // Six is the highest setting: "or more" would promise something that does not exist.
        std::vector<Piece> pieces{{"設定", Font::Japanese, 36},
                                  {std::to_string(*value), Font::Sans, 82}};
        // A value of 4 makes three pieces, "設定", "4" and "以上", while 6 stops after two. The whole
        // line is shrunk together if it is too wide, so the extra piece can also make the number
        // smaller.
        if (*value < 6) {
            pieces.push_back({"以上", Font::Japanese, 36});
        }
        lettering::gold(c,
                        lettering::line(text, pieces, {a.x0 + 202, a.y0 + 18, a.x1 - 4, a.y1 - 18},
                                        c.width(), c.height()),
                        4);
    }
}

// A right hand with the index finger stretched out; tip is the fingertip,
// the hand leans by angle (clockwise, radians) and is scaled by s.
void hand(Canvas& c, Vec2 tip, float angle, float s) {
    // The hand is laid out upright in its own units, with the fingertip at 0,0 and y running down
    // toward the wrist; at() scales and moves a point onto the canvas. Rotation is not part of it
    // and is added afterwards by turn().
    auto at = [&](float x, float y) { return Vec2{tip.x + x * s, tip.y + y * s}; };
    // The finger's upper end is centred 9 below the tip with a radius of 9, so its rounded end
    // touches the tip exactly.
    const Shape finger = capsule(at(0, 9), at(0, 62), 9 * s);
    const Shape fist =
        roundedRect({tip.x - 13 * s, tip.y + 50 * s, tip.x + 44 * s, tip.y + 112 * s}, 18 * s);
    const Shape knuckles =
        unite({circle(at(16, 58), 10 * s), circle(at(28, 62), 10 * s), circle(at(38, 68), 9 * s)});
    const Shape thumb = capsule(at(-10, 72), at(6, 94), 9 * s);
    const Shape cuff =
        roundedRect({tip.x - 14 * s, tip.y + 106 * s, tip.x + 46 * s, tip.y + 140 * s}, 6 * s);
    // Turning about the fingertip keeps the touched spot in place for any angle. A part that is
    // not passed through turn() would stay upright beside the leaning hand.
    const Vec2 pivot = tip;
    auto turn = [&](const Shape& shape) { return shape.rotated(angle, pivot); };
    // Finger, fist, knuckles and thumb become one shape so that the bevel follows the outside of
    // the hand and not the hidden joints.
    const Shape skin = turn(unite({finger, fist, knuckles, thumb}));
    const Shape sleeve = turn(cuff);
    // The fist ends at 112 and the cuff starts at 106, so they overlap by 6 units and one edge can
    // run around both. The skin is filled after the sleeve and covers the overlap.
    edge(c, unite(skin, sleeve), 2.5f);
    c.fill(sleeve, vertical(sleeve.bounds(), Gradient{{0, hex(0x4a8aff)}, {1, hex(0x1a3aa0)}}));
    c.fill(turn(roundedRect({tip.x - 14 * s, tip.y + 106 * s, tip.x + 46 * s, tip.y + 112 * s}, 2)),
           solid(hex(0xffffff, 0.8f)));
    // A gradient is placed on the canvas and does not turn with the shape, so its centre is
    // rotated by hand about the same pivot.
    const Paint flesh =
        radial(rotated(at(10, 50), pivot, angle), 80 * s,
               Gradient{{0, hex(0xffe6cc)}, {0.6f, hex(0xf8c49c)}, {1, hex(0xd89470)}});
    c.fill(skin, flesh);
    c.bevel(skin, 4 * s, {-1, -1}, 0.3f, 0.3f);
    // Creases between the curled fingers and round the thumb.
    const Paint crease = solid(hex(0x9a5a3a, 0.7f));
    c.fill(turn(polyline({at(22, 54), at(22, 70)}, 1.6f * s)), crease);
    c.fill(turn(polyline({at(33, 60), at(33, 76)}, 1.6f * s)), crease);
    c.fill(turn(polyline(bezier(at(-4, 70), at(4, 76), at(8, 84), at(8, 94), 8), 1.6f * s)),
           crease);
    // The nail spans 1.5 to 14.5 below the tip, which keeps it inside the finger.
    c.fill(turn(ellipse(at(0, 8), 5.5f * s, 6.5f * s)), solid(hex(0xffeef0, 0.85f)));
}

void drawTapToPlay(Canvas& c, Typesetter& text, const Box& a) {
    const Box phone{a.x0 + 70, a.y0 + 2, a.x0 + 170, a.y0 + 162};
    const Shape body = roundedRect(phone, 16);
    // The phone is built from the outside in: edge, chrome body, screen, then the small reels.
    // This drawing takes no value because nothing in it depends on a level.
    edge(c, body, 2.5f);
    c.fill(body, linear({phone.x0, 0}, {phone.x1, 0}, look::chrome()));
    const Box screenBox{phone.x0 + 6, phone.y0 + 6, phone.x1 - 6, phone.y1 - 6};
    const Shape screen = roundedRect(screenBox, 11);
    c.fill(screen, vertical(screenBox, Gradient{{0, hex(0x5a2aa8)}, {1, hex(0x140a3a)}}));
    for (int i = 0; i < 3; ++i) {
        const float x = screenBox.x0 + 10 + static_cast<float>(i) * 26;
        const Box reel{x, screenBox.y0 + 12, x + 22, screenBox.y0 + 46};
        c.fill(roundedRect(reel, 3),
               vertical(reel,
                        Gradient{{0, hex(0xb0b8c8)}, {0.5f, hex(0xffffff)}, {1, hex(0xb0b8c8)}}));
        c.fill(roundedRect({x + 4, reel.y0 + 13, x + 18, reel.y0 + 21}, 2), solid(hex(0xe8142c)));
    }
    const Vec2 touch{screenBox.centre().x + 4, screenBox.y0 + 74};
    // The ripples have radii 12, 22 and 32 and opacities 0.85, 0.60 and 0.35, so they weaken
    // outward. A fourth would come down to 0.10, and a fifth would go below zero.
    for (int i = 0; i < 3; ++i) {
        const float r = 12 + static_cast<float>(i) * 10;
        c.fill(ring(touch, r + 1.5f, r - 1.5f),
               solid(hex(0x7af0ff, 0.85f - 0.25f * static_cast<float>(i))), Blend::Add);
    }
    c.glow(c.mask(circle(touch, 10)), 8, hex(0x7af0ff), 0.8f);
    // The hand follows the ripples and the glow so the finger covers them. The negative angle
    // leans it counterclockwise, which swings the wrist to the lower right, away from the reels.
    hand(c, {touch.x + 2, touch.y + 2}, -0.5f, 0.74f);
    lettering::gold(c,
                    text.fit("TAP!", {a.x0 + 226, a.y0 + 42, a.x0 + 382, a.y0 + 118}, c.width(),
                             c.height(), {Font::Sans, -0.12f, 0.1f, 1}),
                    4);
    look::sparkle(c, {a.x0 + 384, a.y0 + 40}, 13, hex(0xfff2b0));
}

void drawRevealSetting(Canvas& c, Typesetter& text, const Box& a) {
    const Vec2 o{a.x0 + 118, a.y0 + 82};
    const float halfW = 92;
    const float halfH = 44;
    // The eye is the overlap of two equal circles. This radius makes their arcs meet 92 to each
    // side and rise 44 at the middle: (8464 + 1936) / 88 is about 118.2, and the centres lie d,
    // about 74.2, above and below the eye's centre.
    const float r = (halfW * halfW + halfH * halfH) / (2 * halfH);
    const float d = r - halfH;
    look::rays(c, o, {150, 82}, 14, 0.07f, hex(0xffe08a, 0.3f), 0.1f);
    const Shape eye = intersect(circle({o.x, o.y + d}, r), circle({o.x, o.y - d}, r));
    std::vector<Shape> lashes;
    // The lashes are angles about the lower circle's centre, because that circle's top arc is the
    // upper lid. They start 2 inside the lid and end 14 outside it. The outer end's angle is 1.25
    // times the inner one, so 0.62 becomes 0.775 and the lashes fan out.
    for (const float t : {-0.62f, -0.31f, 0.0f, 0.31f, 0.62f}) {
        const Vec2 from = polar({o.x, o.y + d}, r - 2, t);
        lashes.push_back(capsule(from, polar({o.x, o.y + d}, r + 14, t * 1.25f), 3));
    }
    const Shape lashLine = unite(lashes);
    edge(c, unite(eye, lashLine), 3.5f);
    // Filling the lashes before the eye lets the white cover their inner ends, which makes them
    // grow from the lid.
    c.fill(lashLine, solid(kEdge));
    c.fill(eye, radial(o, halfW, halfH * 1.4f,
                       Gradient{{0, hex(0xffffff)}, {0.7f, hex(0xf0f2f8)}, {1, hex(0xb8c0d0)}}));
    // At radius 38 the iris fits within the lids. The cut by the eye starts to matter once the
    // radius passes the half height of 44.
    const Shape iris = intersect(circle(o, 38), eye);
    c.fill(iris.grown(2), solid(hex(0x0a1a40)));
    // The bright centre is 8 below the pupil's, so the lower iris looks lit and the part under the
    // lid darker.
    c.fill(iris, radial({o.x, o.y + 8}, 40,
                        Gradient{{0, hex(0x9ae8ff)}, {0.45f, hex(0x1a86e8)}, {1, hex(0x0a2a70)}}));
    c.fill(circle(o, 16), solid(hex(0x04060c)));
    c.fill(circle({o.x - 13, o.y - 14}, 8), solid(hex(0xffffff, 0.95f)));
    c.fill(circle({o.x + 12, o.y + 10}, 3.5f), solid(hex(0xffffff, 0.8f)));
    // The upper lid's shadow on the eyeball.
    c.fill(subtract(eye, circle({o.x, o.y + d + 6}, r)), solid(hex(0x1a2040, 0.35f)));
    lettering::gold(c,
                    text.fit("設定表示", {a.x0 + 230, a.y0 + 48, a.x1 - 6, a.y0 + 116}, c.width(),
                             c.height(), {Font::Japanese, 0, 0, 1}),
                    4);
}

void drawGrapeCounter(Canvas& c, Typesetter& text, const Box& a) {
    const float r = 15;
    std::vector<Shape> grapes;
    // The rows are centred on one x with a step of 31, so going from four grapes to three shifts
    // them by half a step, 15.5, into the gaps above. The single grape in the last row forms the
    // tip.
    constexpr std::array<int, 4> kPerRow{4, 3, 2, 1};
    for (std::size_t row = 0; row < kPerRow.size(); ++row) {
        const int n = kPerRow[row];
        for (int i = 0; i < n; ++i) {
            const float x =
                a.x0 + 96 + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 31;
            grapes.push_back(circle({x, a.y0 + 52 + static_cast<float>(row) * 24}, r));
        }
    }
    const Vec2 base{a.x0 + 104, a.y0 + 34};
    // The leaf is three curves joined end to end, the third returning to base. Moving a joint
    // means changing it in both curves that share it, or the outline gets a jump.
    std::vector<Vec2> leafPts = bezier(base, {base.x + 2, base.y - 14}, {base.x + 10, base.y - 30},
                                       {base.x + 30, base.y - 28}, 10);
    for (const Vec2& p : bezier({base.x + 30, base.y - 28}, {base.x + 48, base.y - 30},
                                {base.x + 60, base.y - 14}, {base.x + 52, base.y - 4}, 10)) {
        leafPts.push_back(p);
    }
    for (const Vec2& p : bezier({base.x + 52, base.y - 4}, {base.x + 40, base.y + 4},
                                {base.x + 20, base.y + 4}, base, 10)) {
        leafPts.push_back(p);
    }
    const Shape leaf = polygon(leafPts);
    const Shape stem = polyline(bezier({a.x0 + 96, a.y0 + 40}, {a.x0 + 94, a.y0 + 28},
                                       {a.x0 + 86, a.y0 + 18}, {a.x0 + 76, a.y0 + 16}, 12),
                                6);
    // The copy collects the silhouette for one common edge, while grapes stays as it is for
    // painting the berries one by one.
    std::vector<Shape> parts = grapes;
    parts.push_back(leaf);
    parts.push_back(stem);
    edge(c, unite(parts), 2.5f);
    // The stem is painted before the grapes, so they hide its foot, and the leaf after them, so it
    // lies on top.
    c.fill(stem, solid(hex(0x7a5220)));
    for (const Shape& g : grapes) {
        const Vec2 ctr = g.bounds().centre();
        const Vec2 hi{ctr.x - 5, ctr.y - 6};
        // Rows are 24 apart and diagonal neighbours slightly overlap. The dark ring drawn with
        // each grape falls on those painted before it and keeps them apart.
        c.fill(g.grown(2.2f), solid(hex(0x1c0630)));
        c.fill(g, radial(hi, r * 1.6f,
                         Gradient{{0, hex(0xe2b8ff)},
                                  {0.3f, hex(0x9a46e6)},
                                  {0.75f, hex(0x5a1aa6)},
                                  {1, hex(0x2c0858)}}));
        c.fill(ellipse(hi, 4.4f, 3.4f), solid(hex(0xffffff, 0.9f)), Blend::Screen);
    }
    c.fill(leaf, linear(base, {base.x + 50, base.y - 28},
                        Gradient{{0, hex(0x1e7a1a)}, {0.5f, hex(0x48bb34)}, {1, hex(0x9aee68)}}));
    c.bevel(leaf, 4, {-1, -1}, 0.35f, 0.3f);
    c.fill(polyline(bezier(base, {base.x + 14, base.y - 10}, {base.x + 30, base.y - 16},
                           {base.x + 48, base.y - 14}, 10),
                    1.6f),
           solid(hex(0x12500e, 0.75f)));

    const Box panel{a.x0 + 204, a.y0 + 36, a.x0 + 388, a.y0 + 128};
    const Shape frame = roundedRect(panel, 14);
    edge(c, frame, 2.5f);
    c.fill(frame, vertical(panel, look::chrome()));
    c.bevel(frame, 4, {-0.4f, -1}, 0.5f, 0.4f);
    const Box lcd{panel.x0 + 10, panel.y0 + 10, panel.x1 - 10, panel.y1 - 10};
    c.fill(roundedRect(lcd, 7), vertical(lcd, Gradient{{0, hex(0x1a0a04)}, {1, hex(0x000000)}}));
    const Box digitsBox{lcd.x0 + 10, lcd.y0 + 10, lcd.x1 - 10, lcd.y1 - 10};
    // The count is a fixed sample, not a service value. The glow goes on before the digits are
    // filled so it surrounds them without washing out their colour.
    const Mask digits = lettering::line(text, {{"128", Font::Sans, 50}, {"回", Font::Japanese, 28}},
                                        digitsBox, c.width(), c.height(), 6);
    c.glow(digits, 6, hex(0xff7a1a), 0.9f);
    c.fill(digits, vertical(digitsBox, Gradient{{0, hex(0xfff0a0)}, {1, hex(0xff9a1a)}}));
    c.fill(intersect(roundedRect(lcd, 7), roundedRect({lcd.x0, lcd.y0, lcd.x1, lcd.y0 + 24}, 7)),
           solid(hex(0xffffff, 0.08f)), Blend::Screen);
}

void drawHideAds(Canvas& c, Typesetter& text, const Box& a) {
    // The drawing is built around the area's centre. The badge's rounded corners reach about 60
    // from it and so stay inside the ring, whose inner radius is 62.
    const Vec2 o = a.centre();
    const Box badgeBox = Box::around(o, 54, 36);
    const Shape badge = roundedRect(badgeBox, 12);
    edge(c, badge, 2.5f);
    c.fill(badge, vertical(badgeBox, Gradient{{0, hex(0xffffff)}, {1, hex(0xcfd6e4)}}));
    const Mask letters =
        text.fit("AD", Box::around(o, 40, 24), c.width(), c.height(), {Font::Sans, 0, 0, 1.1f});
    c.fill(letters, solid(hex(0x1a2244)));
    // The bar's ends are centred at 66 and rounded by 7, reaching 73, so they vanish within the
    // ring's band from 62 to 76. The sign comes last because it has to cross out the letters.
    const Shape sign =
        unite(ring(o, 76, 62), capsule(polar(o, 66, -kPi / 4), polar(o, 66, 3 * kPi / 4), 7));
    edge(c, sign, 2.5f);
    c.fill(sign, radial({o.x - 20, o.y - 30}, 110,
                        Gradient{{0, hex(0xff7a6a)}, {0.5f, hex(0xe8142a)}, {1, hex(0x8a0010)}}));
    c.bevel(sign, 4, {-0.4f, -1}, 0.45f, 0.35f);
}

// The cabinet in the look the level sells (its value is the look's number);
// a number without a look shows the standard one.
void drawCabinetLook(Canvas& c, std::optional<int> value, const Box& a) {
    // The standard look is set first and stays if the value is missing or matches no design. The
    // pointer can outlive the loop because soldSchemes() hands out a reference and the loop
    // variable is one too, not a copy.
    const cabinet::Scheme* scheme = &cabinet::standardScheme();
    for (const cabinet::Scheme& sold : cabinet::soldSchemes()) {
        if (value && sold.design == *value) {
            scheme = &sold;
        }
    }
    cabinet::drawMiniature(c, *scheme, a.expanded(-4));
    // The glints are placed from the centre by the area's height, so a wider area does not move
    // them apart.
    look::sparkle(c, {a.centre().x + a.height() * 0.72f, a.y0 + 26}, 14, hex(0xfff2b0));
    look::sparkle(c, {a.centre().x - a.height() * 0.7f, a.y1 - 30}, 10, hex(0xfff2b0));
}

// For a service type this tool does not know: a plain gold star.
void drawEmblem(Canvas& c, const Box& a) {
    // Everything is measured from the centre; the glints at 70 and 74 lie just beyond the star's
    // tips at 64.
    const Vec2 o = a.centre();
    const Shape body = star(o, 64, 28, 5);
    edge(c, body, 2.5f);
    c.fill(body, radial({o.x - 12, o.y - 18}, 80,
                        Gradient{{0, hex(0xfffbe0)}, {0.5f, hex(0xffd84a)}, {1, hex(0xb07000)}}));
    c.bevel(body, 6, {-0.4f, -1}, 0.5f, 0.4f);
    look::sparkle(c, {o.x + 70, o.y - 40}, 14, hex(0xfff2b0));
    look::sparkle(c, {o.x - 74, o.y + 30}, 10, hex(0xfff2b0));
}

}  // namespace

void drawArt(Canvas& canvas, Typesetter& text, std::optional<int> type, std::optional<int> value,
             const Box& area) {
    // A missing type turns into the enum's zero value. A number that matches no case leaves the
    // switch and reaches the star below. Since there is no default label, a compiler that checks
    // enum switches can point out a type added without a drawing.
    switch (type ? static_cast<Type>(*type) : Type{}) {
        case Type::StartMedals:
            return drawStartMedals(canvas, text, value, area);
        case Type::GamesPerPlay:
            return drawGamesPerPlay(canvas, text, value, area);
        case Type::ExchangeRate:
            return drawExchangeRate(canvas, text, value, area);
        case Type::SettingLevel:
            return drawSettingLevel(canvas, text, value, area);
        case Type::VideoSetting:
            return drawVideoSetting(canvas, text, value, area);
        case Type::TapToPlay:
            return drawTapToPlay(canvas, text, area);
        case Type::RevealSetting:
            return drawRevealSetting(canvas, text, area);
        case Type::GrapeCounter:
            return drawGrapeCounter(canvas, text, area);
        case Type::CabinetLook:
            return drawCabinetLook(canvas, value, area);
        case Type::HideAds:
            return drawHideAds(canvas, text, area);
    }
    drawEmblem(canvas, area);
}

void drawPadlock(Canvas& c, const Box& area) {
    const Vec2 o = area.centre();
    // The arc's centre is 20 above the middle. With the arc's radius of 34, half the shackle's
    // width and the body's lower end at 62, the lock reaches about equally far up and down.
    const float legTop = o.y - 20;
    // The bow runs up the left leg, over the half circle and down the right leg. Both legs end at
    // o.y, 10 below the top of the body, so the body painted later hides their ends.
    std::vector<Vec2> bow{{o.x - 34, o.y}};
    for (const Vec2& p : arcPoints({o.x, legTop}, 34, -kPi / 2, kPi / 2, 28)) {
        bow.push_back(p);
    }
    bow.push_back({o.x + 34, o.y});
    const Shape shackle = polyline(bow, 15);
    const Box bodyBox{o.x - 56, o.y - 10, o.x + 56, o.y + 62};
    const Shape body = roundedRect(bodyBox, 14);
    // The glow comes before the edge and the fills, leaving just the light around the lock
    // visible.
    c.glow(c.mask(body), 24, hex(0xffc040), 0.35f);
    edge(c, unite(shackle, body), 2.5f);
    c.fill(shackle, linear({o.x - 42, 0}, {o.x + 42, 0}, look::chrome()));
    c.bevel(shackle, 4, {-0.4f, -1}, 0.5f, 0.4f);
    c.fill(body, vertical(bodyBox, look::gold()));
    c.bevel(body, 5, {-0.4f, -1}, 0.55f, 0.45f);
    c.fill(roundedRect({bodyBox.x0 + 8, bodyBox.y0 + 8, bodyBox.x1 - 8, bodyBox.y1 - 8}, 9)
               .stroke(1.5f),
           solid(hex(0x8a5200, 0.7f)));
    const Shape keyhole = unite(
        circle({o.x, o.y + 18}, 10),
        polygon(
            {{o.x - 5, o.y + 22}, {o.x + 5, o.y + 22}, {o.x + 8, o.y + 44}, {o.x - 8, o.y + 44}}));
    // The light rim is the keyhole grown by 1.5 and painted first; the dark hole on top leaves a
    // thin bright line.
    c.fill(keyhole.grown(1.5f), solid(hex(0xfff0b0, 0.8f)));
    c.fill(keyhole, solid(hex(0x1a0c00)));
}

}  // namespace lumora::assetgen::service
