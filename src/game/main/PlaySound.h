#pragma once

#include <string>

#include "global/AudioManager.h"

namespace lumora::game {

// A sound effect through the game's sound object; nothing when it is missing
// (its accessor has logged that already).
inline void playSE(const std::string& seName, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySE(seName, delay);
    }
}

}  // namespace lumora::game
