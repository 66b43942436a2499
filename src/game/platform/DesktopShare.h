#pragma once

#include <filesystem>
#include <string>

#include "engine/App.h"

namespace lumora::game {

// How wide a folder the share notice shows, in half-width columns.
inline constexpr std::size_t kNoticeFolderColumns = 36;

// The folder as the share notice shows it: the home folder as "~", and a
// path too wide for the line cut at its start, after "…".
std::string folderForNotice(const std::filesystem::path& folder, const std::filesystem::path& home);
std::filesystem::path homeFolder();

// The desktop's stand-in for a phone's share sheet: keeps a time-stamped
// copy of the picture in the player's pictures folder, puts the text and
// link on the clipboard and says briefly where the picture went.
class DesktopShare {
  public:
    DesktopShare(engine::App& app, std::filesystem::path picturesFolder);

    void share(const std::string& text, const std::string& link,
               const std::filesystem::path& image);

  private:
    void showNotice(const std::string& message);

    engine::App& _app;
    std::filesystem::path _picturesFolder;
};

}  // namespace lumora::game
