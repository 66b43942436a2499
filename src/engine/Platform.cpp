/*
 * Puts the SDL and browser calls for folders, display, rumble, clipboard and links behind plain
 * functions. Strings that SDL allocates are held with SDL_free as their deleter and copied out
 * before it runs. Vibration and links look first at headless, then at the browser page, and only
 * then reach SDL. The haptic device is opened at the first rumble that gets that far and kept for
 * later ones.
 */
#include "engine/Platform.h"

#include <SDL.h>

#include <memory>

#include "base/DataFolder.h"
#include "base/Log.h"
#include "engine/BrowserPage.h"

namespace lumora::engine {

std::filesystem::path preferencePath() {
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(kMakerName, kProductName),
                                                          &SDL_free);
    if (!pref) {
        log::info("no per-user data folder from SDL: ", SDL_GetError());
        return {};
    }
    return pref.get();
}

std::string missingDisplay() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (!inBrowserPage() && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set, so there is no display to open the "
               "window on";
    }
#endif
    return {};
}

Platform::Platform(std::filesystem::path dataFolder, bool headless)
    : _dataFolder(std::move(dataFolder)), _headless(headless) {}

void Platform::vibrate(int milliseconds) {
    if (_headless || milliseconds <= 0) {
        return;
    }
    // A page has no haptic device in SDL.
    if (inBrowserPage()) {
        vibrateInPage(milliseconds);
        return;
    }
    // The attempt is marked before it is made, so a device that is absent or refuses rumble costs
    // one try and later calls do nothing.
    if (!_hapticTried) {
        _hapticTried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            _haptic.reset(SDL_HapticOpen(0));
            if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) {
                _haptic.reset();
            }
        }
    }
    if (_haptic) {
        SDL_HapticRumblePlay(_haptic.get(), 0.75f, static_cast<Uint32>(milliseconds));
    }
}

std::string Platform::clipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? std::string(text.get()) : std::string();
}

bool Platform::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

// True means the address was handed on, or merely logged when headless; it does not tell whether a
// page was shown.
bool Platform::openUrl(const std::string& url) {
    if (_headless) {
        log::info("open url (headless, not opened): ", url);
        return true;
    }
    if (inBrowserPage()) {
        openInNewTab(url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("cannot open ", url, ": ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lumora::engine
