#pragma once

#include <filesystem>
#include <string>

#include "render/Canvas.h"

namespace lumora::assetgen {

// Writes the picture as an 8-bit RGBA PNG; on failure returns false with the reason.
bool writePng(const Canvas& canvas, const std::filesystem::path& file, std::string& error);

}  // namespace lumora::assetgen
