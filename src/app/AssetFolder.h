#pragma once

#include <filesystem>

namespace lumora::app {

// Where the packaged database, pictures and sounds are: the folder given
// with --asset-dir when there is one; else the installed copy beside the
// binary (`../share/lumora` from the folder the binary is in), so an
// installed game runs from any folder; else the build folder, for
// developers running build/lumora. An installed copy is recognised by its
// packaged database.
std::filesystem::path findAssetFolder(const std::filesystem::path& chosen,
                                      const std::filesystem::path& binaryFolder,
                                      const std::filesystem::path& buildFolder);

// The folder the running binary is in (SDL's base path); empty when the
// system cannot tell.
std::filesystem::path binaryFolder();

}  // namespace lumora::app
