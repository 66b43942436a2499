#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/SdlHandles.h"

namespace lumora::engine {

// SDL's per-user folder for the maker and the product (created by SDL);
// empty where the system has none.
std::filesystem::path preferencePath();

// Why no window can be opened here, or empty when one can: a desktop of X11
// or Wayland names its display in the environment, and without either SDL
// would fall back to a window nobody sees. A driver chosen through
// SDL_VIDEODRIVER, a page and a phone are taken at their word.
std::string missingDisplay();

// Small services of the operating system.
class Platform {
  public:
    explicit Platform(std::filesystem::path dataFolder, bool headless);

    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    // Rumbles a device that has a motor, or in a page the phone itself
    // through the browser where it can (Android browsers); does nothing
    // elsewhere.
    void vibrate(int milliseconds);
    std::string clipboardText() const;
    bool setClipboardText(const std::string& text);
    // Hands the address to the system's opener; never goes through a shell.
    bool openUrl(const std::string& url);

  private:
    std::filesystem::path _dataFolder;
    bool _headless;
    HapticHandle _haptic;
    bool _hapticTried = false;
};

}  // namespace lumora::engine
