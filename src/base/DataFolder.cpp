/*
 * Chooses the player's data folder and creates it, as two separate steps. Choosing only builds a
 * path and touches no folder; makeDataFolder reports failure by its result and leaves the caller
 * to decide whether to go on.
 */
#include "base/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "base/Log.h"

namespace lumora {
namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset; otherwise the result would be a path
    // relative to the working folder.
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

}  // namespace

std::filesystem::path dataFolderPath(const std::filesystem::path& chosen,
                                     const std::function<std::filesystem::path()>& platformFolder) {
    if (!chosen.empty()) {
        return chosen;
    }
    if (const auto data = environmentPath("XDG_DATA_HOME"); !data.empty()) {
        return data / kMakerName / kProductName;
    }
    if (const auto home = environmentPath("HOME"); !home.empty()) {
        return home / ".local" / "share" / kMakerName / kProductName;
    }
    // An empty function is allowed and skips this step, where calling it would throw.
    if (auto folder = platformFolder ? platformFolder() : std::filesystem::path();
        !folder.empty()) {
        return folder;
    }
    std::error_code ignored;
    return std::filesystem::current_path(ignored) / "LUMORA-data";
}

bool makeDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so the error code
    // and this test decide instead.
    if (error || !std::filesystem::is_directory(folder, error)) {
        log::error("data folder ", folder.string(), " cannot be created: ",
                   error ? error.message() : std::string("it is not a folder"));
        return false;
    }
    return true;
}

}  // namespace lumora
