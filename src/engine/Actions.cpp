/*
 * Translates SDL key codes and gamepad buttons into the game's actions through two stateless
 * lookups; input without a mapping gives NONE, which callers can ignore.
 */
#include "engine/Actions.h"

namespace lumora::engine {

Action actionOfKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Testing the modifier as a mask accepts either Alt key and disregards other bits such
            // as Num Lock.
            return (modifiers & KMOD_ALT) != 0 ? Action::FULLSCREEN : Action::CONFIRM;
        case SDLK_SPACE:
            return Action::PRIMARY;
        case SDLK_UP:
            return Action::FOCUS_UP;
        case SDLK_DOWN:
            return Action::FOCUS_DOWN;
        case SDLK_LEFT:
            return Action::FOCUS_LEFT;
        case SDLK_RIGHT:
            return Action::FOCUS_RIGHT;
        case SDLK_TAB:
            return (modifiers & KMOD_SHIFT) != 0 ? Action::FOCUS_PREVIOUS : Action::FOCUS_NEXT;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        // SDL reports the Android back button as this key.
        case SDLK_AC_BACK:
            return Action::BACK;
        // SDL key codes name the unshifted key, so this also matches with Shift or Caps Lock on.
        case SDLK_a:
            return Action::AUTO_PLAY;
        case SDLK_F11:
            return Action::FULLSCREEN;
        default:
            return Action::NONE;
    }
}

Action actionOfGamepadButton(SDL_GameControllerButton button) {
    // The pad reaches only some of the actions: PRIMARY, FULLSCREEN and the FOCUS_PREVIOUS and
    // FOCUS_NEXT pair have no button here.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Action::CONFIRM;
        case SDL_CONTROLLER_BUTTON_B:
            return Action::BACK;
        case SDL_CONTROLLER_BUTTON_X:
            return Action::AUTO_PLAY;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Action::FOCUS_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Action::FOCUS_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Action::FOCUS_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Action::FOCUS_RIGHT;
        default:
            return Action::NONE;
    }
}

}  // namespace lumora::engine
