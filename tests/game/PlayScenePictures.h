#pragma once

#include <string>

#include "engine/Node.h"
#include "global/GlobalData.h"
#include "ui/SpriteCache.h"

namespace lumora::test {

// The picture an image node shows, by its asset path; empty for none.
inline std::string pictureOf(const engine::Node* node) {
    return node != nullptr && node->image ? node->image->sprite.name : std::string();
}

// The asset path of a reel symbol's picture; empty for NONE.
inline std::string symbolPicture(const game::SpriteCache& sprites, int koyakuImg) {
    const auto sprite = sprites.getKoyaku(koyakuImg);
    return sprite ? sprite->name : std::string();
}

inline std::string symbolPicture(const game::SpriteCache& sprites,
                                 GlobalData::KOYAKU_IMG koyakuImg) {
    return symbolPicture(sprites, static_cast<int>(koyakuImg));
}

}  // namespace lumora::test
