// Small marks: mission stamps, bonus history lights, the loading spinner
// frames and the plain colour swatches.
#include <string>

#include "pictures/Catalog.h"
#include "pictures/Look.h"
#include "render/Paint.h"

namespace lumora::assetgen {

namespace {

// A rubber stamp: double rounded border and the word, ink worn in places.
Canvas drawStamp(Typesetter& text, const char* word, Rgba ink, float angle, std::uint32_t seed) {
    // The same 100 by 48 is repeated in the job list, the text call and the wear loop, and has to
    // match in all of them.
    Canvas c(100, 48);
    const Vec2 o{50, 24};
    const Shape outer = roundedRect(Box::around(o, 45, 19), 8).rotated(angle, o);
    const Shape inner = roundedRect(Box::around(o, 40, 14), 5).rotated(angle, o);
    // Borders and letters are gathered into one mask before any colour goes down. The wear then
    // runs across all of them alike, and a single fill keeps the slightly transparent ink even
    // where they touch.
    Mask marks = c.mask(outer.stroke(3)).united(c.mask(inner.stroke(1.2f)));
    const Mask letters =
        text.fit(word, Box::around(o, 34, 11), 100, 48, {Font::Japanese, angle, 0, 1.1f});
    marks = marks.united(letters);
    // Worn ink: coarse blotches where the stamp pressed lightly.
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Integer division makes cells of 3 by 3 pixels for the blotches, and the second term
            // adds grain per pixel. Values of 0.1 and 0.15 give 0.12, which counts as worn; 0.1
            // and 0.3 give 0.18, which does not.
            const float n =
                latticeNoise(x / 3, y / 3, seed) * 0.6f + latticeNoise(x, y, seed + 1) * 0.4f;
            // A worn pixel keeps 55 percent of its coverage, so the ink thins without leaving
            // holes.
            marks.at(x, y) *= n < 0.14f ? 0.55f : 1.0f;
        }
    }
    c.fill(marks, solid(ink));
    return c;
}

// The colour is ignored when the light is off, which is why the job for the unlit point can pass
// an empty one.
Canvas drawHistoryPoint(Typesetter&, Rgba lit, bool on) {
    Canvas c(28, 14);
    const Box box{1, 1, 27, 13};
    const Shape segment = roundedRect(box, 4);
    c.fill(segment.grown(1), solid(hex(0x08090c)));
    if (!on) {
        c.fill(segment, vertical(box, Gradient{{0, hex(0x3c4048)}, {1, hex(0x1e2026)}}));
        c.fill(roundedRect({3, 2, 25, 5}, 1.5f), solid(hex(0xffffff, 0.12f)), Blend::Screen);
        return c;
    }
    c.fill(
        segment,
        radial({14, 6}, 16, 9,
               Gradient{{0, mix(lit, hex(0xffffff), 0.75f)}, {0.5f, lit}, {1, shade(lit, 0.55f)}}));
    c.fill(roundedRect({3, 2, 25, 5.5f}, 1.5f), solid(hex(0xffffff, 0.45f)), Blend::Screen);
    return c;
}

// Counts the frames as well as the dots: markPictures makes one picture per dot, so changing this
// changes how many files there are.
constexpr int kSpinnerDots = 12;

// Frame k lights dot k (dot 1 at the top, going clockwise) and leaves a
// fading trail on the dots it has just passed.
Canvas drawSpinnerFrame(Typesetter&, int frame) {
    Canvas c(160, 160);
    const Vec2 o{80, 80};
    // Frames are numbered from 1 and dots from 0.
    const int head = frame - 1;
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        // How many steps ago the light was on this dot. Adding the count first keeps the remainder
        // from going negative: in frame 1, dot 11 gives (0 - 11 + 12) % 12 = 1, the dot just
        // passed.
        const int behind = (head - dot + kSpinnerDots) % kSpinnerDots;
        // The trail falls in sixths: 1 at the head, 0.5 three dots back, and 0 from six back
        // onward.
        const float glow = behind < 6 ? 1 - static_cast<float>(behind) / 6 : 0;
        const Vec2 p = polar(o, 56, 2 * kPi * static_cast<float>(dot) / kSpinnerDots);
        const Shape disc = circle(p, 8 + 2 * glow);
        // Only the head gets a halo, laid down before its disc so the disc stays crisp on top.
        if (behind == 0) {
            c.glow(c.mask(disc), 8, hex(0x40d0ff), 1.4f);
        }
        const Rgba base = mix(hex(0x5a6478, 0.45f), hex(0xbff0ff), glow);
        c.fill(disc, radial({p.x - 2, p.y - 2}, 11,
                            Gradient{{0, mix(base, hex(0xffffff), 0.5f * glow)}, {1, base}}));
    }
    return c;
}

Canvas plain(int w, int h, Rgba color) {
    Canvas c(w, h);
    c.fillAll(solid(color));
    return c;
}

}  // namespace

std::vector<PictureJob> markPictures() {
    std::vector<PictureJob> jobs{
        {"Images/UI/MissionComp", 100, 48,
         [](Typesetter& t) { return drawStamp(t, "達成", hex(0xd8141e, 0.95f), -0.08f, 5); }},
        {"Images/UI/MissionNotComp", 100, 48,
         [](Typesetter& t) { return drawStamp(t, "未達成", hex(0x8a8e96, 0.95f), 0.0f, 6); }},
        {"Images/History/PointNone", 28, 14,
         [](Typesetter& t) { return drawHistoryPoint(t, {}, false); }},
        {"Images/History/PointGreen", 28, 14,
         [](Typesetter& t) { return drawHistoryPoint(t, hex(0x22e048), true); }},
        {"Images/History/PointRed", 28, 14,
         [](Typesetter& t) { return drawHistoryPoint(t, hex(0xff2418), true); }},
        {"Images/History/PointOrange", 28, 14,
         [](Typesetter& t) { return drawHistoryPoint(t, hex(0xff9410), true); }},
    };
    // The frame number is captured by value, because the loop has finished by the time a job runs.
    for (int frame = 1; frame <= kSpinnerDots; ++frame) {
        jobs.push_back({"Images/Progress/ProgressGage" + std::to_string(frame), 160, 160,
                        [frame](Typesetter& t) { return drawSpinnerFrame(t, frame); }});
    }
    // The canvas is returned with nothing painted on it.
    jobs.push_back({"Images/Color/Clear", 4, 4, [](Typesetter&) { return Canvas(4, 4); }});
    jobs.push_back(
        {"Images/Color/White", 8, 8, [](Typesetter&) { return plain(8, 8, hex(0xffffff)); }});
    return jobs;
}

}  // namespace lumora::assetgen
