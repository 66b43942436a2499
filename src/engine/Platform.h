#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SdlHandles.h"

namespace lumora::engine {

// The per-user data folder: `chosen` when given, else SDL's preference path
// for the maker and the product. Created when missing; nullopt (after a
// message) when it cannot be.
std::optional<std::filesystem::path> resolveDataFolder(const std::filesystem::path& chosen);

// Small services of the operating system.
class Platform {
  public:
    explicit Platform(std::filesystem::path dataFolder, bool headless);

    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    // Rumbles a device that has a motor; does nothing elsewhere.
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
