// The reel symbols: bright pieces with a dark outline and a thin white rim,
// so they read on the white reel strip and on a reel tinted black.
#include <vector>

#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen {

namespace {

// The size of every symbol's canvas and of its job in symbolPictures. The coordinates in the
// drawing functions are pixels on this 180 x 120 area and do not scale with it.
constexpr int kW = 180;
constexpr int kH = 120;

// Goes down before the symbol's own fills, which then cover the inside and leave the border
// showing. The silhouette should join all parts of the symbol, or borders would appear between
// them.
void outlineAndShadow(Canvas& c, const Mask& silhouette) {
    look::dropShadow(c, silhouette.grown(6), {0, 3}, 4, 0.35f);
    look::stickerOutline(c, silhouette, 4, 2.5f);
}

// Works from the outside in: shadow and outline, a gold edge, a thin dark red line, then the red
// face. Each fill is smaller than the one before, so what remains visible of a layer is the band
// between the two.
Canvas drawSeven(Typesetter&) {
    Canvas c(kW, kH);
    // A heavy seven with a flag at the left end of its bar, leaning forward.
    const std::vector<Vec2> outline{{0, 0},   {100, 0}, {100, 17}, {56, 100}, {24, 100},
                                    {66, 25}, {20, 25}, {20, 36},  {0, 36}};
    std::vector<Vec2> pts;
    for (const Vec2& p : outline) {
        // Maps the 100-unit design grid to y 17 to 103. The last term of x slants the figure about
        // y = 60: the top edge moves right by 43 * 0.12 = 5.16 and the bottom edge left by the
        // same amount.
        const float y = 17 + p.y * 0.86f;
        pts.push_back({45 + p.x * 0.86f + (60 - y) * 0.12f, y});
    }
    const Shape seven = polygon(pts).grown(2.5f);
    const Mask body = c.mask(seven);
    // The gold edge reaches 5 beyond the red face, so the outline has to start from the grown mask
    // or the gold would cover part of it.
    outlineAndShadow(c, body.grown(5));
    c.fill(seven.grown(5), vertical({0, 10, kW, 112}, look::gold()));
    c.bevel(seven.grown(5), 3, {-1, -1.4f}, 0.55f, 0.35f);
    c.fill(seven.grown(1.2f), solid(hex(0x5a0008)));
    c.fill(seven,
           vertical({0, 17, kW, 104},
                    Gradient{{0, hex(0xff7a66)}, {0.35f, hex(0xf0142c)}, {1, hex(0x8e0014)}}));
    c.bevel(seven, 6, {-1, -1.5f}, 0.5f, 0.45f);
    // A glint along the top bar.
    c.fill(
        intersect(seven.grown(-3), roundedRect({44, 18, 140, 27}, 4)),
        vertical({0, 18, kW, 27}, Gradient{{0, hex(0xffffff, 0.75f)}, {1, hex(0xffffff, 0.05f)}}),
        Blend::Screen);
    look::sparkle(c, {138, 20}, 11, hex(0xfff2b0));
    return c;
}

// Draws the plate and its silver frame first, then either the word or three plain bars. An empty
// mask from the typesetter picks the bars, so the symbol does not depend on a font being there.
Canvas drawBar(Typesetter& text) {
    Canvas c(kW, kH);
    const Shape plate = roundedRect({18, 27, 162, 93}, 11);
    outlineAndShadow(c, c.mask(plate.grown(-2)));
    c.fill(plate,
           vertical({0, 27, kW, 93},
                    Gradient{{0, hex(0x3a3d46)}, {0.5f, hex(0x121318)}, {1, hex(0x000000)}}));
    c.fill(roundedRect({23, 32, 157, 88}, 8).stroke(3.2f),
           vertical({0, 30, kW, 90}, look::silver()));
    const Box letters{32, 40, 148, 80};
    const Mask word = text.fit("BAR", letters, kW, kH, {Font::Sans, 0, 0, 1.15f});
    if (word.empty()) {
        // Without a font the classic bars stand in for the word.
        for (int i = 0; i < 3; ++i) {
            // Bars 9 tall at a step of 13 start at 42, 55 and 68 and end at 77, inside the 40 to
            // 80 the word would have filled.
            const float y = 42 + static_cast<float>(i) * 13;
            c.fill(roundedRect({36, y, 144, y + 9}, 3),
                   vertical({0, y, kW, y + 9}, look::silver()));
        }
        return c;
    }
    c.fill(word.grown(2), solid(hex(0x000000)));
    // The stops at 0.55 and 0.6 are only 2 pixels apart in this box of height 40, at y 62 and 64.
    // That sudden change from light to grey gives the letters their metallic look.
    c.fill(word, vertical(letters, Gradient{{0, hex(0xffffff)},
                                            {0.55f, hex(0xe4e7ee)},
                                            {0.6f, hex(0xb3b9c6)},
                                            {1, hex(0xf4f6fa)}}));
    // Taking away the word moved down by 1.5 leaves just the upper edges of the strokes, which get
    // a bright line.
    c.fill(word.minus(word.shifted({0, 1.5f})), solid(hex(0xffffff, 0.9f)));
    // Comes after the letters so that the sheen lies over word and plate alike. It fades to
    // nothing at y = 58, just above the middle.
    c.fill(plate.grown(-6),
           vertical({0, 30, kW, 58}, Gradient{{0, hex(0xffffff, 0.18f)}, {1, hex(0xffffff, 0)}}),
           Blend::Screen);
    return c;
}

// Both stems and the leaf meet at one joint, so moving that point moves their shared end. The
// fruits are painted last and cover the lower ends of the stems.
Canvas drawCherry(Typesetter&) {
    Canvas c(kW, kH);
    const Vec2 joint{108, 20};
    const Shape back = circle({66, 80}, 23);
    const Shape front = circle({114, 85}, 23);
    const Shape stemA = polyline(bezier({68, 58}, {70, 42}, {88, 26}, joint, 20), 5);
    const Shape stemB = polyline(bezier({112, 63}, {116, 46}, {112, 32}, joint, 20), 5);
    const std::vector<Vec2> leafTop = bezier(joint, {118, 4}, {142, 4}, {156, 12}, 16);
    std::vector<Vec2> leafPts = leafTop;
    // The second curve runs back from the tip to the joint, which closes the leaf. Its points must
    // follow those of the upper edge in this direction, or the polygon would cross itself.
    for (const Vec2& p : bezier({156, 12}, {144, 28}, {122, 30}, joint, 16)) {
        leafPts.push_back(p);
    }
    const Shape leaf = polygon(leafPts);
    const Shape all = unite({back, front, stemA, stemB, leaf});
    outlineAndShadow(c, c.mask(all));

    const Paint stemPaint =
        linear({0, 20}, {0, 64}, Gradient{{0, hex(0x6fd63a)}, {1, hex(0x2f8a1c)}});
    c.fill(stemA, stemPaint);
    c.fill(stemB, stemPaint);
    c.fill(leaf, linear({108, 24}, {150, 4},
                        Gradient{{0, hex(0x1f7a17)}, {0.5f, hex(0x4fc23a)}, {1, hex(0x9af06a)}}));
    c.fill(polyline(bezier(joint, {124, 14}, {138, 12}, {150, 12}, 12), 1.6f),
           solid(hex(0x16520f, 0.8f)));
    c.bevel(leaf, 4, {-1, -1}, 0.35f, 0.3f);

    // The front cherry must come second. The two circles lie about 2.3 apart, so its dark rim of
    // 3.5 laps about 1.2 over the back one and sets it in front.
    for (const Shape* cherry : {&back, &front}) {
        const Box b = cherry->bounds();
        // Placed from the bounds, so both fruits are lit alike. For the back cherry, 46 wide from
        // (43, 57), this is about (59.6, 72.6); the gradient's radius of 34.5 then just passes the
        // far edge, about 32.8 away, where the red is darkest.
        const Vec2 hi{b.x0 + b.width() * 0.36f, b.y0 + b.height() * 0.34f};
        c.fill(cherry->grown(3.5f), solid(look::kInk));
        c.fill(*cherry, radial(hi, b.width() * 0.75f,
                               Gradient{{0, hex(0xff9a9a)},
                                        {0.25f, hex(0xf01a30)},
                                        {0.75f, hex(0xa8001a)},
                                        {1, hex(0x60000c)}}));
        c.fill(ellipse({hi.x - 2, hi.y - 3}, 7, 5),
               radial({hi.x - 2, hi.y - 3}, 7,
                      Gradient{{0, hex(0xffffff, 0.95f)}, {1, hex(0xffffff, 0)}}),
               Blend::Screen);
        // The overlap of a ring near the edge and a circle at the lower right is a crescent, which
        // reads as light reflected from below.
        c.fill(intersect(ring(b.centre(), 20, 16), circle({b.x1 - 6, b.y1 - 6}, 14)),
               solid(hex(0xff8080, 0.45f)), Blend::Screen);
    }
    return c;
}

// Half the contour is drawn as a curve and mirrored, so the bell stays symmetric about cx when the
// curve is changed.
Canvas drawBell(Typesetter&) {
    Canvas c(kW, kH);
    const float cx = 90;
    std::vector<Vec2> right = bezier({cx, 20}, {cx + 30, 20}, {cx + 26, 64}, {cx + 50, 90}, 24);
    std::vector<Vec2> pts = right;
    // The mirrored half is walked backwards, from the bottom up to the crown, so the outline forms
    // one loop. The end at x = 140 mirrors to 180 - 140 = 40.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        pts.push_back({2 * cx - it->x, it->y});
    }
    const Shape body = polygon(pts).grown(1);
    const Shape lip = roundedRect({cx - 56, 84, cx + 56, 100}, 8);
    const Shape knob = ring({cx, 16}, 8, 3.5f);
    const Shape clapper = circle({cx, 104}, 9);
    const Shape all = unite({body, lip, knob, clapper});
    outlineAndShadow(c, c.mask(all));

    // Runs across the bell instead of down it, with a narrow white peak at 0.38, about x = 77.
    // This makes the flat shape look round.
    const Paint metal = linear({cx - 56, 0}, {cx + 56, 0},
                               Gradient{{0, hex(0x8a4e00)},
                                        {0.18f, hex(0xe8a80e)},
                                        {0.32f, hex(0xfff0a0)},
                                        {0.38f, hex(0xffffff)},
                                        {0.46f, hex(0xffd84a)},
                                        {0.8f, hex(0xd08a06)},
                                        {1, hex(0x7a4200)}});
    // The order hides the joins: the body covers the foot of the knob, and the lip covers both the
    // body's lower edge and the top of the clapper, which shows only from about y = 100 down.
    c.fill(knob, vertical({0, 8, kW, 24}, look::gold()));
    c.fill(clapper,
           radial({cx - 3, 100}, 11,
                  Gradient{{0, hex(0xfff3b0)}, {0.6f, hex(0xd49a12)}, {1, hex(0x6a3a00)}}));
    c.fill(body, metal);
    c.bevel(body, 5, {-1, -1}, 0.45f, 0.4f);
    c.fill(lip.grown(1.5f), solid(look::kInk));
    c.fill(lip, vertical({0, 84, kW, 100}, look::gold()));
    c.bevel(lip, 3, {-1, -1.5f}, 0.5f, 0.4f);
    c.fill(polyline(bezier({cx - 12, 30}, {cx - 20, 44}, {cx - 26, 64}, {cx - 34, 80}, 16), 5),
           solid(hex(0xffffff, 0.7f)), Blend::Screen);
    c.fill(polyline({{cx - 42, 76}, {cx + 42, 76}}, 2), solid(hex(0x8a4e00, 0.55f)));
    look::sparkle(c, {cx + 20, 40}, 12, hex(0xfff6c0));
    return c;
}

// The grapes are kept as separate shapes for painting, while a copy of the list is joined with
// leaf and stem for the common outline.
Canvas drawGrapes(Typesetter&) {
    Canvas c(kW, kH);
    const float r = 12.2f;
    std::vector<Shape> grapes;
    const int perRow[] = {4, 3, 2, 1};
    for (int row = 0; row < 4; ++row) {
        const int n = perRow[row];
        for (int i = 0; i < n; ++i) {
            // Centres each row on x = 90. Four grapes start at 51.75 and three at 64.5, half a
            // step further in, so a row nests in the gaps of the one above.
            const float x = 90 + (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 25.5f;
            grapes.push_back(circle({x, 40 + static_cast<float>(row) * 19.5f}, r));
        }
    }
    std::vector<Vec2> leafPts;
    // A three-lobed vine leaf sitting on the top of the bunch.
    const Vec2 base{96, 30};
    for (const Vec2& p : bezier(base, {98, 18}, {104, 4}, {120, 6}, 10)) leafPts.push_back(p);
    for (const Vec2& p : bezier({120, 6}, {128, 0}, {140, 4}, {140, 12}, 8)) leafPts.push_back(p);
    for (const Vec2& p : bezier({140, 12}, {152, 12}, {156, 22}, {148, 28}, 8))
        leafPts.push_back(p);
    for (const Vec2& p : bezier({148, 28}, {136, 36}, {116, 34}, base, 10)) leafPts.push_back(p);
    // Moves the finished leaf down by 5. The veins and the gradient below use the moved position,
    // so the vein starts at (96, 35) rather than at base.
    const Shape leaf = polygon(leafPts).translated({0, 5});
    const Shape stem = polyline(bezier({90, 32}, {88, 22}, {80, 15}, {72, 13}, 12), 5);
    std::vector<Shape> parts = grapes;
    parts.push_back(leaf);
    parts.push_back(stem);
    outlineAndShadow(c, c.mask(unite(parts)));

    c.fill(stem, linear({72, 13}, {90, 32}, Gradient{{0, hex(0x9a6a2a)}, {1, hex(0x5a3a10)}}));
    // Painted from the top row down. Neighbouring rows are about 23.3 apart and a grape is 24.4
    // across, so the dark rim of a lower grape cuts slightly into those above and parts them.
    for (const Shape& g : grapes) {
        const Vec2 ctr = g.bounds().centre();
        const Vec2 hi{ctr.x - 4, ctr.y - 5};
        c.fill(g.grown(2.2f), solid(hex(0x1c0630)));
        c.fill(g, radial(hi, r * 1.6f,
                         Gradient{{0, hex(0xe2b8ff)},
                                  {0.3f, hex(0x9a46e6)},
                                  {0.75f, hex(0x5a1aa6)},
                                  {1, hex(0x2c0858)}}));
        c.fill(ellipse({hi.x, hi.y}, 3.6f, 2.8f), solid(hex(0xffffff, 0.9f)), Blend::Screen);
    }
    c.fill(leaf, linear({100, 35}, {148, 7},
                        Gradient{{0, hex(0x1e7a1a)}, {0.5f, hex(0x48bb34)}, {1, hex(0x9aee68)}}));
    c.bevel(leaf, 4, {-1, -1}, 0.35f, 0.3f);
    const Paint vein = solid(hex(0x12500e, 0.75f));
    c.fill(polyline(bezier({96, 35}, {110, 27}, {124, 21}, {138, 19}, 10), 1.6f), vein);
    c.fill(polyline({{112, 27}, {122, 13}}, 1.3f), vein);
    c.fill(polyline({{118, 29}, {146, 29}}, 1.3f), vein);
    return c;
}

// Builds the silhouette from all the large parts first, then paints from back to front: collar,
// hair, head, hat, pompom and the features of the face. Both the hair and the face use a side of
// -1 or 1 to mirror their positions about the centre line.
Canvas drawPierrot(Typesetter&) {
    Canvas c(kW, kH);
    const Vec2 face{90, 62};
    const Shape head = circle(face, 31);
    std::vector<Shape> hair;
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2 off : {Vec2{34, -8}, Vec2{40, 6}, Vec2{34, 20}}) {
            hair.push_back(circle({face.x + side * off.x, face.y + off.y}, 11));
        }
    }
    const Shape hairAll = unite(hair);
    const Shape hat = polygon({{66, 40}, {114, 40}, {100, 16}, {93, 13}}).grown(1.5f);
    const Shape pompom = circle({95, 13}, 6.5f);
    std::vector<Shape> ruff;
    for (int i = 0; i < 7; ++i) {
        // Spreads seven scallops evenly over 2.1 radians, 0.35 apart, with number 3 in the middle.
        // On a radius of 40 the centres are about 14 apart and the scallops 19 wide, so neighbours
        // overlap and the collar has no gaps.
        const float a = -1.05f + 2.1f * static_cast<float>(i) / 6.0f;
        ruff.push_back(circle(polar({face.x, 60}, 40, kPi + a), 9.5f));
    }
    const Shape collar = unite(ruff);
    const Shape all = unite({head, hairAll, hat, pompom, collar});
    outlineAndShadow(c, c.mask(all));

    // Outer scallops first, so the middle of the collar sits in front.
    for (const std::size_t i : {0u, 6u, 1u, 5u, 2u, 4u, 3u}) {
        const Vec2 ctr = ruff[i].bounds().centre();
        // Taken from the position in the collar, not from the painting order, so white and cream
        // alternate from one end to the other.
        const Rgba tone = i % 2 == 0 ? hex(0xffffff) : hex(0xffe7a0);
        c.fill(ruff[i].grown(1.2f), solid(hex(0x3848a0)));
        c.fill(ruff[i], radial({ctr.x, ctr.y - 3}, 12,
                               Gradient{{0, tone}, {0.7f, tone}, {1, shade(tone, 0.75f)}}));
    }
    // One gradient spans all six tufts, so the colour darkens away from the face rather than
    // within each tuft.
    c.fill(hairAll,
           radial({90, 60}, 56,
                  Gradient{{0.4f, hex(0xffa040)}, {0.8f, hex(0xff4a12)}, {1, hex(0xb02000)}}));
    c.bevel(hairAll, 4, {-1, -1}, 0.4f, 0.3f);
    c.fill(head.grown(2), solid(look::kInk));
    c.fill(head, radial({84, 54}, 38,
                        Gradient{{0, hex(0xffffff)}, {0.7f, hex(0xfff0e2)}, {1, hex(0xf0c8b0)}}));
    c.fill(hat.grown(2), solid(look::kInk));
    // Two stops at the same place switch colour with no blend between them. The hat's 48 pixels
    // are thus split into five stripes of 9.6, blue at both ends.
    c.fill(hat, linear({66, 40}, {114, 40},
                       Gradient{{0, hex(0x1448c8)},
                                {0.2f, hex(0x1448c8)},
                                {0.2f, hex(0xffd21a)},
                                {0.4f, hex(0xffd21a)},
                                {0.4f, hex(0x1448c8)},
                                {0.6f, hex(0x1448c8)},
                                {0.6f, hex(0xffd21a)},
                                {0.8f, hex(0xffd21a)},
                                {0.8f, hex(0x1448c8)},
                                {1, hex(0x1448c8)}}));
    c.bevel(hat, 5, {-1, -0.5f}, 0.45f, 0.45f);
    c.fill(pompom.grown(1.5f), solid(look::kInk));
    c.fill(pompom, radial({93, 11}, 9,
                          Gradient{{0, hex(0xffffff)}, {0.5f, hex(0xff5a8a)}, {1, hex(0xc01850)}}));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{face.x + side * 12, face.y - 4};
        c.fill(
            polygon(
                {{eye.x, eye.y - 14}, {eye.x + 6, eye.y}, {eye.x, eye.y + 14}, {eye.x - 6, eye.y}}),
            solid(hex(0x2f7dff, 0.9f)));
        c.fill(ellipse(eye, 4, 5.5f), solid(look::kInk));
        // The glint is offset to the left in both eyes and not mirrored, as one light would place
        // it.
        c.fill(circle({eye.x - 1.2f, eye.y - 2}, 1.4f), solid(look::kWhite));
        c.fill(circle({face.x + side * 20, face.y + 9}, 6),
               radial({face.x + side * 20, face.y + 9}, 6,
                      Gradient{{0, hex(0xff6a8a, 0.6f)}, {1, hex(0xff6a8a, 0)}}));
    }
    // Cutting the ellipse at its middle keeps the lower half, a smile with a straight upper edge.
    // The tongue is intersected with the same shape so that it cannot spill over the lips.
    const Shape mouth = intersect(ellipse({90, 74}, 15, 12), halfPlaneBelow(74));
    c.fill(mouth.grown(1.5f), solid(look::kInk));
    c.fill(mouth, vertical({0, 74, kW, 86}, Gradient{{0, hex(0xff2a3a)}, {1, hex(0xa0001a)}}));
    c.fill(intersect(mouth, ellipse({90, 86}, 8, 5)), solid(hex(0xff8a9a)));
    // Comes after the mouth because the nose's dark rim reaches y = 74.5 and laps over the mouth's
    // upper edge at 74.
    const Shape nose = circle({90, 66}, 7);
    c.fill(nose.grown(1.5f), solid(look::kInk));
    c.fill(nose, radial({87, 63}, 9,
                        Gradient{{0, hex(0xffb0b0)}, {0.35f, hex(0xff1a2a)}, {1, hex(0x90000e)}}));
    c.fill(circle({87.5f, 63.5f}, 2), solid(withAlpha(look::kWhite, 0.9f)));
    return c;
}

// A curved arrow closing on itself: the replay sign when no font is at hand.
void drawReplayArrow(Canvas& c, Vec2 centre) {
    const Shape arc = polyline(arcPoints(centre, 18, 0.9f, 2 * kPi - 0.2f, 40), 6);
    const Vec2 tip = polar(centre, 18, 0.9f);
    const Shape head =
        polygon({polar(centre, 28, 0.9f), polar(centre, 8, 0.9f), polar(tip, 10, 0.9f + kPi / 2)});
    // The border is grown from the joined shape, so no dark line runs between the arc and its
    // head.
    c.fill(unite(arc, head).grown(2), solid(hex(0x062060)));
    c.fill(unite(arc, head), solid(look::kWhite));
}

// Like the bar symbol, it falls back to a drawing when the word comes back empty. Here both
// branches go on to the gloss, which therefore covers the sign as well as the plate.
Canvas drawReplay(Typesetter& text) {
    Canvas c(kW, kH);
    const Shape plate = roundedRect({14, 30, 166, 90}, 14);
    outlineAndShadow(c, c.mask(plate));
    // The change between 0.45 and 0.55 falls within 6 pixels around y = 60, which splits the plate
    // into a light upper and a dark lower half.
    c.fill(plate, vertical({0, 30, kW, 90}, Gradient{{0, hex(0x8fd4ff)},
                                                     {0.45f, hex(0x2a86f0)},
                                                     {0.55f, hex(0x1466d8)},
                                                     {1, hex(0x0a2e90)}}));
    c.fill(roundedRect({18, 34, 162, 86}, 11).stroke(2.4f), solid(hex(0xffffff, 0.85f)));
    c.bevel(plate, 4, {-1, -1.5f}, 0.4f, 0.4f);
    const Box letters{26, 42, 154, 78};
    const Mask word = text.fit("REPLAY", letters, kW, kH, {Font::Sans, 0, 0.18f, 1.0f});
    if (word.empty()) {
        drawReplayArrow(c, {90, 60});
    } else {
        c.fill(word.grown(3), solid(hex(0x041a5a)));
        c.fill(word,
               vertical(letters,
                        Gradient{{0, hex(0xffffff)}, {0.6f, hex(0xf0f6ff)}, {1, hex(0xbfd8ff)}}));
    }
    look::gloss(c, plate, 3, 0.5f, 0.45f);
    return c;
}

}  // namespace

// Pairs each output name with the function that draws it; nothing is painted until a job is run.
// Functions that need no lettering still take a Typesetter, so all seven fit the same job type.
std::vector<PictureJob> symbolPictures() {
    return {
        {"Images/Koyaku/Rep", kW, kH, drawReplay},      {"Images/Koyaku/Budo", kW, kH, drawGrapes},
        {"Images/Koyaku/Pierrot", kW, kH, drawPierrot}, {"Images/Koyaku/Bell", kW, kH, drawBell},
        {"Images/Koyaku/Cherry", kW, kH, drawCherry},   {"Images/Koyaku/Bar", kW, kH, drawBar},
        {"Images/Koyaku/Seven", kW, kH, drawSeven},
    };
}

}  // namespace lumora::assetgen
