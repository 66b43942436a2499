// Full-screen pictures: the title screen, its logo, and the loading screen.
#include <cmath>
#include <string>

#include "pictures/Catalog.h"
#include "pictures/Look.h"
#include "render/Random.h"

namespace lumora::assetgen {

namespace {

constexpr int kScreenW = 540;
constexpr int kScreenH = 1200;

// Out-of-focus lights: soft discs with a slightly brighter rim, like a lens sees them.
void bokeh(Canvas& c, Random& random, int count, Box area) {
    const Rgba tones[] = {hex(0xff3aa8), hex(0xffb020), hex(0x20c8ff), hex(0x9a4aff),
                          hex(0xff5a5a)};
    for (int i = 0; i < count; ++i) {
        const Vec2 p{random.between(area.x0, area.x1), random.between(area.y0, area.y1)};
        const float r = random.between(6, 38);
        const Rgba tone = tones[random.below(5)];
        const float a = random.between(0.1f, 0.35f);
        c.fill(circle(p, r),
               radial(p, r,
                      Gradient{{0, withAlpha(tone, a * 0.5f)},
                               {0.8f, withAlpha(tone, a)},
                               {0.93f, withAlpha(tone, a * 1.2f)},
                               {1, withAlpha(tone, 0)}}),
               Blend::Add);
    }
}

// A slot machine against the light: body, three reel windows and the
// shapes of sevens in them, all dark, edged by the glow behind.
void machineSilhouette(Canvas& c) {
    const Box body{96, 660, 444, 1090};
    const Shape cabinet = unite(roundedRect(body, 26), ellipse({270, 676}, 174, 56));
    c.glow(c.mask(cabinet), 26, hex(0xa040ff, 0.7f), 1.4f);
    c.fill(cabinet,
           vertical({0, 620, kScreenW, 1090}, Gradient{{0, hex(0x120826)}, {1, hex(0x06040e)}}));
    c.fill(cabinet.stroke(2),
           vertical({0, 620, kScreenW, 1090},
                    Gradient{{0, hex(0xd090ff, 0.8f)}, {1, hex(0x5020a0, 0.2f)}}));
    for (int i = 0; i < 3; ++i) {
        const float x = 124 + static_cast<float>(i) * 102;
        const Box window{x, 760, x + 88, 940};
        c.fill(roundedRect(window, 10),
               vertical(window,
                        Gradient{{0, hex(0x1a0f38)}, {0.5f, hex(0x4a2a80)}, {1, hex(0x1a0f38)}}));
        c.fill(roundedRect(window, 10).stroke(2), solid(hex(0x7a50c0, 0.6f)));
        const std::vector<Vec2> seven{{x + 22, 826}, {x + 66, 826}, {x + 66, 836}, {x + 44, 878},
                                      {x + 32, 878}, {x + 52, 838}, {x + 22, 838}};
        c.fill(polygon(seven).grown(1.5f), solid(hex(0x0a0618, 0.9f)));
    }
    c.fill(roundedRect({150, 980, 390, 1010}, 15), solid(hex(0x1c1036)));
    c.fill(circle({270, 1046}, 20), solid(hex(0x1c1036)));
}

Canvas drawTitleBackground(Typesetter&) {
    Canvas c(kScreenW, kScreenH);
    c.fillAll(vertical({0, 0, kScreenW, kScreenH}, Gradient{{0, hex(0x1c0a40)},
                                                            {0.35f, hex(0x2c0c5e)},
                                                            {0.7f, hex(0x0e0c38)},
                                                            {1, hex(0x04030c)}}));
    // Spotlights from the hall ceiling.
    for (const float x : {60.0f, 480.0f}) {
        const float lean = x < 270 ? 0.35f : -0.35f;
        c.fill(c.mask(wedge({x, -40}, 1300, kPi + lean - 0.12f, kPi + lean + 0.12f)).blurred(40),
               radial({x, -40}, 1100, Gradient{{0, hex(0xe0b0ff, 0.3f)}, {1, hex(0xe0b0ff, 0)}}),
               Blend::Screen);
    }
    Random random(0x7177e);
    bokeh(c, random, 70, {0, 0, kScreenW, kScreenH});
    c.fill(
        ellipse({270, 1120}, 360, 120),
        radial({270, 1120}, 360, 120, Gradient{{0, hex(0xff3ab0, 0.45f)}, {1, hex(0xff3ab0, 0)}}),
        Blend::Screen);
    for (int i = 0; i < 30; ++i) {
        look::sparkle(c, {random.between(20, 520), random.between(20, 640)}, random.between(3, 10),
                      hex(0xffe0ff));
    }
    machineSilhouette(c);
    return c;
}

Canvas drawTitleLogo(Typesetter& text) {
    constexpr int kW = 500;
    constexpr int kH = 180;
    Canvas c(kW, kH);
    const Box letters{24, 16, 476, 112};
    const Mask word = text.fit("LUMORA", letters, kW, kH, {Font::Serif, 0, 0, 1.08f});
    const Box kanaBox{196, 128, 304, 164};
    const Mask kana = text.fit("ルモラ", kanaBox, kW, kH, {Font::Japanese, 0, 0, 1.2f});
    if (word.empty()) {
        // No lettering at hand: a gold emblem keeps the title from being bare.
        const Shape emblem = star({250, 80}, 70, 30, 8);
        c.glow(c.mask(emblem), 16, hex(0xffb040), 1.2f);
        c.fill(emblem, vertical(emblem.bounds(), look::gold()));
        return c;
    }
    const Mask rim = word.grown(5);
    c.glow(rim, 18, hex(0xff4ad0, 0.9f), 1.3f);
    c.glow(rim, 6, hex(0xffd070, 0.7f), 0.8f);
    // Extrusion: the letters pushed back, darker with depth.
    for (int depth = 9; depth >= 1; --depth) {
        const float t = static_cast<float>(depth) / 9;
        c.fill(rim.shifted({0, static_cast<float>(depth)}),
               solid(mix(hex(0x8a5200), hex(0x2a1000), t)));
    }
    c.fill(rim, solid(hex(0x1a0a00)));
    c.fill(word.grown(3.5f), vertical(letters.expanded(4), look::gold()));
    c.fill(word.grown(1), solid(hex(0x3a2000)));
    c.fill(word, vertical(letters, look::chrome()));
    // Light catching the upper edges of each letter.
    c.fill(word.minus(word.shifted({0, 2.5f})), solid(hex(0xffffff, 0.9f)), Blend::Screen);
    look::sparkle(c, {letters.x0 + 30, letters.y0 + 8}, 18, hex(0xfff0c0));
    look::sparkle(c, {letters.x1 - 40, letters.y1 - 14}, 14, hex(0xffd0f0));
    look::sparkle(c, {250, letters.y0 + 2}, 10, hex(0xffffff));
    if (!kana.empty()) {
        for (const float x : {120.0f, 320.0f}) {
            const Box line{x, 145, x + 60, 148};
            c.fill(roundedRect(line, 1.5f),
                   linear({x, 0}, {x + 60, 0},
                          x < 250 ? Gradient{{0, hex(0xffd070, 0)}, {1, hex(0xffd070)}}
                                  : Gradient{{0, hex(0xffd070)}, {1, hex(0xffd070, 0)}}));
        }
        c.glow(kana.grown(2), 6, hex(0xff4ad0, 0.8f), 1.0f);
        c.fill(kana.grown(2.5f), solid(hex(0x3a0a40)));
        c.fill(kana, vertical(kanaBox, Gradient{{0, hex(0xffffff)}, {1, hex(0xffd8f4)}}));
    }
    return c;
}

// The hall around the machine when the window is wider than the game: the
// title's lights without the machine, dimmer so the game stays in front.
Canvas drawBackdrop(Typesetter&) {
    constexpr int kW = 960;
    constexpr int kH = 540;
    Canvas c(kW, kH);
    c.fillAll(vertical({0, 0, kW, kH},
                       Gradient{{0, hex(0x140830)}, {0.5f, hex(0x1c0a44)}, {1, hex(0x05040e)}}));
    Random random(0xbac4d);
    bokeh(c, random, 60, {0, 0, kW, kH});
    for (int i = 0; i < 24; ++i) {
        look::sparkle(c, {random.between(10, kW - 10), random.between(10, kH * 0.6f)},
                      random.between(2, 6), hex(0xffe0ff));
    }
    c.fillAll(solid(hex(0x000000, 0.35f)));
    return c;
}

// The application's icon at one size: a seven in a reel window on the
// title's purple, drawn as shapes so every size is sharp.
Canvas drawIcon(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size) / 512.0f;
    const Box plate{16 * s, 16 * s, 496 * s, 496 * s};
    c.fill(
        roundedRect(plate, 96 * s),
        vertical(plate, Gradient{{0, hex(0x3a1478)}, {0.55f, hex(0x2c0c5e)}, {1, hex(0x0e0830)}}));
    const Box window{104 * s, 72 * s, 408 * s, 440 * s};
    c.glow(c.mask(roundedRect(window, 40 * s)), 24 * s, hex(0xa040ff, 0.8f), 1.2f);
    c.fill(
        roundedRect(window, 40 * s),
        vertical(window, Gradient{{0, hex(0xe8e0f4)}, {0.5f, hex(0xffffff)}, {1, hex(0xd8cce8)}}));
    const std::vector<Vec2> seven{{160 * s, 136 * s}, {352 * s, 136 * s}, {352 * s, 184 * s},
                                  {262 * s, 392 * s}, {200 * s, 392 * s}, {292 * s, 190 * s},
                                  {160 * s, 190 * s}};
    const Shape digit = polygon(seven);
    c.fill(digit.grown(10 * s), solid(look::kInk));
    c.fill(digit, vertical(window, look::gold()));
    look::sparkle(c, {368 * s, 112 * s}, 40 * s, hex(0xfff0c0));
    return c;
}

// No lettering of its own: the scene's label is the one loading text, placed
// for the screen's shape, where a word drawn here would stand at a fixed
// height and show twice on tall screens.
Canvas drawLoadingBackground(Typesetter& /*text*/) {
    Canvas c(kScreenW, kScreenH);
    c.fillAll(radial({270, 560}, 700,
                     Gradient{{0, hex(0x141a3a)}, {0.6f, hex(0x080b1c)}, {1, hex(0x030408)}}));
    // Faint diagonal hatching, the texture of a speaker grille.
    c.fillAll([](Vec2 p) {
        const float across = std::fmod(p.x - p.y + 2400.0f, 24.0f);
        return hex(0xffffff, 0.025f * clamp01(1.5f - std::abs(across - 12.0f)));
    });
    return c;
}

}  // namespace

std::vector<PictureJob> screenPictures() {
    return {
        {"Images/Title/Background", kScreenW, kScreenH, drawTitleBackground},
        {"Images/Title/Logo", 500, 180, drawTitleLogo},
        {"Images/Loading/Background", kScreenW, kScreenH, drawLoadingBackground},
        {"Images/Backdrop", 960, 540, drawBackdrop},
    };
}

std::vector<PictureJob> iconPictures() {
    std::vector<PictureJob> icons;
    for (const int size : kIconSizes) {
        icons.push_back({"Images/Icon/" + std::to_string(size), size, size,
                         [size](Typesetter&) { return drawIcon(size); }});
    }
    return icons;
}

}  // namespace lumora::assetgen
