#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reading back what the generator wrote, and running it.

struct Picture {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint8_t> rgba;

    int alpha(int x, int y) const {
        return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)];
    }
    // Perceived brightness of the colour, 0..1, ignoring alpha.
    double luminance(int x, int y) const;
};

// The picture as RGBA bytes, or nothing when the file does not load.
std::optional<Picture> loadPicture(const std::filesystem::path& file);

// A sound file decoded to 16-bit samples.
struct Wave {
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return sampleRate == 0 ? 0 : static_cast<double>(samples.size()) / sampleRate;
    }
};

// Decodes an Ogg Vorbis file whole (libvorbisfile); on failure says why.
std::optional<Wave> loadOgg(const std::filesystem::path& file, std::string& problem);

std::string readBytes(const std::filesystem::path& file);

std::filesystem::path builtAssets();

struct ToolRun {
    int exitCode = -1;
    std::string errors;
};

// Runs lumora_assetgen with the arguments (already shell-quoted), optionally
// under extra environment assignments such as "FONTCONFIG_FILE=/x".
ToolRun runAssetgen(const std::string& arguments, const std::string& environment = "");

// A fresh folder for one test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::string quoted() const { return "'" + _path.string() + "'"; }

  private:
    std::filesystem::path _path;
};
