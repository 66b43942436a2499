/*
 * Checks, through a table of small config texts, how a user folder is looked up by key: the home
 * folder is filled in, and a line that cannot be used gives an empty path.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/UserFolders.h"

namespace lumora::game {
namespace {

// The name appears in the failure message to tell the cases apart. An empty expected text stands
// for "no folder found".
struct UserDirCase {
    const char* name;
    const char* config;
    const char* expected;
};

// What xdg-user-dirs writes, and what a hand-edited file may hold.
TEST(UserFolders, PicturesFolderIsReadFromTheDesktopsOwnFile) {
    // The home folder is passed in, so $HOME in a value becomes this path whatever the environment
    // of the test run holds.
    const std::filesystem::path home = "/home/player";
    for (const UserDirCase& c : {
             UserDirCase{"japanese desktop",
                         "# This file is written by xdg-user-dirs-update\n"
                         "XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n"
                         "XDG_PICTURES_DIR=\"$HOME/画像\"\n",
                         "/home/player/画像"},
             UserDirCase{"absolute path", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
             UserDirCase{"spaces around", "  XDG_PICTURES_DIR = \"$HOME/Bilder\"  \r\n",
                         "/home/player/Bilder"},
             UserDirCase{"the last line wins",
                         "XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n",
                         "/home/player/b"},
             UserDirCase{"commented out", "# XDG_PICTURES_DIR=\"$HOME/x\"\n", ""},
             UserDirCase{"another key only", "XDG_PICTURES_DIRS=\"$HOME/x\"\n", ""},
             UserDirCase{"relative value", "XDG_PICTURES_DIR=\"photos\"\n", ""},
             UserDirCase{"no quotes", "XDG_PICTURES_DIR=$HOME/x\n", ""},
         }) {
        // The key must match as a whole: XDG_PICTURES_DIRS begins with the same letters and still
        // gives nothing.
        EXPECT_EQ(userDirFromConfig(c.config, "XDG_PICTURES_DIR", home),
                  std::filesystem::path(c.expected))
            << c.name;
    }
}

}  // namespace
}  // namespace lumora::game
