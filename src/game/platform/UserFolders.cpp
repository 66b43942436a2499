/*
 * Finds the pictures folder by trying sources in turn: the desktop's config file, the environment,
 * then a default below the home folder. The config parser works on text passed to it and touches
 * no files itself. Nothing checks that the resulting folder exists.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace lumora::game {

namespace {

// Returns a view into the argument, which must outlive it. Trimming '\r' lets files with Windows
// line ends parse as well.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

}  // namespace

std::filesystem::path userDirFromConfig(std::string_view configText, std::string_view key,
                                        const std::filesystem::path& home) {
    std::istringstream lines{std::string(configText)};
    std::string line;
    std::filesystem::path found;
    while (std::getline(lines, line)) {
        std::string_view entry = trimmed(line);
        if (entry.empty() || entry.front() == '#' || !entry.starts_with(key)) {
            continue;
        }
        entry = trimmed(entry.substr(key.size()));
        // Requiring '=' right after the key rejects longer names that merely start with it, such
        // as XDG_PICTURES_DIR_OLD.
        if (entry.empty() || entry.front() != '=') {
            continue;
        }
        entry = trimmed(entry.substr(1));
        // The size test rejects a lone quote, which would otherwise pass as both the opening and
        // the closing one.
        if (entry.size() < 2 || entry.front() != '"' || entry.back() != '"') {
            continue;
        }
        const std::string_view value = entry.substr(1, entry.size() - 2);
        constexpr std::string_view kHome = "$HOME";
        // The last assignment wins, as when the shell reads the file.
        if (value.starts_with(kHome) && !home.empty()) {
            // For "$HOME/Photos" the rest is "/Photos". relative_path() drops the leading slash;
            // joined as an absolute path it would replace the home folder instead of extending it.
            const std::string_view rest = value.substr(kHome.size());
            found = rest.empty() ? home : home / std::filesystem::path(rest).relative_path();
        } else if (!value.empty() && value.front() == '/') {
            found = std::filesystem::path(value);
        }
    }
    // Lines that were skipped never reset the result, so an earlier valid assignment survives a
    // later malformed one.
    return found;
}

std::filesystem::path userPicturesFolder(const std::filesystem::path& fallback) {
    const std::filesystem::path home = environmentPath("HOME");
    if (home.empty()) {
        return fallback;
    }
    std::filesystem::path config = environmentPath("XDG_CONFIG_HOME");
    if (config.empty()) {
        config = home / ".config";
    }
    std::ifstream file(config / "user-dirs.dirs");
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        const std::filesystem::path chosen =
            userDirFromConfig(text.str(), "XDG_PICTURES_DIR", home);
        // A desktop that points the pictures at the home folder itself has none.
        if (!chosen.empty() && chosen != home) {
            return chosen;
        }
    }
    // Set in the environment, as xdg-user-dir also honours it.
    if (const std::filesystem::path set = environmentPath("XDG_PICTURES_DIR"); !set.empty()) {
        return set;
    }
    return home / "Pictures";
}

}  // namespace lumora::game
