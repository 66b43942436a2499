// House advertisements for Pellwick's other games, SORVANE (a gem puzzle)
// and MERIDOX (a space racer). Each carries a small "AD" badge.
#include "pictures/Catalog.h"
#include "pictures/Look.h"
#include "render/Random.h"

namespace lumora::assetgen {

namespace {

// The badge is 34 by 20 with at as its upper left corner: at x 500 on a banner it ends at 534,
// inside the 540 wide canvas. The drawings call it last, so nothing covers it.
void adBadge(Canvas& c, Typesetter& text, Vec2 at) {
    const Box box = Box::sized(at.x, at.y, 34, 20);
    c.fill(roundedRect(box, 5).grown(1), solid(hex(0x000000, 0.5f)));
    c.fill(roundedRect(box, 5), vertical(box, Gradient{{0, hex(0xfff070)}, {1, hex(0xffc400)}}));
    c.fill(text.fit("AD", box.expanded(-4.5f), c.width(), c.height(), {Font::Sans, 0, 0, 1.1f}),
           solid(hex(0x1a1400)));
}

// A cut gem seen from above: crown facets around a flat table.
void gem(Canvas& c, Vec2 o, float r, Rgba color) {
    std::vector<Vec2> rim;
    std::vector<Vec2> table;
    // Both hexagons use the same six angles, 30 degrees and then steps of 60, so corner i of the
    // table lies on the line from the centre to corner i of the rim. The facets below rely on that
    // pairing.
    for (int i = 0; i < 6; ++i) {
        const float a = kPi / 6 + 2 * kPi * static_cast<float>(i) / 6;
        rim.push_back(polar(o, r, a));
        table.push_back(polar(o, r * 0.55f, a));
    }
    const Shape body = polygon(rim);
    // The outline is a darker, larger copy laid underneath; the body then leaves a rim of 2 pixels
    // showing.
    c.fill(body.grown(2), solid(shade(color, 0.3f)));
    c.fill(body, radial({o.x - r * 0.3f, o.y - r * 0.3f}, r * 1.5f,
                        Gradient{{0, mix(color, hex(0xffffff), 0.6f)},
                                 {0.5f, color},
                                 {1, shade(color, 0.45f)}}));
    // Facet i spans corners i and i + 1 of both hexagons. The remainder closes the ring, so facet
    // 5 joins corner 5 to corner 0. Light and dark alternate, which works out because six is even.
    for (int i = 0; i < 6; ++i) {
        const Shape facet = polygon(
            {rim[static_cast<std::size_t>(i)], rim[static_cast<std::size_t>((i + 1) % 6)],
             table[static_cast<std::size_t>((i + 1) % 6)], table[static_cast<std::size_t>(i)]});
        c.fill(facet, solid(i % 2 == 0 ? hex(0xffffff, 0.22f) : hex(0x000000, 0.18f)), Blend::Atop);
    }
    c.fill(polygon(table), solid(mix(color, hex(0xffffff), 0.45f)));
    c.fill(polygon(table).stroke(1), solid(hex(0xffffff, 0.5f)));
    look::sparkle(c, {o.x - r * 0.3f, o.y - r * 0.35f}, r * 0.45f, hex(0xffffff));
}

// The rocket is drawn nose up in units of a hundredth of size, with o as the origin and y growing
// downwards. At size 170 a unit is 1.7 pixels, so the nose is about 78 above o and the flame's
// point 153 below it, before the outlines are added. The parts go from back to front: flame, fins,
// hull, window.
void rocket(Canvas& c, Vec2 o, float size) {
    const float k = size / 100;
    auto at = [o, k](float x, float y) { return Vec2{o.x + x * k, o.y + y * k}; };
    const Shape flame = polygon({at(-12, 36), at(12, 36), at(0, 90)}).grown(6 * k);
    c.glow(c.mask(flame), 14 * k, hex(0xff8a20), 1.4f);
    c.fill(flame,
           linear(at(0, 36), at(0, 90),
                  Gradient{{0, hex(0xffffff)}, {0.3f, hex(0xffe040)}, {1, hex(0xff4010, 0)}}));
    // Joining the two mirrored fins lets one outline and one gradient cover both, dark at the tips
    // and bright in the middle.
    const Shape fins = unite(polygon({at(-16, 10), at(-36, 44), at(-14, 36)}),
                             polygon({at(16, 10), at(36, 44), at(14, 36)}));
    c.fill(fins.grown(2 * k), solid(hex(0x1a0a2a)));
    c.fill(fins, linear(at(-36, 0), at(36, 0),
                        Gradient{{0, hex(0xa00a3a)}, {0.5f, hex(0xff3a6a)}, {1, hex(0xa00a3a)}}));
    // An ellipse with a block for the tail, joined so that the outline does not run between them.
    // The box takes its edges from scaled points and reaches from (-14, 20) to (14, 40) in rocket
    // units.
    const Shape hull =
        unite(ellipse(at(0, 0), 18 * k, 46 * k),
              roundedRect({at(-14, 20).x, at(0, 20).y, at(14, 20).x, at(0, 40).y}, 4 * k));
    c.fill(hull.grown(2 * k), solid(hex(0x1a0a2a)));
    c.fill(hull, linear(at(-18, 0), at(18, 0),
                        Gradient{{0, hex(0x8a94a8)},
                                 {0.35f, hex(0xffffff)},
                                 {0.7f, hex(0xc8d0dc)},
                                 {1, hex(0x5a6478)}}));
    c.fill(circle(at(0, -10), 9 * k).grown(2 * k), solid(hex(0x1a0a2a)));
    c.fill(circle(at(0, -10), 9 * k),
           radial(at(-3, -13), 12 * k,
                  Gradient{{0, hex(0xc8f4ff)}, {0.6f, hex(0x2a9aff)}, {1, hex(0x0a3a8a)}}));
}

void planet(Canvas& c, Vec2 o, float r) {
    // The ring passes behind the planet above its centre and in front below it.
    const Shape ringShape = ellipse(o, r * 1.8f, r * 0.45f).stroke(r * 0.14f);
    c.fill(ringShape, solid(hex(0xffc08a, 0.55f)));
    c.fill(circle(o, r),
           radial({o.x - r * 0.4f, o.y - r * 0.4f}, r * 1.6f,
                  Gradient{{0, hex(0xffd8a0)}, {0.45f, hex(0xe06a3a)}, {1, hex(0x3a0a2a)}}));
    // The whole ring was painted first and the ball hid its middle; painting the lower half again,
    // brighter, brings that part to the front. The ring's ellipse reaches 1.8 r to each side, so r
    // = 16 at x 340 spans about 311 to 369, clear of the button at 390.
    c.fill(intersect(ringShape, halfPlaneBelow(o.y)), solid(hex(0xffe0b0, 0.9f)));
}

void starfield(Canvas& c, Random& random, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p{random.between(0, static_cast<float>(c.width())),
                     random.between(0, static_cast<float>(c.height()))};
        c.fill(circle(p, random.between(0.5f, 1.6f)),
               solid(hex(0xffffff, random.between(0.3f, 0.9f))));
    }
}

// Three layers from back to front: a shadow 3 pixels lower, a solid edge and the coloured face.
// The text is fitted to the box before it is grown, so the edge and shadow reach a few pixels
// outside. The face gradient runs over the box, not over the letters.
void title(Canvas& c, Typesetter& text, const char* word, const Box& box, const Gradient& face,
           Rgba edge) {
    const Mask m = text.fit(word, box, c.width(), c.height(), {Font::Sans, 0, 0.1f, 1.1f});
    c.fill(m.grown(4).shifted({0, 3}), solid(hex(0x000000, 0.45f)));
    c.fill(m.grown(3), solid(edge));
    c.fill(m, vertical(box, face));
}

void pillButton(Canvas& c, Typesetter& text, const Box& box, const char* label, Rgba color) {
    // A corner radius of half the height makes the ends semicircles.
    const Shape pill = roundedRect(box, box.height() / 2);
    c.shadow(c.mask(pill), {0, 3}, 4, hex(0x000000, 0.4f));
    c.fill(pill.grown(2), solid(hex(0xffffff)));
    c.fill(pill, vertical(box, Gradient{{0, mix(color, hex(0xffffff), 0.4f)},
                                        {0.5f, color},
                                        {1, shade(color, 0.6f)}}));
    look::gloss(c, pill, 2, 0.5f, 0.45f);
    // The label is inset by 26% of the height on each side. A button 134 by 40 loses 10.4 at each
    // edge and leaves about 113 by 19 for the text.
    const Mask m = text.fit(label, box.expanded(-box.height() * 0.26f), c.width(), c.height(),
                            {Font::Japanese, 0, 0, 1.0f});
    c.fill(m.grown(2), solid(shade(color, 0.4f)));
    c.fill(m, solid(hex(0xffffff)));
}

// Each game's sky serves both its banner and its full page, so a change here alters two pictures.
const Gradient kSorvaneSky{{0, hex(0x0a5a8a)}, {0.5f, hex(0x0a8aa8)}, {1, hex(0x06304a)}};
const Gradient kMeridoxSky{{0, hex(0x1a0640)}, {0.6f, hex(0x4a0a6a)}, {1, hex(0x8a1a6a)}};

Canvas drawBannerTop(Typesetter& text) {
    Canvas c(540, 84);
    c.fillAll(vertical({0, 0, 540, 84}, kSorvaneSky));
    // Six faint slanted bands, 30 wide and 90 apart, each leaning 50 pixels to the left on its way
    // down. The last starts at x 530 and runs off the right edge.
    for (int i = 0; i < 6; ++i) {
        const float x = 80 + static_cast<float>(i) * 90;
        c.fill(polygon({{x, 0}, {x + 30, 0}, {x - 20, 84}, {x - 50, 84}}),
               solid(hex(0xffffff, 0.05f)), Blend::Screen);
    }
    const Box icon{14, 10, 78, 74};
    c.fill(roundedRect(icon, 14).grown(2), solid(hex(0xffffff)));
    c.fill(roundedRect(icon, 14), vertical(icon, Gradient{{0, hex(0x3a1a6a)}, {1, hex(0x120630)}}));
    gem(c, {46, 44}, 22, hex(0x2ad0ff));
    title(c, text, "SORVANE", {92, 12, 300, 48}, Gradient{{0, hex(0xffffff)}, {1, hex(0xbff4ff)}},
          hex(0x04304a));
    const Mask tag = text.fit("宝石パズルで冒険しよう!", {94, 54, 300, 74}, 540, 84,
                              {Font::Japanese, 0, 0, 1.0f});
    c.fill(tag, solid(hex(0xe0fbff)));
    gem(c, {330, 42}, 13, hex(0xff4a8a));
    gem(c, {358, 30}, 10, hex(0x6aff4a));
    pillButton(c, text, {390, 22, 524, 62}, "今すぐプレイ", hex(0x20b84a));
    // The badge ends at y 22, where the button begins, so it overlaps the button's white outline
    // and has to be drawn after it.
    adBadge(c, text, {500, 2});
    return c;
}

Canvas drawBannerBottom(Typesetter& text) {
    Canvas c(540, 84);
    c.fillAll(vertical({0, 0, 540, 84}, kMeridoxSky));
    // A fixed seed repeats the same sky on each run; another seed changes the picture.
    Random random(0xba77);
    starfield(c, random, 60);
    const Box icon{14, 10, 78, 74};
    c.fill(roundedRect(icon, 14).grown(2), solid(hex(0xffffff)));
    c.fill(roundedRect(icon, 14), vertical(icon, Gradient{{0, hex(0x0a1a4a)}, {1, hex(0x02040e)}}));
    rocket(c, {46, 36}, 44);
    title(c, text, "MERIDOX", {92, 12, 300, 48}, look::chrome(), hex(0x1a0630));
    const Mask tag = text.fit("銀河最速のレースに挑め!", {94, 54, 300, 74}, 540, 84,
                              {Font::Japanese, 0, 0, 1.0f});
    c.fill(tag, solid(hex(0xffe0f4)));
    planet(c, {340, 44}, 16);
    pillButton(c, text, {390, 22, 524, 62}, "インストール", hex(0xff3a8a));
    adBadge(c, text, {500, 2});
    return c;
}

Canvas drawInterstitial(Typesetter& text) {
    Canvas c(480, 720);
    c.fillAll(vertical({0, 0, 480, 720}, kSorvaneSky));
    // The glow, the rays, the ring of gems and the large gem share the centre (240, 300) and have
    // to be moved together.
    c.fillAll(radial({240, 300}, 320, Gradient{{0, hex(0x8affff, 0.45f)}, {1, hex(0x8affff, 0)}}),
              Blend::Screen);
    look::rays(c, {240, 300}, {420, 420}, 14, 0.08f, hex(0xffffff, 0.18f), 0.1f);
    Random random(0x1e75);
    const Rgba colors[] = {hex(0x2ad0ff), hex(0xff4a8a), hex(0x6aff4a), hex(0xffd21a),
                           hex(0xb06aff)};
    // The 14 gems stand at even angles, about 25.7 degrees apart, and only their distance and size
    // vary. The colours repeat after five, so the first four occur three times and the last twice.
    for (int i = 0; i < 14; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 14;
        gem(c, polar({240, 300}, random.between(120, 190), a), random.between(16, 28),
            colors[i % 5]);
    }
    // The large gem has radius 78. The nearest a small one can come is 120 - 28 = 92 from the
    // centre, so the two do not touch.
    gem(c, {240, 300}, 78, hex(0x2ad0ff));
    title(c, text, "SORVANE", {60, 70, 420, 150},
          Gradient{{0, hex(0xffffff)}, {0.5f, hex(0xdffaff)}, {1, hex(0x8ae8ff)}}, hex(0x04304a));
    const Mask tag = text.fit("つなげて、輝かせて、冒険へ。", {70, 500, 410, 536}, 480, 720,
                              {Font::Japanese, 0, 0, 1.0f});
    c.fill(tag.grown(2), solid(hex(0x04304a)));
    c.fill(tag, solid(hex(0xffffff)));
    pillButton(c, text, {90, 580, 390, 650}, "無料でプレイ", hex(0x20b84a));
    adBadge(c, text, {12, 12});
    return c;
}

Canvas drawVideo(Typesetter& text) {
    Canvas c(480, 720);
    c.fillAll(vertical({0, 0, 480, 720}, kMeridoxSky));
    Random random(0x71de0);
    // The stars and the streaks draw from the same generator, so changing the number of stars also
    // moves the streaks.
    starfield(c, random, 160);
    // Speed streaks behind the racer.
    for (int i = 0; i < 24; ++i) {
        const float x = random.between(270, 430);
        const float y = random.between(480, 700);
        c.fill(capsule({x, y}, {x, y + random.between(40, 120)}, 1.5f), solid(hex(0xffffff, 0.25f)),
               Blend::Add);
    }
    planet(c, {130, 230}, 56);
    rocket(c, {350, 470}, 170);
    title(c, text, "MERIDOX", {60, 60, 420, 140}, look::chrome(), hex(0x1a0630));
    // The play mark of a paused video.
    const Vec2 o{240, 360};
    c.fill(circle(o, 56), solid(hex(0x000000, 0.45f)));
    c.fill(circle(o, 56).stroke(4), solid(hex(0xffffff, 0.9f)));
    // The triangle reaches 16 to the left and 28 to the right. Its centre of mass is then (-16 -
    // 16 + 28) / 3, about -1.3, so it looks centred in the circle although its bounds are not.
    c.fill(polygon({{o.x - 16, o.y - 26}, {o.x - 16, o.y + 26}, {o.x + 28, o.y}}).grown(2),
           solid(hex(0xffffff)));
    const Box bar{24, 672, 456, 678};
    // Darkens the foot of the picture so that the pale bar and time stand out. A radius of 0 makes
    // it a plain rectangle.
    c.fill(roundedRect({0, 652, 480, 720}, 0),
           vertical({0, 652, 480, 720}, Gradient{{0, hex(0x000000, 0)}, {1, hex(0x000000, 0.7f)}}));
    c.fill(roundedRect(bar, 3), solid(hex(0xffffff, 0.3f)));
    // 120 of the bar's 432 pixels are about 28%, close to the 8 of 30 seconds written below. The
    // knob sits at the same x, so the three have to change together.
    c.fill(roundedRect({bar.x0, bar.y0, bar.x0 + 120, bar.y1}, 3), solid(hex(0xff3a8a)));
    c.fill(circle({bar.x0 + 120, 675}, 7), solid(hex(0xffffff)));
    c.fill(text.fit("0:08 / 0:30", {24, 690, 124, 708}, 480, 720, {Font::Sans, 0, 0, 1.0f}),
           solid(hex(0xffffff, 0.85f)));
    adBadge(c, text, {12, 12});
    return c;
}

}  // namespace

// Each name is a path below the output folder without its extension. The sizes repeat those of the
// canvas in the drawing function, and writePictures rejects a picture when they differ.
std::vector<PictureJob> adPictures() {
    return {
        {"Images/Ads/BannerTop", 540, 84, drawBannerTop},
        {"Images/Ads/BannerBottom", 540, 84, drawBannerBottom},
        {"Images/Ads/Interstitial", 480, 720, drawInterstitial},
        {"Images/Ads/Video", 480, 720, drawVideo},
    };
}

}  // namespace lumora::assetgen
