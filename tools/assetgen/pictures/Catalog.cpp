/*
 * Joins the twelve picture families into one list, moving the jobs over, so the output order is
 * the order of the braced family list.
 */
#include "pictures/Catalog.h"

namespace lumora::assetgen {

std::vector<PictureJob> allPictures() {
    std::vector<PictureJob> all;
    for (auto family :
         {symbolPictures, reelPictures, lampPictures, cabinetPictures, lookPictures, screenPictures,
          buttonPictures, dialogPictures, markPictures, adPictures, menuPictures, iconPictures}) {
        for (PictureJob& job : family()) {
            all.push_back(std::move(job));
        }
    }
    return all;
}

}  // namespace lumora::assetgen
