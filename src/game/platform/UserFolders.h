#pragma once

#include <filesystem>
#include <string_view>

namespace lumora::game {

// The folder the desktop names for a kind of user file in user-dirs.dirs
// (the file xdg-user-dir reads): `key` is "XDG_PICTURES_DIR" and the like.
// Values are "$HOME/…" or absolute paths, as xdg-user-dirs writes them;
// empty when the key is missing or its value is neither.
std::filesystem::path userDirFromConfig(std::string_view configText, std::string_view key,
                                        const std::filesystem::path& home);

// The user's real pictures folder: the desktop's choice in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), which is "~/画像"
// on a Japanese desktop; else $XDG_PICTURES_DIR; else ~/Pictures; else
// `fallback` without a home.
std::filesystem::path userPicturesFolder(const std::filesystem::path& fallback);

}  // namespace lumora::game
