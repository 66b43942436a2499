/*
 * Reads generated pictures and sounds back into plain memory and runs the generator as a shell
 * command. Pictures go through SDL_image, while WAVE files are parsed here from the raw bytes; a
 * failure comes back as an empty optional. The tool's error output goes to a file in a scratch
 * folder and is read before the folder is removed.
 */
#include "AssetFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

// The weights add up to 1, so white gives 1 and pure green 0.7152. The stored bytes are used
// without undoing gamma, and x and y must lie inside the picture.
double Picture::luminance(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>((y * width + x) * 4);
    return (0.2126 * rgba[i] + 0.7152 * rgba[i + 1] + 0.0722 * rgba[i + 2]) / 255.0;
}

std::optional<Picture> loadPicture(const fs::path& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        IMG_Load(file.string().c_str()), &SDL_FreeSurface);
    if (!loaded) {
        return std::nullopt;
    }
    // RGBA32 fixes the byte order in memory as R, G, B, A on either endianness, which the offsets
    // in Picture rely on.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return std::nullopt;
    }
    Picture p;
    p.width = rgba->w;
    p.height = rgba->h;
    // Taken from the surface as loaded, because the converted one has an alpha mask in any case.
    p.hasAlpha = loaded->format->Amask != 0;
    p.rgba.resize(static_cast<std::size_t>(p.width * p.height * 4));
    for (int y = 0; y < p.height; ++y) {
        // SDL may pad its rows, so pitch can exceed width * 4; copying row by row packs them
        // tightly.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + p.width * 4, p.rgba.begin() + y * p.width * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return p;
}

namespace {

// The cast to unsigned char stops bytes from 0x80 up from being sign-extended. Bytes 44 AC 00 00
// give 44100. The caller makes sure that four bytes exist at the offset.
std::uint32_t le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<Wave> loadWave(const fs::path& file, std::string& problem) {
    const std::string b = readBytes(file);
    // The length test comes first, since compare throws when its start lies past the end. A file
    // that cannot be opened reads as empty and stops here too.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        problem = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The stored size leaves out the first 8 bytes: a file of 44 bytes holds 36.
    if (le32(b, 4) != b.size() - 8) {
        problem = "RIFF size does not match the file size";
        return std::nullopt;
    }
    Wave w;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = le32(b, at + 4);
        if (at + 8 + size > b.size()) {
            problem = "chunk " + id + " runs past the end of the file";
            return std::nullopt;
        }
        // A fmt chunk under 16 bytes is skipped like an unknown one, so the data chunk then
        // reports it as missing.
        if (id == "fmt " && size >= 16) {
            w.format = le16(b, at + 8);
            w.channels = le16(b, at + 10);
            w.sampleRate = le32(b, at + 12);
            w.bitsPerSample = le16(b, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                problem = "data chunk before the fmt chunk";
                return std::nullopt;
            }
            // Samples are read as 16-bit whatever bitsPerSample says, so check that field before
            // using them. An odd last byte is dropped, and parsing ends with this chunk.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(le16(b, at + 8 + i)));
            }
            return w;
        }
        // Chunks are padded to even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    problem = "no data chunk";
    return std::nullopt;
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
    // The environment text stands first so that the shell takes it as assignments for this one
    // command.
    const std::string command = environment + " '" + std::string(LUMORA_TEST_ASSETGEN) + "' " +
                                arguments + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    ToolRun run;
    // system returns a wait status, not an exit code; -1 marks a shell that did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readBytes(errors);
    return run;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    _path = fs::temp_directory_path() /
            ("lumora-assetgen-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process id and counter keep names apart among running tests; a folder left by an earlier
    // process with the same id is cleared here.
    fs::remove_all(_path);
    fs::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which in a destructor would end
    // the program.
    fs::remove_all(_path, ignored);
}
