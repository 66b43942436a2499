#pragma once

#include "engine/Input.h"

namespace lumora::game::ui {

// Names, for each action of the keyboard and the gamepad, the controls it
// presses in both scenes: the engine picks the first one on screen that no
// modal backdrop covers, so the topmost dialog or menu answers first.
// The focus ring is styled here too, in the game's gold.
void bindActions(engine::Input& input);

}  // namespace lumora::game::ui
