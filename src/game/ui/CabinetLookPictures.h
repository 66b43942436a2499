#pragma once

#include <string>

namespace lumora::game {

// The pictures a cabinet look is made of: the body panel (9-slice), the reel
// plate and the reel frame. The standard look keeps the pictures the scene
// is built with; every other look has a folder of its own.
struct CabinetLookPictures {
    std::string panel;
    std::string reelBacking;
    std::string reelFrame;

    static CabinetLookPictures of(int design) {
        if (design <= 1) {
            return {"Images/Cabinet/Panel", "Images/Reel/ReelBacking", "Images/Reel/ReelFrame"};
        }
        const std::string folder = "Images/Looks/" + std::to_string(design) + "/";
        return {folder + "Panel", folder + "ReelBacking", folder + "ReelFrame"};
    }
};

}  // namespace lumora::game
