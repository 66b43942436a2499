#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

namespace lumora::engine {

// What the player means, whatever device said it. Keys and gamepad buttons
// are mapped here once; the game names the controls each action presses.
enum class Action {
    NONE = 0,
    CONFIRM,     // the control with the focus, else the main one on screen (a dialog's default)
    PRIMARY,     // the screen's own main control whatever has the focus, else CONFIRM
    BACK,        // close the topmost dialog or menu, or ask to leave
    AUTO_PLAY,   // the auto-play switch
    FULLSCREEN,  // between a window and the whole display
    FOCUS_UP,    // the focus to the row above, or below, in reading order
    FOCUS_DOWN,
    FOCUS_LEFT,      // the previous control in reading order, or a value down
    FOCUS_RIGHT,     // the next control in reading order, or a value up
    FOCUS_PREVIOUS,  // the previous or next control, never a value
    FOCUS_NEXT,
};

// Enter with Alt held is the full-screen switch, not a confirmation; Tab
// with Shift held goes back.
Action actionOfKey(SDL_Keycode key, Uint16 modifiers);
Action actionOfGamepadButton(SDL_GameControllerButton button);

}  // namespace lumora::engine
