/*
 * Checks the files named in the asset list without decoding them, and writes the list's lines.
 * checkAssets goes through the list; parseLine turns a line into a kind, a name and a size, fileOf
 * picks the file, and problemOf sends it to the check for its format. Each format check returns a
 * reason or an empty string, and the reasons are collected, so one damaged asset does not hide the
 * next. The checks read headers and file ends, not the data between.
 */
#include "base/AssetList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The lengths are spelled out because a view made from a bare literal stops at its first zero
// byte, which would leave the end chunk below empty.
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// The IEND chunk that closes every PNG: length 0, type, CRC.
constexpr std::string_view kPngEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};
constexpr std::size_t kPngHeadBytes = 8 + 8 + 13;  // signature, IHDR's length and type, its data
constexpr std::size_t kWavHeadBytes = 44;
// An Ogg stream's last page carries the end-of-stream flag; it lies within
// the file's last 64 KiB (a page is at most 65,307 bytes).
constexpr std::uintmax_t kOggTailBytes = 65536;
constexpr unsigned char kOggEndOfStream = 0x04;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast a byte of 0x80 or more would be negative where char is signed, and the
        // "or" would set the higher bits.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Starts at the last byte, the most significant one: 24 08 00 00 gives 0x0824, or 2084. The caller
// makes sure that four bytes are there.
std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// `count` bytes from `offset`, or fewer at the file's end.
std::string readAt(std::ifstream& in, std::uintmax_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // A read that ran past the file's end leaves the fail bit set, and seekg does not move while
    // it is; clearing first lets one stream serve several reads.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Empty when the picture is whole and of the listed size.
std::string pngProblem(std::ifstream& in, std::uintmax_t size, int width, int height) {
    const std::string head = readAt(in, 0, kPngHeadBytes);
    if (head.size() < kPngHeadBytes || std::string_view(head).substr(0, 8) != kPngSignature) {
        return "is not a PNG picture";
    }
    if (std::string_view(head).substr(12, 4) != "IHDR") {
        return "is a damaged PNG picture (no header chunk)";
    }
    const std::uint32_t w = bigEndian32(head, 16);
    const std::uint32_t h = bigEndian32(head, 20);
    if (w != static_cast<std::uint32_t>(width) || h != static_cast<std::uint32_t>(height)) {
        return "is " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
               std::to_string(width) + "x" + std::to_string(height);
    }
    // The size test comes first because the subtraction is unsigned and would wrap for a tiny
    // file; 29 header bytes and 12 end bytes make 41 the least accepted.
    if (size < kPngHeadBytes + kPngEnd.size() ||
        readAt(in, size - kPngEnd.size(), kPngEnd.size()) != kPngEnd) {
        return "is cut short (no end chunk)";
    }
    return {};
}

std::string wavProblem(std::ifstream& in, std::uintmax_t size) {
    const std::string head = readAt(in, 0, kWavHeadBytes);
    if (head.size() < kWavHeadBytes || std::string_view(head).substr(0, 4) != "RIFF" ||
        std::string_view(head).substr(8, 4) != "WAVE") {
        return "is not a WAV sound";
    }
    // The RIFF size leaves out the first 8 bytes, so a field of 2084 calls for a file of 2092. It
    // is widened before the addition, as a 32-bit sum would wrap near the top.
    if (std::uintmax_t{littleEndian32(head, 4)} + 8 != size) {
        return "is cut short or overlong (its header gives " +
               std::to_string(std::uintmax_t{littleEndian32(head, 4)} + 8) +
               " bytes, the file has " + std::to_string(size) + ")";
    }
    return {};
}

std::string oggProblem(std::ifstream& in, std::uintmax_t size) {
    if (readAt(in, 0, 4) != "OggS") {
        return "is not an Ogg sound";
    }
    // A 70,000-byte file is read from byte 4,464; one of 65,536 bytes or fewer is read whole,
    // which also keeps the unsigned subtraction from wrapping.
    const std::uintmax_t from = size > kOggTailBytes ? size - kOggTailBytes : 0;
    const std::string tail = readAt(in, from, static_cast<std::size_t>(size - from));
    const std::size_t last = tail.rfind("OggS");
    // The page header's sixth byte holds its flags.
    if (last == std::string::npos || last + 5 >= tail.size() ||
        (static_cast<unsigned char>(tail[last + 5]) & kOggEndOfStream) == 0) {
        return "is cut short (no last page)";
    }
    return {};
}

struct Listed {
    std::string kind;
    std::string name;
    int width = 0;
    int height = 0;
};

// The file a listed asset is kept in, by the extensions its kind may have.
fs::path fileOf(const fs::path& assetDir, const Listed& asset) {
    // The order is a preference: with both files there, the WAV is used. With neither, the WAV's
    // path is returned, so a missing sound can still be reported by name.
    const std::array<const char*, 2> soundTypes = {".wav", ".ogg"};
    if (asset.kind == "sound") {
        for (const char* type : soundTypes) {
            const fs::path file = assetDir / (asset.name + type);
            std::error_code ec;
            if (fs::exists(file, ec)) {
                return file;
            }
        }
        return assetDir / (asset.name + soundTypes.front());
    }
    return assetDir / (asset.name + ".png");
}

std::string problemOf(const fs::path& file, const Listed& asset) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        return "is missing";
    }
    // Settled before the file is opened, since opening a named pipe would wait for a writer.
    if (!fs::is_regular_file(status)) {
        return "is not a regular file";
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        return "cannot be read";
    }
    if (asset.kind == "picture") {
        return pngProblem(in, size, asset.width, asset.height);
    }
    return file.extension() == ".ogg" ? oggProblem(in, size) : wavProblem(in, size);
}

// Empty kind for a line that is not of the list's form.
Listed parseLine(const std::string& line) {
    std::istringstream fields(line);
    Listed asset;
    std::string size;
    fields >> asset.kind >> asset.name;
    if (asset.kind == "picture") {
        fields >> size;
        const auto x = size.find('x');
        try {
            asset.width = x == std::string::npos ? 0 : std::stoi(size.substr(0, x));
            asset.height = x == std::string::npos ? 0 : std::stoi(size.substr(x + 1));
        } catch (const std::exception&) {
            // std::stoi throws for "x64", which has no width, and for a number past int; the zero
            // sends both to the test below.
            asset.width = 0;
        }
        if (asset.width <= 0 || asset.height <= 0) {
            asset.kind.clear();
        }
    } else if (asset.kind != "sound") {
        asset.kind.clear();
    }
    // A name stays inside the asset folder.
    if (asset.name.empty() || asset.name.front() == '/' ||
        asset.name.find("..") != std::string::npos) {
        // An absolute name would replace assetDir in fileOf, because path's operator/ then drops
        // its left side.
        asset.kind.clear();
    }
    return asset;
}

}  // namespace

std::string pictureListLine(const std::string& name, int width, int height) {
    return "picture " + name + " " + std::to_string(width) + "x" + std::to_string(height);
}

std::string soundListLine(const std::string& name) {
    return "sound " + name;
}

std::vector<AssetProblem> checkAssets(const fs::path& assetDir, MISSING_ASSET missing) {
    const fs::path listFile = assetDir / kAssetListName;
    std::vector<AssetProblem> problems;
    std::error_code ec;
    std::ifstream list;
    if (fs::is_regular_file(listFile, ec)) {
        list.open(listFile);
    }
    if (!list.is_open()) {
        problems.push_back({listFile, "is missing (the asset tool writes it with the assets)"});
        return problems;
    }
    std::string line;
    int lineNumber = 0;
    int listed = 0;
    while (std::getline(list, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        const Listed asset = parseLine(line);
        if (asset.kind.empty()) {
            problems.push_back({listFile, "line " + std::to_string(lineNumber) + " is damaged"});
            continue;
        }
        // Counted before the test for files yet to arrive, so a list whose files are all still
        // missing is not reported as empty.
        ++listed;
        const fs::path file = fileOf(assetDir, asset);
        if (std::error_code gone; missing == MISSING_ASSET::MAY_ARRIVE && !fs::exists(file, gone)) {
            continue;
        }
        if (std::string reason = problemOf(file, asset); !reason.empty()) {
            problems.push_back({file, std::move(reason)});
        }
    }
    // Damaged lines have already left a problem, so this is for a list that is empty or holds
    // nothing but blank lines.
    if (listed == 0 && problems.empty()) {
        problems.push_back({listFile, "lists no assets"});
    }
    return problems;
}

}  // namespace lumora
