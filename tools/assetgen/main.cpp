// lumora_assetgen: draws every picture and synthesizes every sound of the
// game into an asset folder. Run by the build; the same bytes every time.

#include <SDL_image.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AssetList.h"
#include "pictures/Catalog.h"
#include "render/PngFile.h"
#include "sounds/OggFile.h"
#include "sounds/SoundCatalog.h"

namespace fs = std::filesystem;
using namespace lumora::assetgen;

namespace {

constexpr std::string_view kUsage =
    "usage: lumora_assetgen [--database PATH] [--only TEXT] OUTPUT_DIR\n"
    "       lumora_assetgen [--database PATH] --list\n"
    "Draws the pictures (Images/**.png) and synthesizes the sounds (Audio/**.ogg)\n"
    "of LUMORA into OUTPUT_DIR, with assets.list, the list the game checks at start.\n"
    "  --database PATH  the packaged LUMORA.sqlite, read for the shop's detail\n"
    "                   pictures (Images/ServiceDetail); without it they are left out\n"
    "  --only TEXT      make only the assets whose name contains TEXT\n"
    "  --list           print the name of every asset and stop\n";

// The command line after parsing. An empty only selects each asset, and an unset database leaves
// the shop's detail pictures out. The output folder may be empty when help or list is set.
struct Options {
    fs::path output;
    std::optional<fs::path> database;
    std::string only;
    bool list = false;
    bool help = false;
};

// Returns an empty string when the arguments make sense, else the complaint.
std::string parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--list") {
            options.list = true;
        } else if (arg == "--only") {
            if (i + 1 >= argc) {
                return "--only needs a value";
            }
            // The next argument is taken as the value whatever it looks like: "--only --list"
            // searches for names containing "--list" and does not list. When the option is
            // repeated, the last value wins.
            options.only = argv[++i];
        } else if (arg == "--database") {
            if (i + 1 >= argc) {
                return "--database needs a value";
            }
            options.database = argv[++i];
        } else if (arg.starts_with("-")) {
            // This stands before the folder case, so an output folder whose name begins with a
            // dash has to be written as "./-name".
            return "unknown option " + std::string(arg);
        } else if (options.output.empty()) {
            options.output = arg;
        } else {
            return "more than one output folder given";
        }
    }
    // Help and the list write no files and so need no folder.
    if (!options.help && !options.list && options.output.empty()) {
        return "no output folder given";
    }
    return {};
}

void warn(const std::string& message) {
    std::cerr << "lumora_assetgen: warning: " << message << "\n";
}

// The pictures of this run: those that need no data, and the shop's detail
// pictures when the database can be read. A build without them still gives
// a playable game, so a missing database is a warning, not a failure.
std::vector<PictureJob> picturesFor(const Options& options) {
    std::vector<PictureJob> pictures = allPictures();
    constexpr std::string_view kLeftOut = "; the shop's detail pictures are not drawn";
    if (!options.database) {
        warn(std::string("no --database given") + std::string(kLeftOut));
        return pictures;
    }
    std::string problem;
    const auto levels = readServiceLevels(*options.database, problem);
    if (!levels) {
        warn(problem + std::string(kLeftOut));
        return pictures;
    }
    std::vector<std::string> warnings;
    // The detail jobs go after the fixed ones; they are moved, as the returned list is not used
    // again.
    for (PictureJob& job : serviceDetailPictures(*levels, warnings)) {
        pictures.push_back(std::move(job));
    }
    for (const std::string& warning : warnings) {
        warn(options.database->string() + ": " + warning);
    }
    return pictures;
}

// A case-sensitive search in the name without its extension: "Ads/Banner" selects
// Images/Ads/BannerTop, while "BannerTop.png" selects nothing.
bool wanted(const Options& options, const std::string& name) {
    return options.only.empty() || name.find(options.only) != std::string::npos;
}

// Creates the folders of a file inside the output folder.
bool prepare(const fs::path& file, std::string& error) {
    // The error code is tested and not the return value, because create_directories also returns
    // false when the folder already exists.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

std::vector<std::string> writeSounds(const Options& options) {
    std::vector<std::string> failures;
    for (const SoundJob& job : allSounds()) {
        if (!wanted(options, job.name)) {
            continue;
        }
        const fs::path file = options.output / (job.name + kSoundExtension);
        std::string error;
        if (!prepare(file, error) || !writeOgg(job.synthesize(), file, error)) {
            failures.push_back(file.string() + ": " + error);
        }
    }
    return failures;
}

std::vector<std::string> writePictures(const Options& options,
                                       const std::vector<PictureJob>& pictures) {
    std::vector<std::string> failures;
    // One typesetter serves the whole run, and the jobs use it one after another on this thread.
    Typesetter typesetter;
    for (const PictureJob& job : pictures) {
        if (!wanted(options, job.name)) {
            continue;
        }
        const fs::path file = options.output / (job.name + ".png");
        const Canvas canvas = job.draw(typesetter);
        std::string error;
        // The size in the job is also what --list prints, so a drawing that disagrees with it is a
        // failure and is not written.
        if (canvas.width() != job.width || canvas.height() != job.height) {
            failures.push_back(file.string() + ": drawn at the wrong size");
        } else if (!prepare(file, error) || !writePng(canvas, file, error)) {
            failures.push_back(file.string() + ": " + error);
        }
    }
    return failures;
}

// The list the game checks its asset folder against at start: every asset
// of a full run, written last and renamed into place, so that a run that
// failed leaves the list of the last good one (or none).
bool writeAssetList(const Options& options, const std::vector<PictureJob>& pictures,
                    std::string& error) {
    const fs::path list = options.output / lumora::kAssetListName;
    const fs::path partial = fs::path(list).concat(".partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        for (const PictureJob& job : pictures) {
            out << lumora::pictureListLine(job.name, job.width, job.height) << "\n";
        }
        for (const SoundJob& job : allSounds()) {
            out << lumora::soundListLine(job.name) << "\n";
        }
        out.close();
        if (!out) {
            error = partial.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, list, ec);
    if (ec) {
        error = list.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// SDL_image's PNG support, started for the run and stopped on every way out.
class ImageSession {
  public:
    ImageSession() { IMG_Init(IMG_INIT_PNG); }
    ~ImageSession() { IMG_Quit(); }
    ImageSession(const ImageSession&) = delete;
    ImageSession& operator=(const ImageSession&) = delete;
};

// Tells a mistyped --only from a run with nothing to do. With an empty filter the first picture
// already answers yes.
bool anyWanted(const Options& options, const std::vector<PictureJob>& pictures) {
    for (const PictureJob& job : pictures) {
        if (wanted(options, job.name)) {
            return true;
        }
    }
    for (const SoundJob& job : allSounds()) {
        if (wanted(options, job.name)) {
            return true;
        }
    }
    return false;
}

int run(const Options& options, const std::vector<PictureJob>& pictures) {
    if (options.list) {
        for (const PictureJob& job : pictures) {
            std::cout << job.name << ".png " << job.width << "x" << job.height << "\n";
        }
        for (const SoundJob& job : allSounds()) {
            std::cout << job.name << kSoundExtension << "\n";
        }
        return 0;
    }
    const ImageSession images;
    // Sounds need nothing of SDL, so they are made alongside the pictures.
    auto sounds = std::async(std::launch::async, writeSounds, std::cref(options));
    std::vector<std::string> failures = writePictures(options, pictures);
    for (std::string& failure : sounds.get()) {
        failures.push_back(std::move(failure));
    }
    // A partial run (--only) leaves the list alone: it describes the full set.
    if (std::string error;
        failures.empty() && options.only.empty() && !writeAssetList(options, pictures, error)) {
        failures.push_back(error);
    }
    for (const std::string& failure : failures) {
        std::cerr << "lumora_assetgen: " << failure << "\n";
    }
    return failures.empty() ? 0 : 1;
}

}  // namespace

// Exit codes: 0 when the work, the list or the help succeeded, 1 when an asset failed or an
// exception arrived, 2 when the arguments made no sense or matched no asset.
int main(int argc, char** argv) {
    try {
        Options options;
        const std::string complaint = parse(argc, argv, options);
        if (!complaint.empty()) {
            std::cerr << "lumora_assetgen: " << complaint << "\n" << kUsage;
            return 2;
        }
        // Complaints are handled first, so "--help --bogus" prints the complaint and returns 2.
        if (options.help) {
            std::cout << kUsage;
            return 0;
        }
        // The database is read before the filter is checked, since the names of the detail
        // pictures depend on its rows. Its warnings go to the error stream and do not mix with the
        // output of --list.
        const std::vector<PictureJob> pictures = picturesFor(options);
        if (!anyWanted(options, pictures)) {
            std::cerr << "lumora_assetgen: no asset name contains \"" << options.only << "\"\n"
                      << kUsage;
            return 2;
        }
        return run(options, pictures);
    } catch (const std::exception& e) {
        std::cerr << "lumora_assetgen: " << e.what() << "\n";
        return 1;
    }
}
