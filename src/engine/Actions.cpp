/*
 * Maps SDL keys and controller buttons to actions with two stateless switches; an input without a
 * case gives NONE.
 */
#include "engine/Actions.h"

namespace lumora::engine {

Action actionOfKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // The modifiers are a set of bits; masking with KMOD_ALT accepts either Alt key and
            // ignores Caps Lock or Num Lock.
            return (modifiers & KMOD_ALT) != 0 ? Action::FULLSCREEN : Action::CONFIRM;
        case SDLK_SPACE:
            return Action::CONFIRM;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        // Android's back button arrives as this key once App has trapped it.
        case SDLK_AC_BACK:
            return Action::BACK;
        case SDLK_a:
            return Action::AUTO_PLAY;
        case SDLK_F11:
            return Action::FULLSCREEN;
        default:
            return Action::NONE;
    }
}

Action actionOfGamepadButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Action::CONFIRM;
        case SDL_CONTROLLER_BUTTON_B:
            return Action::BACK;
        case SDL_CONTROLLER_BUTTON_X:
            return Action::AUTO_PLAY;
        default:
            return Action::NONE;
    }
}

}  // namespace lumora::engine
