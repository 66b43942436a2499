/*
 * Loads the shared pictures in the constructor and hands out copies through getters that check
 * their number. A number out of range yields no picture or, for the gauge, the transparent one, so
 * callers can pass a value straight from data. The dialog and gauge getters take their limits from
 * the loaded vectors, not from the constants that drive the loading loops.
 */
#include "ui/SpriteCache.h"

#include <string>

namespace lumora::game {
namespace {

// 9-slice borders of the stretchable pictures, in texture pixels.
constexpr engine::Insets kButtonBorder{24.0f, 24.0f, 24.0f, 24.0f};
// Gauge files are numbered from 1 and dialog pictures from 0. Raising either count needs an asset
// with the next number.
constexpr int kGaugeFrames = 12;
constexpr int kDialogPictures = 2;

}  // namespace

SpriteCache::SpriteCache(engine::Resources& resources) {
    sprtKoyakuRep = resources.sprite("Images/Koyaku/Rep");
    sprtKoyakuBudo = resources.sprite("Images/Koyaku/Budo");
    sprtKoyakuPierrot = resources.sprite("Images/Koyaku/Pierrot");
    sprtKoyakuBell = resources.sprite("Images/Koyaku/Bell");
    sprtKoyakuCherry = resources.sprite("Images/Koyaku/Cherry");
    sprtKoyakuBar = resources.sprite("Images/Koyaku/Bar");
    sprtKoyakuSeven = resources.sprite("Images/Koyaku/Seven");
    // The bound has to match the size of the two lamp arrays. The index is also the file suffix,
    // so design 2 loads LampOff_2 and LampOn_2.
    for (int design = 0; design < 3; ++design) {
        const std::string suffix = "_" + std::to_string(design);
        sprtPekaOffDesign[static_cast<std::size_t>(design)] =
            resources.sprite("Images/Peka/LampOff" + suffix);
        sprtPekaOnDesign[static_cast<std::size_t>(design)] =
            resources.sprite("Images/Peka/LampOn" + suffix);
    }
    sprtDialogButtonPlane = resources.sprite("Images/Dialog/ButtonPlane").withBorder(kButtonBorder);
    sprtDialogButtonBorder =
        resources.sprite("Images/Dialog/ButtonBorder").withBorder(kButtonBorder);
    sprtDialogButtonSilver =
        resources.sprite("Images/Dialog/ButtonSilver").withBorder(kButtonBorder);
    for (int i = 0; i < kDialogPictures; ++i) {
        sprtDialog.push_back(resources.sprite("Images/Dialog/DialogImg_" + std::to_string(i)));
    }
    initClear(resources);
    initWaitGage(resources);
}

void SpriteCache::initClear(engine::Resources& resources) {
    sprtClear = resources.sprite("Images/Color/Clear");
}

void SpriteCache::initWaitGage(engine::Resources& resources) {
    // Clearing first makes a repeated call replace the frames; appending would leave the old ones
    // in front.
    sprtProgressGage.clear();
    for (int k = 1; k <= kGaugeFrames; ++k) {
        sprtProgressGage.push_back(
            resources.sprite("Images/Progress/ProgressGage" + std::to_string(k)));
    }
}

std::optional<engine::Sprite> SpriteCache::getKoyaku(int koyakuNum) const {
    switch (koyakuNum) {
        case 1:
            return sprtKoyakuRep;
        case 2:
            return sprtKoyakuBudo;
        case 3:
            return sprtKoyakuPierrot;
        case 4:
            return sprtKoyakuBell;
        case 5:
            return sprtKoyakuCherry;
        case 6:
            return sprtKoyakuBar;
        case 7:
            return sprtKoyakuSeven;
        default:
            return std::nullopt;
    }
}

std::optional<engine::Sprite> SpriteCache::getDialog(int dialogImageNo) const {
    // The sign is tested before the cast below, which would turn a negative number into a huge
    // index.
    if (dialogImageNo < 0 || dialogImageNo >= static_cast<int>(sprtDialog.size())) {
        return std::nullopt;
    }
    return sprtDialog[static_cast<std::size_t>(dialogImageNo)];
}

engine::Sprite SpriteCache::getProgressGage(int num) const {
    if (num < 1 || num > static_cast<int>(sprtProgressGage.size())) {
        return sprtClear;
    }
    // Frames count from 1 and elements from 0, so frame 12 is element 11.
    return sprtProgressGage[static_cast<std::size_t>(num - 1)];
}

}  // namespace lumora::game
