#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sounds/Sound.h"

namespace lumora::assetgen {

// One sound: where the game loads it from (no extension) and how to make it.
struct SoundJob {
    std::string name;
    std::function<Sound()> synthesize;
};

std::vector<SoundJob> effectSounds();
std::vector<SoundJob> musicSounds();

// Every sound the game uses, in a fixed order.
std::vector<SoundJob> allSounds();

}  // namespace lumora::assetgen
