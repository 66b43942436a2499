// The reel strip and the cabinet frame the three reels are seen through.
#include "pictures/CabinetLooks.h"
#include "pictures/Catalog.h"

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

}  // namespace

std::vector<PictureJob> reelPictures() {
    return {
        {"Images/Reel/ReelBase", 200, 360, drawReelBase},
        {"Images/Reel/ReelBacking", cabinet::kFrameWidth, cabinet::kFrameHeight,
         [](Typesetter&) { return cabinet::drawReelBacking(cabinet::standardScheme()); }},
        {"Images/Reel/ReelFrame", cabinet::kFrameWidth, cabinet::kFrameHeight,
         [](Typesetter&) { return cabinet::drawReelFrame(cabinet::standardScheme()); }},
    };
}

}  // namespace lumora::assetgen
