#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace lumora::engine {

class PicturePrefetch;
class Screen;

struct AppConfig {
    // Dummy video and audio drivers, the software renderer, an off-screen
    // target and a virtual clock of exactly 1/60 s per frame.
    bool headless = false;
    // Headless only: compose as for an output that forgets its frame (a
    // window, a page), so that path's cost can be measured without one.
    bool outputForgetsFrame = false;
    // The window's (or the off-screen target's) first size in pixels; the
    // game's screen is boxed inside it when its shape asks for that.
    int screenWidth = 540;
    int screenHeight = 960;
    // Asset paths without extension: the picture shown around a boxed game
    // (none: the clear colour) and the window's icon (none: the system's).
    std::string backdropPicture;
    std::string windowIcon;
    // Empty: SDL's per-user folder for the maker and the product.
    std::filesystem::path dataDir;
    std::filesystem::path assetDir = "build/assets";
    // Empty: no script.
    std::filesystem::path scriptPath;
    // Where SIGUSR1 writes the scene trees as JSON, for a test that drives a
    // real window from outside; empty: the signal is not taken.
    std::filesystem::path dumpFile;
    std::string windowTitle = "LUMORA";
    // The text font used where fontconfig finds no Japanese one; empty: none.
    std::filesystem::path fontFile;
    Color clearColor = colors::black;
    // Pictures already decoding for the first frame; none: all are decoded
    // when first drawn.
    std::shared_ptr<PicturePrefetch> prefetch;
};

// Notifications for the game; all run on the main thread between frames'
// stages, never inside a component callback.
struct AppHooks {
    // Every service of the application is open and the first scene is not
    // built yet: the game builds what its scenes need. False ends start-up
    // (the hook has said why).
    std::function<bool()> onStarted;
    // The application is about to end (window closed, quit requested): save.
    std::function<void()> onQuit;
    // The system is about to suspend the application (phones): save.
    std::function<void()> onWillEnterBackground;
    std::function<void()> onDidEnterForeground;
    std::function<void(const Screen&)> onScreenResized;
    // More files are in the asset folder (a page's second package): load
    // what was missing before.
    std::function<void()> onAssetsArrived;
};

}  // namespace lumora::engine
