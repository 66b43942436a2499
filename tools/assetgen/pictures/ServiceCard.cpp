/*
 * Builds a shop card by stacking layers on one canvas: a cached face, the heading, a row of level
 * marks, an illustration or padlock, and a text plate. Later layers cover earlier ones, so the
 * order of calls in drawCard decides what stays visible. The plate starts 6 below whichever
 * picture area was used and ends at a fixed line, so the choice of area also sets the room for
 * text.
 */
#include "pictures/ServiceCard.h"

#include <algorithm>

#include "pictures/Lettering.h"
#include "pictures/Look.h"
#include "pictures/ServiceArt.h"
#include "render/Paint.h"

namespace lumora::assetgen::service {

namespace {

constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
const Box kAll{0, 0, kW, kH};
const Box kArt{20, 72, 420, 236};
// Ends 30 higher than kArt, which makes the plate 76 tall instead of 46 and gives two lines enough
// room.
const Box kLockArt{20, 72, 420, 206};
constexpr float kDividerY = 64;

Canvas drawFace() {
    Canvas c(kCardWidth, kCardHeight);
    const Shape outer = roundedRect(kAll, 24);
    c.fill(outer, solid(hex(0x4a2a00)));
    const Shape rim = outer.grown(-1.5f);
    // Gold banded along a diagonal, so the bands cross the rim instead of
    // running down its long sides.
    c.fill(rim, linear({0, 0}, {kW * 0.3f, kH}, look::gold()));
    c.bevel(rim, 4, {-0.4f, -1}, 0.55f, 0.45f);
    const Shape body = outer.grown(-8);
    // Gold stays visible from 1.5 to 6.5 inside the card's edge, and this dark line parts it from
    // the body.
    c.fill(body.grown(1.5f), solid(hex(0x3a2000)));
    c.fill(body,
           vertical(kAll, Gradient{{0, hex(0x323c70)}, {0.4f, hex(0x1c2248)}, {1, hex(0x090c1c)}}));
    c.fill(
        body,
        radial(kArt.centre(), 220, 100, Gradient{{0, hex(0x6a7cff, 0.3f)}, {1, hex(0x6a7cff, 0)}}),
        Blend::Screen);
    look::gloss(c, body, 2, 0.4f, 0.16f);
    return c;
}

// Every card starts from the same rim and face, so they are drawn once.
const Canvas& face() {
    static const Canvas kFace = drawFace();
    return kFace;
}

void heading(Canvas& c, Typesetter& text, const std::string& title) {
    lettering::gold(
        c, text.fit(title, {40, 16, 400, 52}, c.width(), c.height(), {Font::Japanese, 0, 0, 1}),
        3.5f);
}

Shape diamond(Vec2 o, float r) {
    return polygon({{o.x, o.y - r}, {o.x + r, o.y}, {o.x, o.y + r}, {o.x - r, o.y}});
}

// A gold rule under the heading; for a line of several levels it carries
// one diamond per level, the ones this picture stands for lit.
void divider(Canvas& c, int levels, int reached) {
    const int marks = levels > 1 ? levels : 0;
    constexpr float kStep = 24;
    // Half the gap left in the rule for the marks. Three levels give 2 * 24 / 2 + 14 = 38, so the
    // rule stops at 182 and resumes at 258, with diamonds at 196, 220 and 244. Up to 14 levels fit
    // before the gap reaches the rule's outer ends.
    const float half = marks > 0 ? static_cast<float>(marks - 1) * kStep / 2 + 14 : 12;
    const float mid = kW / 2;
    const Paint rule =
        linear({40, 0}, {400, 0},
               Gradient{{0, hex(0xffd860, 0)}, {0.5f, hex(0xffd860, 0.9f)}, {1, hex(0xffd860, 0)}});
    c.fill(capsule({40, kDividerY}, {mid - half, kDividerY}, 1), rule);
    c.fill(capsule({mid + half, kDividerY}, {400, kDividerY}, 1), rule);
    if (marks == 0) {
        c.fill(diamond({mid, kDividerY}, 5), solid(hex(0xffd860)));
        return;
    }
    for (int i = 0; i < marks; ++i) {
        const Vec2 o{
            mid - static_cast<float>(marks - 1) * kStep / 2 + static_cast<float>(i) * kStep,
            kDividerY};
        const Shape mark = diamond(o, 8.5f);
        c.fill(mark.grown(1.5f), solid(hex(0x1a0c00)));
        if (i < reached) {
            c.glow(c.mask(mark), 6, hex(0xffc040), 0.8f);
            c.fill(mark, vertical(mark.bounds(), look::gold()));
        } else {
            c.fill(mark, solid(hex(0x3a4470)));
            c.fill(mark.grown(-0.5f).stroke(1.5f), solid(hex(0xc89a40)));
        }
    }
}

// The plate at the bottom with the effect in white, one or two lines.
void plate(Canvas& c, Typesetter& text, const std::vector<std::string>& lines, float top) {
    const Box box{22, top, 418, 288};
    const Shape shape = roundedRect(box, std::min(23.0f, box.height() / 2));
    c.fill(shape, solid(hex(0x04060e, 0.72f)));
    c.fill(shape.stroke(1.5f), solid(hex(0xe6b23e, 0.75f)));
    if (lines.empty()) {
        return;
    }
    const float lineHeight = lines.size() > 1 ? 26 : 30;
    // Lines share the height left after a margin of 6 at top and bottom. A plate from 242 with one
    // line centres it at 265; a plate from 212 with two lines has a pitch of 32 and centres them
    // at 234 and 266.
    const float pitch = (box.height() - 12) / static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = box.y0 + 6 + pitch * (static_cast<float>(i) + 0.5f);
        const Mask letters = text.fit(lines[i], {46, y - lineHeight / 2, 394, y + lineHeight / 2},
                                      c.width(), c.height(), {Font::Japanese, 0, 0, 1});
        lettering::white(c, letters, 2, hex(0x04060e));
    }
}

// A rubber stamp across the faded illustration of a line bought out.
void soldOutStamp(Canvas& c, Typesetter& text, Vec2 o) {
    const float angle = -0.16f;
    const Shape outer = roundedRect(Box::around(o, 140, 42), 12).rotated(angle, o);
    const Shape inner = roundedRect(Box::around(o, 129, 31), 7).rotated(angle, o);
    c.shadow(c.mask(outer), {0, 4}, 6, hex(0x000000, 0.5f));
    c.fill(outer, solid(hex(0xfff6f0, 0.9f)));
    // Frame and letters are joined into one mask, so the wear below runs across both and a single
    // fill inks them evenly.
    Mask ink = c.mask(outer.grown(-2).stroke(5)).united(c.mask(inner.stroke(2)));
    ink = ink.united(text.fit("SOLD OUT", Box::around(o, 112, 22), c.width(), c.height(),
                              {Font::Sans, angle, 0, 1.1f}));
    // Worn ink: blotches where the stamp pressed lightly.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // Integer division gives 3 x 3 blocks one shared value, and the second term adds grain
            // per pixel. A block at 0.1 with a pixel at 0.15 makes 0.12, which thins the ink to 60
            // percent.
            const float n =
                latticeNoise(x / 3, y / 3, 0x501d) * 0.6f + latticeNoise(x, y, 0x501e) * 0.4f;
            ink.at(x, y) *= n < 0.14f ? 0.6f : 1.0f;
        }
    }
    c.fill(ink, solid(hex(0xd8101e)));
}

}  // namespace

Canvas drawCard(Typesetter& text, const Card& card) {
    // A copy, because the cached face must stay blank for the next card.
    Canvas c = face();
    heading(c, text, card.heading);
    divider(c, card.levels, card.reached);
    // Checked first, so a locked card ignores soldOut, type and value.
    if (card.locked) {
        drawPadlock(c, kLockArt);
        plate(c, text, card.lines, kLockArt.y1 + 6);
        return c;
    }
    if (card.soldOut) {
        // The illustration is finished on its own layer and then faded once. Fading its pieces one
        // by one would let the lower ones show through the upper ones.
        Canvas art(kCardWidth, kCardHeight);
        drawArt(art, text, card.type, card.value, kArt);
        c.draw(art, Blend::Over, 0.4f);
        soldOutStamp(c, text, kArt.centre());
    } else {
        drawArt(c, text, card.type, card.value, kArt);
    }
    plate(c, text, card.lines, kArt.y1 + 6);
    return c;
}

}  // namespace lumora::assetgen::service
