#pragma once

#include <filesystem>
#include <string>

namespace lumora::game {

// The share sheet of a web page: the Web Share API with the picture where
// the browser has it, otherwise the picture is downloaded. Only called in a
// page (engine::inBrowserPage()).
void shareFromPage(const std::string& text, const std::string& link,
                   const std::filesystem::path& image);

}  // namespace lumora::game
