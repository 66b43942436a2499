#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/ServiceLevels.h"
#include "render/Canvas.h"
#include "render/Typesetter.h"

namespace lumora::assetgen {

// One picture: where the game loads it from (no extension), its size, and how to draw it.
struct PictureJob {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<Canvas(Typesetter&)> draw;
};

std::vector<PictureJob> symbolPictures();
std::vector<PictureJob> reelPictures();
std::vector<PictureJob> lampPictures();
std::vector<PictureJob> cabinetPictures();
// The body panel, reel plate and reel frame of every look the shop sells.
std::vector<PictureJob> lookPictures();
std::vector<PictureJob> screenPictures();
std::vector<PictureJob> buttonPictures();
std::vector<PictureJob> dialogPictures();
std::vector<PictureJob> markPictures();
std::vector<PictureJob> adPictures();
std::vector<PictureJob> menuPictures();
// The icon in the sizes the desktop's icon theme and a phone's home screen
// (192 and 512, from the web app manifest) ask for.
inline constexpr int kIconSizes[] = {48, 64, 128, 192, 256, 512};
std::vector<PictureJob> iconPictures();

// Every picture that needs no data, in a fixed order.
std::vector<PictureJob> allPictures();

// The shop's detail pictures, one per service level, and the locked picture
// of the ads line. Rows that cannot get a picture, or get only a plain one,
// are explained in warnings.
std::vector<PictureJob> serviceDetailPictures(const std::vector<ServiceLevel>& levels,
                                              std::vector<std::string>& warnings);

}  // namespace lumora::assetgen
