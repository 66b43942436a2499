// Menu icons: a coin bag, a trophy, a chart and a gear, glossy and outlined.
#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen {

namespace {

constexpr int kSize = 96;

// Called before an icon's parts are painted, because it floods the whole silhouette with ink. Pass
// the union of the parts: outlining them one by one would draw white rims across the joins.
void outline(Canvas& c, const Shape& silhouette) {
    const Mask m = c.mask(silhouette);
    look::dropShadow(c, m.grown(4), {0, 2.5f}, 3, 0.4f);
    look::stickerOutline(c, m, 3, 1.5f);
}

// Brings its own ink edge but no white rim, so a coin stands out against the bag or another coin.
// The details scale with r: at 13 the inner ring has a radius of about 8.8.
void coin(Canvas& c, Vec2 at, float r) {
    const Shape disc = circle(at, r);
    c.fill(disc.grown(1.5f), solid(look::kInk));
    c.fill(disc, vertical(disc.bounds(), look::gold()));
    c.fill(circle(at, r * 0.68f).stroke(1.6f), solid(hex(0x9a5a06, 0.8f)));
    c.fill(ellipse({at.x - r * 0.3f, at.y - r * 0.4f}, r * 0.35f, r * 0.2f),
           solid(hex(0xffffff, 0.7f)), Blend::Screen);
}

Canvas drawShop(Typesetter& text) {
    Canvas c(kSize, kSize);
    // The left side is traced downward and the right side back up, so the points run round the
    // sack in one direction. Reversing either curve would make the polygon cross itself.
    std::vector<Vec2> sack = bezier({38, 30}, {14, 44}, {10, 84}, {48, 86}, 20);
    for (const Vec2& p : bezier({48, 86}, {86, 84}, {82, 44}, {58, 30}, 20)) {
        sack.push_back(p);
    }
    const Shape bag = polygon(sack).grown(1);
    const Shape neck =
        polygon({{36, 30}, {60, 30}, {70, 12}, {58, 18}, {48, 10}, {38, 18}, {26, 12}}).grown(1.5f);
    const Shape tie = roundedRect({32, 26, 64, 33}, 3.5f);
    // The same centres and radii as the two coin() calls at the end. They must move together, or
    // the coins leave the outline.
    const Shape coins = unite(circle({70, 78}, 13), circle({80, 66}, 11));
    outline(c, unite({bag, neck, tie, coins}));
    // One paint for neck and bag, fixed to the canvas, so the shading carries on across the tie.
    const Paint cloth = radial(
        {40, 50}, 52, Gradient{{0, hex(0xffd890)}, {0.5f, hex(0xe09a40)}, {1, hex(0x8a4a10)}});
    c.fill(neck, cloth);
    // The bag's ink edge goes over the foot of the neck, and the tie then hides the join.
    c.fill(bag.grown(1.2f), solid(look::kInk));
    c.fill(bag, cloth);
    c.bevel(bag, 5, {-1, -1}, 0.35f, 0.35f);
    c.fill(tie.grown(1.2f), solid(look::kInk));
    c.fill(tie, vertical(tie.bounds(), Gradient{{0, hex(0xff5a4a)}, {1, hex(0xa0101a)}}));
    const Box mark{32, 46, 60, 74};
    const Mask yen = text.fit("¥", mark, kSize, kSize, {Font::Sans, 0, 0, 1.0f});
    // An empty mask means there was no sign to draw, so a coin takes its place at the centre of
    // the mark, 46, 60.
    if (yen.empty()) {
        coin(c, mark.centre(), 11);
    } else {
        c.fill(yen.grown(1.5f), solid(hex(0x6a3a08)));
        c.fill(yen, vertical(mark, look::gold()));
    }
    // The smaller coin goes first so the larger one overlaps it: the centres are about 15.6 apart,
    // less than the radii together.
    coin(c, {80, 66}, 11);
    coin(c, {70, 78}, 13);
    return c;
}

Canvas drawMission(Typesetter&) {
    Canvas c(kSize, kSize);
    // Traced along the top, down the right side and up the left. The curves stop at x 53 and 43,
    // which leaves a flat foot 10 wide over the stem.
    std::vector<Vec2> cup{{24, 14}, {72, 14}};
    for (const Vec2& p : bezier({72, 14}, {72, 42}, {64, 54}, {53, 58}, 16)) {
        cup.push_back(p);
    }
    for (const Vec2& p : bezier({43, 58}, {32, 54}, {24, 42}, {24, 14}, 16)) {
        cup.push_back(p);
    }
    const Shape bowl = polygon(cup).grown(1);
    const Shape handles = unite(polyline(arcPoints({24, 30}, 13, kPi * 1.05f, kPi * 1.95f, 16), 5),
                                polyline(arcPoints({72, 30}, 13, kPi * 0.05f, kPi * 0.95f, 16), 5));
    const Shape stem = polygon({{44, 56}, {52, 56}, {55, 72}, {41, 72}});
    const Shape base = unite(roundedRect({30, 72, 66, 80}, 2), roundedRect({24, 79, 72, 88}, 3));
    outline(c, unite({bowl, handles, stem, base}));
    // Runs across the canvas and not across each part, so the brightest band falls at about x 42
    // on the bowl and the stem alike.
    const Paint metal = linear({22, 0}, {74, 0},
                               Gradient{{0, hex(0x8a4e00)},
                                        {0.25f, hex(0xffd84a)},
                                        {0.38f, hex(0xfffbe0)},
                                        {0.5f, hex(0xffc820)},
                                        {0.85f, hex(0xc07e06)},
                                        {1, hex(0x7a4200)}});
    c.fill(handles, metal);
    c.fill(stem, metal);
    c.fill(base, vertical({0, 72, kSize, 88}, Gradient{{0, hex(0x7a3a10)}, {1, hex(0x3a1a06)}}));
    c.fill(roundedRect({36, 81, 60, 86}, 1.5f), vertical({0, 81, kSize, 86}, look::gold()));
    // Handles and stem are already down, so this ink edge separates the bowl from them.
    c.fill(bowl.grown(1.2f), solid(look::kInk));
    c.fill(bowl, metal);
    c.bevel(bowl, 4, {-1, -1}, 0.4f, 0.4f);
    c.fill(star({48, 32}, 11, 4.8f, 5),
           radial({46, 30}, 12, Gradient{{0, hex(0xffffff)}, {1, hex(0xfff0a0)}}));
    c.fill(star({48, 32}, 11, 4.8f, 5).stroke(1.2f), solid(hex(0x9a5a06)));
    c.fill(polyline({{32, 20}, {34, 40}}, 3), solid(hex(0xffffff, 0.7f)), Blend::Screen);
    return c;
}

Canvas drawHistory(Typesetter&) {
    Canvas c(kSize, kSize);
    const Box boardBox{12, 12, 84, 84};
    const Shape board = roundedRect(boardBox, 12);
    outline(c, board);
    c.fill(board,
           vertical(boardBox,
                    Gradient{{0, hex(0x5ac8ff)}, {0.5f, hex(0x1a7ae0)}, {1, hex(0x0a3a9a)}}));
    c.bevel(board, 4, {-1, -1}, 0.4f, 0.4f);
    const Box paperBox{20, 20, 76, 76};
    c.fill(roundedRect(paperBox, 6),
           vertical(paperBox, Gradient{{0, hex(0xffffff)}, {1, hex(0xdfe8f4)}}));
    // Paired by index with the colours below; the loop's 4 must match both.
    const float heights[] = {16, 26, 20, 38};
    const Rgba colors[] = {hex(0xff9a10), hex(0x22c848), hex(0xff3a3a), hex(0x2a8aff)};
    for (int i = 0; i < 4; ++i) {
        // Bars are 9 wide at a pitch of 12.5, which leaves gaps of 3.5, and the last ends at 71.5,
        // inside the paper's edge at 76. They rise from y 70, so the tallest has its top at 32.
        const float x = 25 + static_cast<float>(i) * 12.5f;
        const Box bar{x, 70 - heights[i], x + 9, 70};
        c.fill(roundedRect(bar, 2),
               vertical(bar, Gradient{{0, mix(colors[i], hex(0xffffff), 0.35f)}, {1, colors[i]}}));
    }
    const Shape trend = polyline({{26, 50}, {40, 42}, {52, 46}, {68, 28}}, 3.5f);
    const Shape head = polygon({{72, 22}, {72, 34}, {62, 26}});
    // Line and arrowhead are united before growing, so the white edge goes round both and does not
    // cut between them.
    c.fill(unite(trend, head).grown(1.5f), solid(hex(0xffffff)));
    c.fill(unite(trend, head), solid(hex(0xe0205a)));
    // Painted last and shaped by the board, so the sheen also crosses the paper and the chart like
    // a pane of glass.
    look::gloss(c, board, 2, 0.45f, 0.35f);
    return c;
}

Canvas drawSetting(Typesetter&) {
    Canvas c(kSize, kSize);
    const Vec2 o{48, 48};
    // The list starts with the disc that joins the teeth, and the union below merges them all.
    std::vector<Shape> teeth{circle(o, 28)};
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8;
        // Each tooth is made at the top, centred 32 from the middle against the disc's radius of
        // 28, then turned about the middle in steps of 45 degrees.
        teeth.push_back(roundedRect(Box::around({o.x, o.y - 32}, 7.5f, 9), 3).rotated(a, o));
    }
    // The hole is cut before outlining, so the sticker edge grows into it too. That takes 4.5 of
    // the radius of 11 and leaves 6.5 clear of it.
    const Shape gear = subtract(unite(teeth), circle(o, 11));
    outline(c, gear);
    c.fill(gear, linear({14, 14}, {82, 82},
                        Gradient{{0, hex(0xffffff)},
                                 {0.3f, hex(0xc8d0dc)},
                                 {0.5f, hex(0x7a8496)},
                                 {0.7f, hex(0xb8c0cc)},
                                 {1, hex(0x4a5262)}}));
    c.bevel(gear, 4, {-1, -1}, 0.55f, 0.45f);
    c.fill(ring(o, 20, 16), solid(hex(0x4a5262, 0.5f)));
    c.fill(circle(o, 11).stroke(2), solid(look::kInk));
    return c;
}

}  // namespace

// The functions fit the job's callable as they stand, so no lambda is needed. Each draws on a
// canvas of kSize, matching the size given here.
std::vector<PictureJob> menuPictures() {
    return {
        {"Images/Menu/Shop", kSize, kSize, drawShop},
        {"Images/Menu/Mission", kSize, kSize, drawMission},
        {"Images/Menu/History", kSize, kSize, drawHistory},
        {"Images/Menu/Setting", kSize, kSize, drawSetting},
    };
}

}  // namespace lumora::assetgen
