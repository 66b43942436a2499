// The reel strip and the cabinet frame the three reels are seen through.
#include <array>

#include "pictures/Catalog.h"
#include "pictures/Look.h"

namespace lumora::assetgen {

namespace {

Canvas drawReelBase(Typesetter&) {
    Canvas c(200, 360);
    // Brightest across the middle, falling away toward the top and bottom
    // edges as the drum curves out of sight. Grey, not coloured: the game tints it.
    c.fillAll(vertical({0, 0, 200, 360}, Gradient{{0.00f, hex(0x8a8c92)},
                                                  {0.10f, hex(0xbfc1c6)},
                                                  {0.25f, hex(0xe8e9ec)},
                                                  {0.42f, hex(0xfcfcfd)},
                                                  {0.50f, hex(0xffffff)},
                                                  {0.58f, hex(0xfcfcfd)},
                                                  {0.75f, hex(0xe8e9ec)},
                                                  {0.90f, hex(0xbfc1c6)},
                                                  {1.00f, hex(0x8a8c92)}}));
    c.fillAll(linear({0, 0}, {200, 0},
                     Gradient{{0, hex(0x000000, 0.10f)},
                              {0.06f, hex(0x000000, 0.0f)},
                              {0.94f, hex(0x000000, 0.0f)},
                              {1, hex(0x000000, 0.10f)}}));
    return c;
}

constexpr int kFrameW = 540;
constexpr int kFrameH = 360;
// The reel windows: whatever is drawn behind the frame shows through these.
constexpr std::array<Box, 3> kWindows{Box{60, 30, 190, 330}, Box{205, 30, 335, 330},
                                      Box{350, 30, 480, 330}};

void rivet(Canvas& c, Vec2 at) {
    c.fill(circle({at.x, at.y + 1.5f}, 5), solid(hex(0x000000, 0.5f)));
    c.fill(circle(at, 4.5f), radial({at.x - 1.5f, at.y - 1.5f}, 6, look::chrome()));
    c.fill(circle(at, 4.5f).stroke(1), solid(hex(0x20242e, 0.8f)));
}

// The brushed plate with chrome bands along the top and bottom edges; the
// same down every column, so that it can be stretched sideways.
Canvas drawReelBacking(Typesetter&) {
    Canvas c(kFrameW, kFrameH);
    const Box all{0, 0, kFrameW, kFrameH};
    c.fillAll(brushed(
        vertical(all, Gradient{{0, hex(0x252c4a)}, {0.5f, hex(0x0e1226)}, {1, hex(0x1a2038)}}),
        0.06f, 11));
    for (const Box& band : {Box{0, 0, kFrameW, 9}, Box{0, kFrameH - 9, kFrameW, kFrameH}}) {
        c.fill(roundedRect(band, 0), vertical(band, look::chrome()));
    }
    c.fill(roundedRect({0, 9, kFrameW, 11}, 0), solid(hex(0x000000, 0.55f)));
    c.fill(roundedRect({0, kFrameH - 11, kFrameW, kFrameH - 9}, 0), solid(hex(0x000000, 0.55f)));
    return c;
}

Canvas drawReelFrame(Typesetter& type) {
    Canvas c = drawReelBacking(type);
    // A recessed panel holding the three windows.
    const Shape recess = roundedRect({40, 16, 500, 344}, 14);
    c.fill(recess.grown(3), linear({40, 16}, {500, 344}, look::chrome()));
    c.fill(recess,
           vertical({0, 16, kFrameW, 344}, Gradient{{0, hex(0x05060c)}, {1, hex(0x10142a)}}));
    c.bevel(recess.grown(3), 3, {-1, -1}, 0.6f, 0.5f);
    // Polished bezels: bands of light running across them diagonally, the
    // way a curved chrome rim reflects a room.
    const Gradient bands{{0.00f, hex(0xf6f8fc)}, {0.12f, hex(0x8a93a6)}, {0.22f, hex(0xe8ecf3)},
                         {0.40f, hex(0x4a5264)}, {0.55f, hex(0xdfe4ec)}, {0.70f, hex(0x707a8e)},
                         {0.85f, hex(0xf2f5fa)}, {1.00f, hex(0x9aa3b5)}};
    for (const Box& w : kWindows) {
        const Box outer = w.expanded(7);
        const Shape bezel = roundedRect(outer, 6);
        c.shadow(c.mask(bezel), {0, 2}, 4, hex(0x000000, 0.7f));
        c.fill(bezel, linear({outer.x0, outer.y0}, {outer.x1, outer.y1}, bands));
        c.bevel(bezel, 4, {-0.6f, -1}, 0.5f, 0.55f);
        c.fill(roundedRect(w.expanded(2), 1), solid(hex(0x0a0c14)));
    }
    // A thin neon line under the windows' recess.
    const Shape neon = roundedRect({48, 340, 492, 342}, 1);
    c.fill(neon,
           linear({48, 0}, {492, 0},
                  Gradient{{0, hex(0x40e0ff, 0)}, {0.5f, hex(0x80f0ff)}, {1, hex(0x40e0ff, 0)}}));
    c.glow(c.mask(neon), 5, hex(0x40c0ff, 0.6f), 1.0f);
    for (const float x : {20.0f, 520.0f}) {
        c.fill(roundedRect({x - 6, 40, x + 6, 320}, 6),
               vertical({0, 40, kFrameW, 320}, look::chrome()));
        c.fill(roundedRect({x - 2, 48, x + 2, 312}, 2), solid(hex(0x0b0e1c, 0.85f)));
        rivet(c, {x, 26});
        rivet(c, {x, 334});
    }
    // The windows themselves must be empty so the reels show through untouched.
    for (const Box& w : kWindows) {
        c.fill(roundedRect(w, 0), solid(look::kWhite), Blend::Erase);
    }
    return c;
}

}  // namespace

std::vector<PictureJob> reelPictures() {
    return {
        {"Images/Reel/ReelBase", 200, 360, drawReelBase},
        {"Images/Reel/ReelBacking", kFrameW, kFrameH, drawReelBacking},
        {"Images/Reel/ReelFrame", kFrameW, kFrameH, drawReelFrame},
    };
}

}  // namespace lumora::assetgen
