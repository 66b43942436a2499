/*
 * Resolves the asset folder without throwing on file system errors, and asks SDL for the binary's
 * own folder.
 */
#include "AssetFolder.h"

#include <SDL.h>

#include <memory>
#include <system_error>

#include "global/GlobalData.h"

namespace lumora::app {

std::filesystem::path findAssetFolder(const std::filesystem::path& chosen,
                                      const std::filesystem::path& binaryFolder,
                                      const std::filesystem::path& buildFolder) {
    if (!chosen.empty()) {
        return chosen;
    }
    if (!binaryFolder.empty()) {
        const std::filesystem::path installed =
            (binaryFolder / ".." / "share" / "lumora").lexically_normal();
        // With an error code the test does not throw: an unreadable folder counts as not
        // installed.
        std::error_code error;
        if (std::filesystem::is_regular_file(installed / GlobalData::DB_NAME, error)) {
            return installed;
        }
    }
    return buildFolder;
}

std::filesystem::path binaryFolder() {
    // SDL allocates this string, so SDL_free has to release it; null becomes an empty path.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return base ? std::filesystem::path(base.get()) : std::filesystem::path();
}

}  // namespace lumora::app
