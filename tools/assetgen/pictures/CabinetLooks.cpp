// The cabinet's looks: one scheme of colours and window trim per look, and
// the body panel, the reel plate and the reel frame drawn from a scheme.
#include "pictures/CabinetLooks.h"

#include <array>

#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen::cabinet {

namespace {

// The canvas and the jobs in lookPictures take their size from the same constants. The coordinates
// of windows, recess and rails are written out as numbers, so they do not follow a change of size.
constexpr int kFrameW = kFrameWidth;
constexpr int kFrameH = kFrameHeight;
// The reel windows: whatever is drawn behind the frame shows through these.
constexpr std::array<Box, 3> kWindows{Box{60, 30, 190, 330}, Box{205, 30, 335, 330},
                                      Box{350, 30, 480, 330}};

// Polished rims: bands of light running across them diagonally, the way a
// curved rim reflects a room.
Gradient chromeBands() {
    return {{0.00f, hex(0xf6f8fc)}, {0.12f, hex(0x8a93a6)}, {0.22f, hex(0xe8ecf3)},
            {0.40f, hex(0x4a5264)}, {0.55f, hex(0xdfe4ec)}, {0.70f, hex(0x707a8e)},
            {0.85f, hex(0xf2f5fa)}, {1.00f, hex(0x9aa3b5)}};
}

// The stops stand at the same places as in chromeBands, so the two rims reflect alike and differ
// only in colour.
Gradient goldBands() {
    return {{0.00f, hex(0xfffbd6)}, {0.12f, hex(0xb07814)}, {0.22f, hex(0xffe680)},
            {0.40f, hex(0x7a4604)}, {0.55f, hex(0xffd860)}, {0.70f, hex(0x9a6410)},
            {0.85f, hex(0xfff0a8)}, {1.00f, hex(0xc89030)}};
}

// Pearl: near white, with the faint pink and green of nacre in its bands.
Gradient pearlBands() {
    return {{0.00f, hex(0xfff0f8)}, {0.15f, hex(0x9adce4)}, {0.30f, hex(0xffcce4)},
            {0.45f, hex(0x5aa8b8)}, {0.60f, hex(0xd8fff0)}, {0.75f, hex(0x8ab8e0)},
            {0.90f, hex(0xffeed8)}, {1.00f, hex(0xb0e0ea)}};
}

// Slightly wider spacing than the chrome and gold bands, for the rounded trim of the pink look.
Gradient roseGoldBands() {
    return {{0.00f, hex(0xfff0ea)}, {0.12f, hex(0xb8705c)}, {0.25f, hex(0xffd4c4)},
            {0.42f, hex(0x8a4a3c)}, {0.58f, hex(0xf4bca8)}, {0.72f, hex(0xa86252)},
            {0.88f, hex(0xffe4d8)}, {1.00f, hex(0xd0907c)}};
}

Gradient copperBands() {
    return {{0.00f, hex(0xffd8b0)}, {0.12f, hex(0x8a3a10)}, {0.24f, hex(0xf09a5a)},
            {0.42f, hex(0x4a1a06)}, {0.58f, hex(0xd87a3a)}, {0.72f, hex(0x6a2a0a)},
            {0.88f, hex(0xffc08a)}, {1.00f, hex(0xa85224)}};
}

// The colour drops quickly between 0.48 and 0.52, which draws a hard horizon across the metal.
// This one serves rims, rails and rivets; the banded gradients above are for window trim.
Gradient gunmetal() {
    return {{0.00f, hex(0xb4b8c0)}, {0.30f, hex(0x6a6e78)}, {0.48f, hex(0x3a3d44)},
            {0.52f, hex(0x16171a)}, {0.62f, hex(0x2a2c32)}, {0.85f, hex(0x5a5e66)},
            {1.00f, hex(0x9a9ea6)}};
}

// Its stops match those of gunmetal, so the horizon falls at the same height in both.
Gradient roseGold() {
    return {{0.00f, hex(0xfff0ea)}, {0.30f, hex(0xf0b8a4)}, {0.48f, hex(0xc07a66)},
            {0.52f, hex(0x7a3e30)}, {0.62f, hex(0x9a5a4a)}, {0.85f, hex(0xe4a894)},
            {1.00f, hex(0xfff4ee)}};
}

// Works on a copy and leaves g unchanged, so a scheme can use one metal at full strength and a
// shaded version of it for the rim.
Gradient shaded(const Gradient& g, float k) {
    return g.mapped([k](Rgba c) { return shade(c, k); });
}

// The shadow comes first, a third of the radius lower and half a pixel larger: for radius 3 it
// lies 1 pixel down with radius 3.5. The light's centre moves a third of the radius up and to the
// left.
void rivet(Canvas& c, const Scheme& s, Vec2 at, float radius) {
    c.fill(circle({at.x, at.y + radius / 3}, radius + 0.5f), solid(hex(0x000000, 0.5f)));
    c.fill(circle(at, radius),
           radial({at.x - radius / 3, at.y - radius / 3}, radius * 1.33f, s.metal));
    c.fill(circle(at, radius).stroke(1), solid(hex(0x20242e, 0.8f)));
}

// One window's rim, in the scheme's trim; the window itself is cleared later.
void windowTrim(Canvas& c, const Scheme& s, const Box& w) {
    // How far the rim extends beyond the window, and the rounding of its corners. The windows
    // stand 15 apart, so with a reach above 7.5 neighbouring rims overlap and the later one lies
    // on top: Heavy's 11 starts the second rim at 205 - 11 = 194, while the first runs to 201.
    struct Rim {
        float reach;
        float radius;
    };
    // The last branch serves Trim::Bezel, and also catches a style added to the enum but not here.
    const Rim rim = s.trimStyle == Trim::Heavy    ? Rim{11, 4}
                    : s.trimStyle == Trim::Double ? Rim{9, 7}
                    : s.trimStyle == Trim::Round  ? Rim{8, 16}
                    : s.trimStyle == Trim::Square ? Rim{8, 0}
                                                  : Rim{7, 6};
    const Box outer = w.expanded(rim.reach);
    const Shape bezel = roundedRect(outer, rim.radius);
    // Runs from corner to corner, so the bands cross the rim diagonally. The inner rim of Double
    // uses the same paint, so its bands line up with those of the outer one.
    const Paint across = linear({outer.x0, outer.y0}, {outer.x1, outer.y1}, s.trim);
    c.shadow(c.mask(bezel), {0, 2}, 4, hex(0x000000, 0.7f));
    c.fill(bezel, across);
    c.bevel(bezel, s.trimStyle == Trim::Square ? 3 : 4, {-0.6f, -1}, 0.5f, 0.55f);
    switch (s.trimStyle) {
        case Trim::Heavy:
            c.fill(roundedRect(w.expanded(6), 2).stroke(1.4f), solid(hex(0x000000, 0.5f)));
            break;
        case Trim::Double: {
            c.fill(roundedRect(w.expanded(5.5f), 4), solid(hex(0x05060c)));
            const Shape inner = roundedRect(w.expanded(4), 3);
            c.fill(inner, across);
            c.bevel(inner, 2, {-0.6f, -1}, 0.5f, 0.5f);
            break;
        }
        case Trim::Square:
            // The rim is 8 wide, so rivets set 4 in from its corners sit in the middle of it, and
            // their radius of 3 leaves a pixel on each side.
            for (const Vec2 corner :
                 {Vec2{outer.x0 + 4, outer.y0 + 4}, Vec2{outer.x1 - 4, outer.y0 + 4},
                  Vec2{outer.x0 + 4, outer.y1 - 4}, Vec2{outer.x1 - 4, outer.y1 - 4}}) {
                rivet(c, s, corner, 3);
            }
            break;
        case Trim::Bezel:
        case Trim::Round:
            break;
    }
    // The window itself is erased at the end of drawReelFrame, so what remains of this is a dark
    // lip 2 pixels wide.
    c.fill(roundedRect(w.expanded(2), 1), solid(hex(0x0a0c14)));
}

// The values are given by position and must follow the member order of Scheme; swapping two
// neighbouring gradients would still compile. The number in front becomes the folder name through
// folderOf. It starts at 2 because the standard scheme is 1.
std::vector<Scheme> makeSoldSchemes() {
    std::vector<Scheme> schemes;
    // Crimson with gold: the classic hall machine.
    schemes.push_back({2, shaded(look::gold(), 0.9f),
                       Gradient{{0, hex(0x7a1422)}, {0.25f, hex(0x520a16)}, {1, hex(0x26040a)}},
                       Gradient{{0, hex(0x62101c)}, {0.5f, hex(0x2c0408)}, {1, hex(0x4a0a16)}},
                       look::gold(), goldBands(), Gradient{{0, hex(0x0c0204)}, {1, hex(0x2a0a10)}},
                       hex(0xffe070), hex(0xffb020), hex(0xffb020, 0.6f), Trim::Heavy});
    // Deep sea green with pearl.
    schemes.push_back({3, look::silver(),
                       Gradient{{0, hex(0x14707c)}, {0.25f, hex(0x0a4a56)}, {1, hex(0x04242c)}},
                       Gradient{{0, hex(0x10586a)}, {0.5f, hex(0x042c36)}, {1, hex(0x0a4450)}},
                       look::silver(), pearlBands(),
                       Gradient{{0, hex(0x02100e)}, {1, hex(0x06262a)}}, hex(0xa0fff0),
                       hex(0x40ffd8), hex(0x20e0c0, 0.6f), Trim::Double});
    // Cherry blossom pink with rose gold.
    schemes.push_back({4, shaded(roseGold(), 0.95f),
                       Gradient{{0, hex(0xb04a7a)}, {0.25f, hex(0x822a5a)}, {1, hex(0x441030)}},
                       Gradient{{0, hex(0x9a3c6c)}, {0.5f, hex(0x52163a)}, {1, hex(0x7a2a56)}},
                       roseGold(), roseGoldBands(),
                       Gradient{{0, hex(0x1a0610)}, {1, hex(0x3a1028)}}, hex(0xffc0e0),
                       hex(0xff70b0), hex(0xff60a8, 0.6f), Trim::Round});
    // Carbon black with copper and an orange glow.
    schemes.push_back({5, gunmetal(),
                       Gradient{{0, hex(0x303036)}, {0.25f, hex(0x1c1c20)}, {1, hex(0x0a0a0c)}},
                       Gradient{{0, hex(0x242428)}, {0.5f, hex(0x0c0c0e)}, {1, hex(0x1a1a1e)}},
                       gunmetal(), copperBands(), Gradient{{0, hex(0x040404)}, {1, hex(0x141416)}},
                       hex(0xffb060), hex(0xff7a20), hex(0xff6010, 0.6f), Trim::Square});
    return schemes;
}

}  // namespace

const Scheme& standardScheme() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Scheme scheme{
        1,
        shaded(look::chrome(), 0.85f),
        Gradient{{0, hex(0x242c4e)}, {0.25f, hex(0x161c36)}, {1, hex(0x0c1024)}},
        Gradient{{0, hex(0x252c4a)}, {0.5f, hex(0x0e1226)}, {1, hex(0x1a2038)}},
        look::chrome(),
        chromeBands(),
        Gradient{{0, hex(0x05060c)}, {1, hex(0x10142a)}},
        hex(0x80f0ff),
        hex(0x40e0ff),
        hex(0x40c0ff, 0.6f),
        Trim::Bezel,
    };
    return scheme;
}

const std::vector<Scheme>& soldSchemes() {
    // The list must not change after it is built: the jobs of lookPictures keep references to its
    // elements and use them much later, when the pictures are drawn.
    static const std::vector<Scheme> schemes = makeSoldSchemes();
    return schemes;
}

// Ends in a slash so that callers can append the bare picture name: design 2 and "Panel" give
// "Images/Looks/2/Panel".
std::string folderOf(int design) {
    return "Images/Looks/" + std::to_string(design) + "/";
}

// Nine-slice source: its ornament stays inside the corner squares, so only
// plain rims and flat fill are stretched.
Canvas drawPanel(const Scheme& s) {
    // The inner shape is set in by 3 and its radius is 3 smaller, 13 against 16, so the rim keeps
    // an even width round the corners. The slicing corners must be at least 16 pixels for the
    // rounding to stay out of the stretched parts.
    Canvas c(96, 96);
    const Box box{0, 0, 96, 96};
    const Shape outer = roundedRect(box, 16);
    c.fill(outer, vertical(box, s.rim));
    const Shape inner = roundedRect(box.expanded(-3), 13);
    c.fill(inner.grown(0.8f), solid(hex(0x05060c)));
    c.fill(inner, vertical(box.expanded(-3), s.body));
    c.bevel(inner, 6, {-0.4f, -1}, 0.22f, 0.45f);
    return c;
}

// The brushed plate with metal bands along the top and bottom edges; the
// same down every column, so that it can be stretched sideways.
Canvas drawReelBacking(const Scheme& s) {
    Canvas c(kFrameW, kFrameH);
    const Box all{0, 0, kFrameW, kFrameH};
    c.fillAll(brushed(vertical(all, s.plate), 0.06f, 11));
    for (const Box& band : {Box{0, 0, kFrameW, 9}, Box{0, kFrameH - 9, kFrameW, kFrameH}}) {
        c.fill(roundedRect(band, 0), vertical(band, s.metal));
    }
    c.fill(roundedRect({0, 9, kFrameW, 11}, 0), solid(hex(0x000000, 0.55f)));
    c.fill(roundedRect({0, kFrameH - 11, kFrameW, kFrameH - 9}, 0), solid(hex(0x000000, 0.55f)));
    return c;
}

Canvas drawReelFrame(const Scheme& s) {
    // Starting from the backing gives the frame the same plate and edge bands, so the two pictures
    // match where they meet. Everything after this is layered on top, and the openings are cut
    // last.
    Canvas c = drawReelBacking(s);
    // A recessed panel holding the three windows.
    const Shape recess = roundedRect({40, 16, 500, 344}, 14);
    // Grown by 3 and then covered by the recess, which leaves a metal edge 3 pixels wide.
    c.fill(recess.grown(3), linear({40, 16}, {500, 344}, s.metal));
    c.fill(recess, vertical({0, 16, kFrameW, 344}, s.recess));
    c.bevel(recess.grown(3), 3, {-1, -1}, 0.6f, 0.5f);
    for (const Box& w : kWindows) {
        windowTrim(c, s, w);
    }
    // A thin neon line under the windows' recess.
    const Shape neon = roundedRect({48, 340, 492, 342}, 1);
    // Drawn after the trim because the Heavy rim reaches down to 330 + 11 = 341 and would
    // otherwise cover part of this line at 340 to 342. Both ends fade to full transparency.
    c.fill(neon, linear({48, 0}, {492, 0},
                        Gradient{{0, withAlpha(s.neonEdge, 0)},
                                 {0.5f, s.neon},
                                 {1, withAlpha(s.neonEdge, 0)}}));
    c.glow(c.mask(neon), 5, s.neonGlow, 1.0f);
    // A rail 12 wide with a dark slot 4 wide on either side of the recess. The rivets at 26 and
    // 334 sit just beyond the rail's ends at 40 and 320.
    for (const float x : {20.0f, 520.0f}) {
        c.fill(roundedRect({x - 6, 40, x + 6, 320}, 6), vertical({0, 40, kFrameW, 320}, s.metal));
        c.fill(roundedRect({x - 2, 48, x + 2, 312}, 2), solid(hex(0x0b0e1c, 0.85f)));
        rivet(c, s, {x, 26}, 4.5f);
        rivet(c, s, {x, 334}, 4.5f);
    }
    // The windows themselves must be empty so the reels show through untouched.
    for (const Box& w : kWindows) {
        // Must stay the last step, since trim, shadows or glow painted later could spill into the
        // openings. Erase takes paint away, so the white is not seen.
        c.fill(roundedRect(w, 0), solid(look::kWhite), Blend::Erase);
    }
    return c;
}

// The size comes from the height of the area alone: the cabinet is 1.05 times as wide as it is
// high and centred, so the area must be at least that wide. Several insets are fixed in pixels and
// do not shrink with it.
void drawMiniature(Canvas& c, const Scheme& s, const Box& area) {
    const float h = area.height();
    const float w = h * 1.05f;
    const Vec2 centre = area.centre();
    const Box body = Box::around(centre, w / 2, h / 2);
    const Shape shell = roundedRect(body, h * 0.08f);
    look::dropShadow(c, c.mask(shell), {0, 3}, 5, 0.55f);
    c.fill(shell, vertical(body, s.rim));
    const Box inside = body.expanded(-4);
    c.fill(roundedRect(inside, h * 0.06f), vertical(inside, s.body));
    // The reel plate across the upper half, three windows in their trim.
    const Box plate{inside.x0 + 6, inside.y0 + 8, inside.x1 - 6, inside.y0 + h * 0.52f};
    c.fill(roundedRect(plate, 5), vertical(plate, s.plate));
    c.fill(roundedRect(plate, 5).stroke(2), vertical(plate, s.metal));
    const float gap = 6;
    // Three windows and four gaps fill the plate. For a height of 200 the body is 210 wide and the
    // plate 190, so each window gets (190 - 24) / 3, about 55.3. The plate must be wider than 24.
    const float windowW = (plate.width() - gap * 4) / 3;
    for (int i = 0; i < 3; ++i) {
        const float x0 = plate.x0 + gap + static_cast<float>(i) * (windowW + gap);
        const Box window{x0, plate.y0 + 8, x0 + windowW, plate.y1 - 8};
        // At this size a trim style shows only in the corner rounding and in Heavy's wider reach;
        // Double and Bezel look alike apart from their colours.
        const float radius = s.trimStyle == Trim::Round ? 6 : s.trimStyle == Trim::Square ? 0 : 3;
        const float reach = s.trimStyle == Trim::Heavy ? 4.5f : 3;
        c.fill(roundedRect(window.expanded(reach), radius),
               linear({window.x0, window.y0}, {window.x1, window.y1}, s.trim));
        // Unlike in drawReelFrame, the windows are painted and not erased, since the miniature has
        // to show its own reels.
        c.fill(roundedRect(window, 1),
               vertical(window,
                        Gradient{{0, hex(0xbfc1c6)}, {0.5f, hex(0xffffff)}, {1, hex(0xbfc1c6)}}));
        const Vec2 mid = window.centre();
        c.fill(roundedRect(Box::around(mid, windowW * 0.32f, 4), 2), solid(hex(0xd0102a)));
    }
    const Shape line = roundedRect({plate.x0 + 8, plate.y1 + 4, plate.x1 - 8, plate.y1 + 6}, 1);
    c.fill(line, solid(s.neon));
    c.glow(c.mask(line), 4, s.neonGlow, 1.0f);
    // The start button under it.
    const Vec2 button{inside.x1 - w * 0.24f, inside.y1 - h * 0.2f};
    // The metal disc shows as a ring around the red dome, 0.025 of the height wide: 5 pixels at a
    // height of 200.
    c.fill(circle(button, h * 0.09f), radial(button, h * 0.09f, s.metal));
    c.fill(circle(button, h * 0.065f),
           radial({button.x - 3, button.y - 3}, h * 0.08f,
                  Gradient{{0, hex(0xff9c8c)}, {0.4f, hex(0xf4202c)}, {1, hex(0x6a0008)}}));
}

}  // namespace lumora::assetgen::cabinet

namespace lumora::assetgen {

// Lists three pictures for each sold scheme. The standard scheme is not among them; its panel is
// listed by cabinetPictures.
std::vector<PictureJob> lookPictures() {
    std::vector<PictureJob> jobs;
    // The drawing functions below capture scheme by reference and run after this loop has ended.
    // That works because it refers to an element of the static list; a copy made in the loop would
    // be gone by then.
    for (const cabinet::Scheme& scheme : cabinet::soldSchemes()) {
        const std::string folder = cabinet::folderOf(scheme.design);
        jobs.push_back({folder + "Panel", 96, 96,
                        [&scheme](Typesetter&) { return cabinet::drawPanel(scheme); }});
        jobs.push_back({folder + "ReelBacking", cabinet::kFrameWidth, cabinet::kFrameHeight,
                        [&scheme](Typesetter&) { return cabinet::drawReelBacking(scheme); }});
        jobs.push_back({folder + "ReelFrame", cabinet::kFrameWidth, cabinet::kFrameHeight,
                        [&scheme](Typesetter&) { return cabinet::drawReelFrame(scheme); }});
    }
    return jobs;
}

}  // namespace lumora::assetgen
