#pragma once

#include <filesystem>
#include <string>

#include "sounds/Sound.h"

namespace lumora::assetgen {

// The extension of every sound file the tool writes.
inline constexpr const char* kSoundExtension = ".ogg";

// Ogg Vorbis, mono, at a quality (0.5 of libvorbis's -0.1..1 scale) that a
// listener cannot tell from the PCM on these sounds. The stream's serial is
// fixed, so the same sound gives the same bytes. On failure returns false
// with the reason.
bool writeOgg(const Sound& sound, const std::filesystem::path& file, std::string& error);

}  // namespace lumora::assetgen
