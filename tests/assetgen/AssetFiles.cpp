/*
 * Decodes pictures and sounds into plain memory and runs the generator through the shell, so that
 * tests can check sizes, samples, bytes and exit codes. The loaders return an empty optional on
 * failure and leave the reporting to the caller. A tool run borrows a scratch folder for the error
 * output, which has to be read back before the folder goes away on return.
 */
#include "AssetFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

double Picture::luminance(int x, int y) const {
    // Four bytes a pixel, row by row: in a picture 180 wide, x 1 and y 2 give pixel 361, byte
    // 1444.
    const std::size_t i = static_cast<std::size_t>((y * width + x) * 4);
    return (0.2126 * rgba[i] + 0.7152 * rgba[i + 1] + 0.0722 * rgba[i + 2]) / 255.0;
}

std::optional<Picture> loadPicture(const fs::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        IMG_Load(file.string().c_str()), &SDL_FreeSurface);
    if (!loaded) {
        return std::nullopt;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return std::nullopt;
    }
    Picture p;
    p.width = rgba->w;
    p.height = rgba->h;
    // Asked of the surface as loaded, since the RGBA32 copy has an alpha mask whatever the file
    // held.
    p.hasAlpha = loaded->format->Amask != 0;
    p.rgba.resize(static_cast<std::size_t>(p.width * p.height * 4));
    for (int y = 0; y < p.height; ++y) {
        // Rows are copied one by one because the pitch may exceed width * 4, while p.rgba has no
        // padding.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + p.width * 4, p.rgba.begin() + y * p.width * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return p;
}

std::optional<Wave> loadOgg(const fs::path& file, std::string& problem) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        problem = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    // Made only after a successful open; ov_clear then closes the file on each way out, damaged
    // data included.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&vf, ov_clear);
    const vorbis_info* info = ov_info(&vf, -1);
    Wave w;
    w.channels = info->channels;
    w.sampleRate = static_cast<std::uint32_t>(info->rate);
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got < 0) {
            problem = "damaged Vorbis data";
            return std::nullopt;
        }
        if (got == 0) {
            return w;
        }
        // Low byte first, as asked of ov_read: 0x34 then 0x12 gives 0x1234, and 0xFF 0xFF gives
        // -1.
        for (long i = 0; i + 1 < got; i += 2) {
            w.samples.push_back(
                static_cast<std::int16_t>(static_cast<unsigned char>(buffer[i]) |
                                          static_cast<unsigned char>(buffer[i + 1]) << 8));
        }
    }
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path builtAssets() {
    return LUMORA_TEST_ASSET_DIR;
}

ToolRun runAssetgen(const std::string& arguments, const std::string& environment) {
    const ScratchFolder scratch;
    const fs::path errors = scratch.path() / "stderr.txt";
    const std::string command = environment + " '" + std::string(LUMORA_TEST_ASSETGEN) + "' " +
                                arguments + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    ToolRun run;
    // Stays -1 when the shell did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readBytes(errors);
    return run;
}

ScratchFolder::ScratchFolder() {
    // The process id separates test programs running side by side, the counter the folders within
    // one.
    static std::atomic<int> counter{0};
    _path = fs::temp_directory_path() /
            ("lumora-assetgen-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(_path);
    fs::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code form does not throw on a failed removal, which would end the program in a
    // destructor.
    fs::remove_all(_path, ignored);
}
