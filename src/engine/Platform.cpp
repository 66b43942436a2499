#include "engine/Platform.h"

#include <SDL.h>

#include <memory>
#include <system_error>

#include "base/Log.h"

namespace lumora::engine {

std::optional<std::filesystem::path> resolveDataFolder(const std::filesystem::path& chosen) {
    std::filesystem::path folder = chosen;
    if (folder.empty()) {
        const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("Pellwick", "LUMORA"),
                                                              &SDL_free);
        if (!pref) {
            log::error("no per-user data folder: ", SDL_GetError());
            return std::nullopt;
        }
        folder = pref.get();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        log::error("data folder ", folder.string(), " cannot be created: ", error.message());
        return std::nullopt;
    }
    return folder;
}

Platform::Platform(std::filesystem::path dataFolder, bool headless)
    : _dataFolder(std::move(dataFolder)), _headless(headless) {}

void Platform::vibrate(int milliseconds) {
    if (_headless || milliseconds <= 0) {
        return;
    }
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

bool Platform::openUrl(const std::string& url) {
    if (_headless) {
        log::info("open url (headless, not opened): ", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("cannot open ", url, ": ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace lumora::engine
