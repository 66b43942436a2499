// The bonus lamp in its three designs, each unlit and lit. The unlit picture
// is the same lamp with its colours dimmed and no light thrown around it.
#include <string>

#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen {

namespace {

// Every design draws on a canvas of this size and lamp() declares the same size for its picture,
// so both follow these constants. kCentre comes out as 130, 65.
constexpr int kW = 260;
constexpr int kH = 130;
const Vec2 kCentre{kW / 2.0f, kH / 2.0f};

// Every colour of a lamp passes through here: lit colours stay, unlit ones
// go dark and grey the way a coloured lens looks with no bulb behind it.
struct Lens {
    // Fixed for the whole picture. A design builds one Lens and sends its coloured fills through
    // it, so its lit and unlit pictures share one list of colours.
    bool lit;
    Rgba operator()(Rgba c) const { return lit ? c : shade(desaturate(c, 0.55f), 0.38f); }
    // Runs the gradient's colours through the operator above, so a gradient and a flat colour dim
    // by the same rule.
    Gradient operator()(const Gradient& g) const {
        return g.mapped([this](Rgba c) { return (*this)(c); });
    }
};

// Chrome stays chrome when the lamp is off, only duller.
Gradient bezelMetal(bool lit) {
    // The unlit factor of 0.6 is milder than the 0.38 in Lens and there is no desaturation, which
    // leaves the rim brighter than the dead lens inside it.
    return lit ? look::chrome() : look::chrome().mapped([](Rgba c) { return shade(c, 0.6f); });
}

// Has to run before the lamp is painted: the beams start at the picture's centre and cross the
// area of the body, and the bezel and lens fills then cover that part.
void throwLight(Canvas& c, const Mask& body, Rgba color, float rotation) {
    // The reach is half the picture each way, so beams have faded out by the edges. Sixteen beams
    // lie about 0.39 radians apart and each is 0.14 wide, which leaves dark gaps between them.
    look::rays(c, kCentre, {kW / 2.0f, kH / 2.0f}, 16, 0.07f, withAlpha(color, 0.7f), rotation);
    // A wide coloured halo first, then a narrow white one over it, so the light looks hottest
    // close to the body.
    c.glow(body, 22, withAlpha(color, 0.9f), 1.6f);
    c.glow(body, 8, hex(0xffffff, 0.6f), 1.0f);
}

Canvas drawPlateLamp(Typesetter& text, bool lit) {
    Canvas c(kW, kH);
    const Lens lens{lit};
    const Shape plate = roundedRect(Box::around(kCentre, 92, 40), 24);
    if (lit) {
        throwLight(c, c.mask(plate), hex(0xff7a1a), 0.1f);
    } else {
        // Only the unlit lamp gets a shadow; in the lit one throwLight takes its place, as it does
        // in the other two designs.
        look::dropShadow(c, c.mask(plate.grown(4)), {0, 3}, 6, 0.5f);
    }
    // Built from the outside in: metal out to 5, a dark seam out to 1, then the lens, so 4 units
    // of metal stay visible. The gradient's box is expanded by the same 5, which makes the chrome
    // bands span the whole bezel.
    c.fill(plate.grown(5), vertical(plate.bounds().expanded(5), bezelMetal(lit)));
    c.bevel(plate.grown(5), 3, {-1, -1}, 0.5f, 0.5f);
    c.fill(plate.grown(1), solid(hex(0x1a0604)));
    c.fill(plate, radial(kCentre, 100, 52,
                         lens(Gradient{{0, hex(0xfff6b0)},
                                       {0.35f, hex(0xffb21a)},
                                       {0.75f, hex(0xf03a0a)},
                                       {1, hex(0x9a1000)}})));
    const Box letters = Box::around({kCentre.x, kCentre.y + 1}, 74, 28);
    // The word and its font hang on the same test and must change together: without the Japanese
    // font the lamp reads BONUS in the sans face.
    const Mask word =
        text.fit(text.has(Font::Japanese) ? "ペカ" : "BONUS", letters, kW, kH,
                 {text.has(Font::Japanese) ? Font::Japanese : Font::Sans, 0, 0.12f, 1.1f});
    c.fill(word.grown(4), solid(lens(hex(0x7a0a00))));
    c.fill(word,
           vertical(letters,
                    lens(Gradient{{0, hex(0xffffff)}, {0.6f, hex(0xfff8d0)}, {1, hex(0xffd060)}})));
    if (lit) {
        c.glow(word, 5, hex(0xffffff, 0.8f), 0.8f);
    }
    // Comes last so the sheen lies over the letters too, as if they were behind the plastic. It is
    // white and skips the lens, so the unlit lamp lowers its strength instead.
    look::gloss(c, plate, 4, 0.5f, lit ? 0.55f : 0.25f);
    return c;
}

Canvas drawJewelLamp(Typesetter&, bool lit) {
    Canvas c(kW, kH);
    const Lens lens{lit};
    // Bezel, facets and table are all sized from this radius. With the bezel at 46 + 9 = 55 and
    // the centre at 65, 10 units stay free above and below.
    const float r = 46;
    const Shape jewel = circle(kCentre, r);
    if (lit) {
        throwLight(c, c.mask(jewel), hex(0xff3ad0), 0.0f);
    } else {
        look::dropShadow(c, c.mask(jewel.grown(8)), {0, 3}, 6, 0.5f);
    }
    const Shape bezel = circle(kCentre, r + 9);
    // The first and last stops are the same white, so no seam shows where the sweep closes. The
    // unlit factor matches bezelMetal.
    c.fill(bezel, conic(kCentre, 0.3f,
                        Gradient{{0, hex(0xffffff)},
                                 {0.25f, hex(0x59627a)},
                                 {0.5f, hex(0xf0f4fa)},
                                 {0.75f, hex(0x4a5268)},
                                 {1, hex(0xffffff)}}
                            .mapped([lit](Rgba k) { return lit ? k : shade(k, 0.6f); })));
    c.bevel(bezel, 3, {-1, -1}, 0.5f, 0.5f);
    c.fill(jewel.grown(1.5f), solid(hex(0x12020e)));
    // The bright spot sits up and to the left by about 15.6, so the farthest rim point is 61.6
    // away. The radius of 64.4 just covers that, and the darkest stop falls at the lower right.
    c.fill(jewel, radial({kCentre.x - 10, kCentre.y - 12}, r * 1.4f,
                         lens(Gradient{{0, hex(0xffe6fa)},
                                       {0.3f, hex(0xff5ad8)},
                                       {0.7f, hex(0xc0108a)},
                                       {1, hex(0x50003a)}})));
    // Facets: alternate wedges catch and lose the light.
    const int facets = 12;
    for (int i = 0; i < facets; ++i) {
        // Each wedge spans 30 degrees, from about 22 out to the rim at 46. The end angle of one is
        // the start angle of the next, so they meet without a gap.
        const float a0 = 2 * kPi * static_cast<float>(i) / facets;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / facets;
        const Shape facet = polygon({polar(kCentre, r * 0.48f, a0), polar(kCentre, r, a0),
                                     polar(kCentre, r, a1), polar(kCentre, r * 0.48f, a1)});
        if (i % 2 == 0) {
            c.fill(intersect(facet, jewel), solid(hex(0xffffff, lit ? 0.22f : 0.08f)),
                   Blend::Screen);
        } else {
            c.fill(intersect(facet, jewel), solid(hex(0x000000, 0.18f)), Blend::Atop);
        }
        c.fill(polyline({polar(kCentre, r * 0.48f, a0), polar(kCentre, r, a0)}, 1.2f),
               solid(hex(0xffffff, lit ? 0.45f : 0.15f)));
    }
    std::vector<Vec2> table;
    // The corners use the same radius and angles as the inner ends of the wedges, so the flat top
    // closes the middle exactly. Change 0.48 in both places.
    for (int i = 0; i < facets; ++i) {
        table.push_back(polar(kCentre, r * 0.48f, 2 * kPi * static_cast<float>(i) / facets));
    }
    c.fill(polygon(table),
           radial(kCentre, r * 0.5f,
                  lens(Gradient{{0, hex(0xffffff, 0.9f)}, {1, hex(0xff9ae8, 0.5f)}})));
    c.fill(polygon(table).stroke(1.4f), solid(hex(0xffffff, lit ? 0.6f : 0.2f)));
    c.fill(ellipse({kCentre.x - 16, kCentre.y - 22}, 16, 9),
           radial({kCentre.x - 16, kCentre.y - 22}, 16, 9,
                  Gradient{{0, hex(0xffffff, lit ? 0.9f : 0.35f)}, {1, hex(0xffffff, 0)}}),
           Blend::Screen);
    if (lit) {
        look::sparkle(c, {kCentre.x + 24, kCentre.y - 26}, 18, hex(0xffd0f4));
    }
    return c;
}

Canvas drawStarLamp(Typesetter&, bool lit) {
    Canvas c(kW, kH);
    const Lens lens{lit};
    // With a point upward the star reaches 50 above its centre but only about 40 below it, so the
    // centre moves down to balance the picture. The beams still start from kCentre.
    const Vec2 centre{kCentre.x, kCentre.y + 4};
    const Shape body = star(centre, 50, 22, 5).grown(5);
    if (lit) {
        throwLight(c, c.mask(body), hex(0xffd21a), 0.2f);
    } else {
        look::dropShadow(c, c.mask(body.grown(4)), {0, 3}, 6, 0.5f);
    }
    c.fill(body.grown(5), vertical(body.bounds().expanded(5), bezelMetal(lit)));
    c.bevel(body.grown(5), 3, {-1, -1}, 0.5f, 0.5f);
    c.fill(body.grown(1), solid(hex(0x241400)));
    c.fill(body, radial({centre.x - 6, centre.y - 10}, 64,
                        lens(Gradient{{0, hex(0xffffff)},
                                      {0.25f, hex(0xfff27a)},
                                      {0.6f, hex(0xffb400)},
                                      {1, hex(0xd86a00)}})));
    // Each arm has a lit and a shaded half, like a pressed metal star.
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5;
        // A triangle from the centre to a tip and on to the next valley. Its 60 and 30 overshoot
        // the star's own radii of 50 and 22, and the intersection trims the surplus to the
        // outline.
        const Shape half = polygon({centre, polar(centre, 60, a), polar(centre, 30, a + kPi / 5)});
        c.fill(intersect(half, body), solid(hex(0x7a3a00, 0.22f)), Blend::Atop);
    }
    // Follows the shaded halves so that the raised edge runs unbroken across both sides of each
    // arm.
    c.bevel(body, 5, {-1, -1.2f}, 0.45f, 0.35f);
    c.fill(star(centre, 20, 9, 5),
           radial(centre, 20, lens(Gradient{{0, hex(0xffffff, 0.95f)}, {1, hex(0xfff6b0, 0.2f)}})),
           Blend::Screen);
    if (lit) {
        look::sparkle(c, {centre.x + 30, centre.y - 34}, 16, hex(0xfff2a0));
        look::sparkle(c, {centre.x - 42, centre.y + 20}, 10, hex(0xfff2a0));
    }
    return c;
}

// Binds a design and its state into a job. Nothing is drawn until the job is called, and both
// values are captured by copy because the parameters are gone by then.
PictureJob lamp(const std::string& name, Canvas (*design)(Typesetter&, bool), bool lit) {
    return {name, kW, kH, [design, lit](Typesetter& t) { return design(t, lit); }};
}

}  // namespace

// Off and On entries with the same number must name the same design, since they are two states of
// one lamp.
std::vector<PictureJob> lampPictures() {
    return {
        lamp("Images/Peka/LampOff_0", drawPlateLamp, false),
        lamp("Images/Peka/LampOn_0", drawPlateLamp, true),
        lamp("Images/Peka/LampOff_1", drawJewelLamp, false),
        lamp("Images/Peka/LampOn_1", drawJewelLamp, true),
        lamp("Images/Peka/LampOff_2", drawStarLamp, false),
        lamp("Images/Peka/LampOn_2", drawStarLamp, true),
    };
}

}  // namespace lumora::assetgen
