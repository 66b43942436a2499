#pragma once

#include <SDL.h>

namespace lumora::engine {

// What the player means, whatever device said it. Keys and gamepad buttons
// are mapped here once; the game names the controls each action presses.
enum class Action {
    NONE = 0,
    CONFIRM,     // the main button on screen: the start button, a dialog's default
    BACK,        // close the topmost dialog or menu, or ask to leave
    AUTO_PLAY,   // the auto-play switch
    FULLSCREEN,  // between a window and the whole display
};

// Enter with Alt held is the full-screen switch, not a confirmation.
Action actionOfKey(SDL_Keycode key, Uint16 modifiers);
Action actionOfGamepadButton(SDL_GameControllerButton button);

}  // namespace lumora::engine
