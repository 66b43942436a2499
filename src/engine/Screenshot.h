#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace lumora::engine {

// Reads the frame drawn so far (before it is presented) and saves it as PNG
// into a folder that exists. Returns false after a message on failure,
// a write that did not reach the file (a full disk) included.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace lumora::engine
