#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "global/SingleInstance.h"

namespace lumora::game {

// The pictures several parts share: reel symbols, lamp designs, dialog
// buttons and pictures, the transparent picture and the progress gauge.
// Loaded once from the assets when the cache is made.
class SpriteCache : public SingleInstance<SpriteCache> {
  public:
    using Sprite = engine::Sprite;

    explicit SpriteCache(engine::Resources& resources);

    Sprite sprtKoyakuRep;
    Sprite sprtKoyakuBudo;
    Sprite sprtKoyakuPierrot;
    Sprite sprtKoyakuBell;
    Sprite sprtKoyakuCherry;
    Sprite sprtKoyakuBar;
    Sprite sprtKoyakuSeven;
    // Index = lamp design; element 0 is the scene's own default lamp.
    std::array<Sprite, 3> sprtPekaOffDesign;
    std::array<Sprite, 3> sprtPekaOnDesign;
    Sprite sprtDialogButtonPlane;
    Sprite sprtDialogButtonBorder;
    Sprite sprtDialogButtonSilver;
    std::vector<Sprite> sprtDialog;
    Sprite sprtClear;
    std::vector<Sprite> sprtProgressGage;

    // The picture of a reel symbol 1 to 7; none for any other value.
    std::optional<Sprite> getKoyaku(int koyakuNum) const;
    // Element dialogImageNo of sprtDialog; none outside the array.
    std::optional<Sprite> getDialog(int dialogImageNo) const;
    // Frame num (1 to 12) of the gauge; the transparent picture otherwise.
    Sprite getProgressGage(int num) const;

  private:
    void initClear(engine::Resources& resources);
    void initWaitGage(engine::Resources& resources);
};

}  // namespace lumora::game
