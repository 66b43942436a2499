/*
 * Joins the effect jobs and the music jobs into one list, effects first.
 */
#include "sounds/SoundCatalog.h"

namespace lumora::assetgen {

std::vector<SoundJob> allSounds() {
    std::vector<SoundJob> all = effectSounds();
    for (SoundJob& job : musicSounds()) {
        all.push_back(std::move(job));
    }
    return all;
}

}  // namespace lumora::assetgen
