#pragma once

#include <string>

namespace lumora::game {

// Gold and prices as the player reads them, with the yen sign. (A backslash
// drawn as a yen sign is a trait of old Japanese system fonts; ours draw it
// as a backslash.)
inline std::string goldText(long long gold) {
    return "¥" + std::to_string(gold);
}

}  // namespace lumora::game
