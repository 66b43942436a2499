// Dialog pieces: the stretchable frame, its buttons, the close button and
// the two picture alerts.
#include "pictures/Catalog.h"
#include "pictures/Look.h"
#include "render/Random.h"

namespace lumora::assetgen {

namespace {

constexpr int kButtonW = 220;
constexpr int kButtonH = 72;
// Leaves 6 pixels at the sides, 4 above and 8 below; the extra room below is for the shadow, which
// the buttons shift down by 3.
const Box kButtonBox{6, 4, 214, 64};
constexpr float kButtonRadius = 22;

// The frame sits slightly high on its canvas, 6 pixels from the top and 10 from the bottom,
// because its shadow falls downwards.
Canvas drawFrame(Typesetter&) {
    Canvas c(128, 128);
    const Box box{8, 6, 120, 118};
    const Shape rim = roundedRect(box, 24);
    look::dropShadow(c, c.mask(rim), {0, 3}, 6, 0.45f);
    // One flat gold with a bevel rather than banded metal: the rim is
    // stretched along its length and bands would smear.
    c.fill(rim.grown(1), solid(hex(0x6a4200)));
    c.fill(rim, solid(hex(0xe6b23e)));
    c.bevel(rim, 5, {-0.4f, -1}, 0.6f, 0.45f);
    // The body starts 6 pixels inside the rim and its dark outline takes 1 of them, so 5 pixels of
    // gold stay visible, the same as the bevel width.
    const Shape body = rim.grown(-6);
    c.fill(body.grown(1), solid(hex(0x9a6a10)));
    c.fill(body, vertical(box, Gradient{{0, hex(0xffffff)}, {1, hex(0xf6f3ec)}}));
    return c;
}

Canvas drawPlaneButton(Typesetter&) {
    Canvas c(kButtonW, kButtonH);
    const Shape body = roundedRect(kButtonBox, kButtonRadius);
    look::dropShadow(c, c.mask(body), {0, 3}, 3, 0.3f);
    c.fill(body, vertical(kButtonBox, Gradient{{0, hex(0xffffff)}, {1, hex(0xdfe2e8)}}));
    // A faint dark edge keeps the white button distinct on a white background.
    c.fill(body.stroke(1), solid(hex(0x000000, 0.12f)));
    return c;
}

Canvas drawBorderButton(Typesetter&) {
    Canvas c(kButtonW, kButtonH);
    const Shape body = roundedRect(kButtonBox, kButtonRadius);
    look::dropShadow(c, c.mask(body), {0, 3}, 3, 0.3f);
    // The solid white has to be laid down first: the erase below works on what the canvas already
    // holds, and thins this fill everywhere but in the 7-pixel border.
    c.fill(body, solid(hex(0xffffff)));
    // The inside is see-through white, so once tinted it reads as a lighter
    // shade of the border colour.
    c.fill(body.grown(-7),
           vertical(kButtonBox, Gradient{{0, hex(0xffffff, 0.6f)}, {1, hex(0xffffff, 0.35f)}}),
           Blend::Erase);
    return c;
}

Canvas drawSilverButton(Typesetter&) {
    Canvas c(kButtonW, kButtonH);
    const Shape body = roundedRect(kButtonBox, kButtonRadius);
    look::dropShadow(c, c.mask(body), {0, 3}, 3, 0.4f);
    c.fill(body.grown(1.5f), solid(hex(0x4a5262)));
    // Between 0.45 and 0.5 the tone drops within 3 pixels (y 31 to 34 in the 60-pixel box), giving
    // the sharp horizon of polished metal; the lighter stops below act as reflected light.
    c.fill(body, vertical(kButtonBox, Gradient{{0, hex(0xfdfeff)},
                                               {0.45f, hex(0xd4d9e2)},
                                               {0.5f, hex(0xaab2bf)},
                                               {0.85f, hex(0xd8dde5)},
                                               {1, hex(0xf2f4f8)}}));
    c.bevel(body, 5, {-0.3f, -1}, 0.6f, 0.4f);
    c.fill(body.grown(-4).stroke(1), solid(hex(0xffffff, 0.6f)));
    return c;
}

Canvas drawClose(Typesetter&) {
    Canvas c(72, 72);
    // Centred one pixel above the middle: the disc covers y 5 to 65 and leaves a little more space
    // below for the shadow.
    const Vec2 o{36, 35};
    const Shape disc = circle(o, 30);
    look::dropShadow(c, c.mask(disc), {0, 2.5f}, 3, 0.5f);
    c.fill(disc, solid(hex(0xffffff)));
    c.fill(disc.grown(-4),
           radial({o.x - 6, o.y - 8}, 34, Gradient{{0, hex(0x4a5270)}, {1, hex(0x141828)}}));
    const float arm = 9;
    // Two crossed capsules joined into one shape. Their round ends reach about 16 pixels from the
    // centre (9 along both axes, plus 3.2), well inside the dark disc of radius 26.
    const Shape cross = unite(capsule({o.x - arm, o.y - arm}, {o.x + arm, o.y + arm}, 3.2f),
                              capsule({o.x - arm, o.y + arm}, {o.x + arm, o.y - arm}, 3.2f));
    c.fill(cross, solid(hex(0xffffff)));
    look::gloss(c, disc.grown(-4), 2, 0.5f, 0.35f);
    return c;
}

// Confetti: small tilted paper strips and dots in party colours.
void confetti(Canvas& c, Random& random, int count, const Box& area) {
    // The number of colours is repeated in the below(6) call in the loop; change both together.
    const Rgba colors[] = {hex(0xff3a5a), hex(0xffd21a), hex(0x2ad0ff),
                           hex(0x6aff5a), hex(0xff7ae0), hex(0xffffff)};
    for (int i = 0; i < count; ++i) {
        const Vec2 p{random.between(area.x0, area.x1), random.between(area.y0, area.y1)};
        const Rgba color = colors[random.below(6)];
        if (random.unit() < 0.35f) {
            c.fill(circle(p, random.between(2, 4)), solid(color));
        } else {
            const float w = random.between(3, 5);
            const float h = random.between(7, 12);
            // Each strip turns about its own centre, so tilting does not move it. Half a turn
            // covers every tilt, since a strip looks the same upside down.
            c.fill(roundedRect(Box::around(p, w / 2, h / 2), 1).rotated(random.between(0, kPi), p),
                   solid(color));
        }
    }
}

// Two round lobes joined to a downward triangle, with the joints softened by smoothUnite. For size
// 20, r is 6: the lobe centres lie 5.7 to each side and 1.8 above o, and the tip is 12.4 below it.
Shape heart(Vec2 o, float size) {
    const float r = size * 0.3f;
    return smoothUnite(
        unite(circle({o.x - r * 0.95f, o.y - r * 0.3f}, r),
              circle({o.x + r * 0.95f, o.y - r * 0.3f}, r)),
        polygon({{o.x - r * 1.85f, o.y}, {o.x + r * 1.85f, o.y}, {o.x, o.y + size * 0.62f}}),
        r * 0.5f);
}

// Fits the Japanese line into the box and the English one into a 22-pixel strip that starts 14
// below it. The caller has to leave 36 pixels, plus the outline, free under the box, and the box
// must be wider than 80 because the strip is inset by 40 on both sides.
void headline(Canvas& c, Typesetter& text, const char* japanese, const char* english,
              const Box& box, Rgba outline, const Gradient& face) {
    const Mask word = text.fit(japanese, box, c.width(), c.height(), {Font::Japanese, 0, 0, 1.05f});
    // Copies shifted down by 5 to 1 pixels merge into a solid side under the letters. The
    // unshifted outline drawn next covers the rest, so the word looks raised.
    for (int depth = 5; depth >= 1; --depth) {
        c.fill(word.grown(6).shifted({0, static_cast<float>(depth)}), solid(shade(outline, 0.6f)));
    }
    // White shows from 6 to 3 pixels outside the letters and the outline colour from 3 to 0, as
    // each narrower layer covers the one before.
    c.fill(word.grown(6), solid(hex(0xffffff)));
    c.fill(word.grown(3), solid(outline));
    c.fill(word, vertical(box, face));
    // Subtracting the word moved down by 2 leaves a thin strip along the upper edges of the
    // strokes, lit as a highlight.
    c.fill(word.minus(word.shifted({0, 2})), solid(hex(0xffffff, 0.7f)), Blend::Screen);
    const Box small{box.x0 + 40, box.y1 + 14, box.x1 - 40, box.y1 + 36};
    const Mask sub = text.fit(english, small, c.width(), c.height(), {Font::Sans, 0, 0, 1.2f});
    c.fill(sub.grown(3), solid(outline));
    c.fill(sub, solid(hex(0xffffff)));
}

Canvas drawCelebration(Typesetter& text) {
    constexpr int kW = 400;
    constexpr int kH = 240;
    Canvas c(kW, kH);
    const Box all{0, 0, kW, kH};
    const Shape card = roundedRect(all, 18);
    c.fill(card, radial({200, 120}, 230,
                        Gradient{{0, hex(0xfff2a0)},
                                 {0.35f, hex(0xffa020)},
                                 {0.8f, hex(0xe0300a)},
                                 {1, hex(0x9a0c06)}}));
    // The rays are drawn on a canvas of their own so that Atop can lay them only where the card
    // already has paint; drawn directly they would also fill the transparent corners.
    Canvas burst(kW, kH);
    look::rays(burst, {200, 120}, {260, 260}, 18, 0.09f, hex(0xffffff, 0.35f), 0.05f);
    c.draw(burst, Blend::Atop);
    // Confetti and sparkles share this one generator, passed by reference, so changing the
    // confetti count also moves the sparkles.
    Random random(0xce1eb);
    confetti(c, random, 70, all);
    for (int i = 0; i < 10; ++i) {
        look::sparkle(c, {random.between(20, 380), random.between(16, 224)}, random.between(6, 14),
                      hex(0xfff6c0));
    }
    headline(c, text, "おめでとう!", "CONGRATULATIONS", {40, 64, 360, 140}, hex(0xb0100a),
             Gradient{{0, hex(0xfffbe0)},
                      {0.45f, hex(0xffe04a)},
                      {0.55f, hex(0xffb400)},
                      {1, hex(0xffe888)}});
    // The border and its bevel come last, to cover confetti and sparkles that overlap the card's
    // edge.
    c.fill(card.stroke(6), solid(hex(0xffd860)));
    c.bevel(card, 4, {-1, -1}, 0.5f, 0.4f);
    return c;
}

Canvas drawThanks(Typesetter& text) {
    constexpr int kW = 400;
    constexpr int kH = 240;
    Canvas c(kW, kH);
    const Box all{0, 0, kW, kH};
    const Shape card = roundedRect(all, 18);
    c.fill(card,
           vertical(all, Gradient{{0, hex(0xffe4f2)}, {0.5f, hex(0xffc2e0)}, {1, hex(0xd8a8ff)}}));
    Random random(0x7ba2c);
    // Encloses both lines of the headline: the box given below ends at y 140 and the English strip
    // at 176, inside this limit of 185. Moving the headline means moving this box too.
    const Box words{40, 50, 360, 185};
    // The loop has no step of its own: only an accepted heart raises the count, so there are 16
    // whatever the number of rejected tries. Roughly half of the area lies outside the words,
    // which makes about 33 tries typical. Enlarging the words box towards the whole area would
    // make the loop run ever longer.
    for (int placed = 0; placed < 16;) {
        const Vec2 p{random.between(10, 390), random.between(10, 230)};
        const float size = random.between(14, 34);
        // Hearts float around the words, never across them.
        if (p.x > words.x0 && p.x < words.x1 && p.y > words.y0 && p.y < words.y1) {
            continue;
        }
        ++placed;
        const Shape h = heart(p, size).rotated(random.between(-0.4f, 0.4f), p);
        c.fill(h, radial({p.x - size * 0.2f, p.y - size * 0.25f}, size * 0.9f,
                         Gradient{{0, hex(0xffffff, 0.9f)},
                                  {0.4f, hex(0xff6aa8, 0.8f)},
                                  {1, hex(0xe0206a, 0.8f)}}));
    }
    for (int i = 0; i < 12; ++i) {
        look::sparkle(c, {random.between(20, 380), random.between(16, 224)}, random.between(5, 12),
                      hex(0xffffff));
    }
    // Follows the hearts and sparkles so that the words stay on top; the sparkles are scattered
    // without regard to the words box.
    headline(c, text, "ありがとう!", "THANK YOU", {44, 62, 356, 140}, hex(0xd0185a),
             Gradient{{0, hex(0xffffff)}, {0.6f, hex(0xffe6f0)}, {1, hex(0xffb8d8)}});
    c.fill(card.stroke(6), solid(hex(0xffffff)));
    c.bevel(card, 4, {-1, -1}, 0.4f, 0.3f);
    return c;
}

}  // namespace

// The four entries that share kButtonW and kButtonH or stand beside them must match their Canvas
// sizes, so resize a picture in both places.
std::vector<PictureJob> dialogPictures() {
    return {
        {"Images/Dialog/Frame", 128, 128, drawFrame},
        {"Images/Dialog/ButtonPlane", kButtonW, kButtonH, drawPlaneButton},
        {"Images/Dialog/ButtonBorder", kButtonW, kButtonH, drawBorderButton},
        {"Images/Dialog/ButtonSilver", kButtonW, kButtonH, drawSilverButton},
        {"Images/Dialog/Close", 72, 72, drawClose},
        {"Images/Dialog/DialogImg_0", 400, 240, drawCelebration},
        {"Images/Dialog/DialogImg_1", 400, 240, drawThanks},
    };
}

}  // namespace lumora::assetgen
