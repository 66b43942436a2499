#pragma once

#include <functional>
#include <string>

namespace lumora::engine {

class App;

// True when the program runs in a web page (not on a desktop, not under
// node): the page drives the frames and owns the canvas.
bool inBrowserPage();

// Opens `url` in a new tab of the browser, with no way back to the page
// (SDL's own opener leaves the new tab a handle on ours). Only in a page.
void openInNewTab(const std::string& url);

// False where SDL's gamepad support cannot start: WebAssembly under node has
// no navigator to ask for gamepads.
bool gamepadsPossible();

// True when the page's WebGL canvas keeps its pixels from one frame to the
// next (preserveDrawingBuffer); false elsewhere.
bool pageCanvasKeepsFrame();

// Vibrates the phone through the browser, where the browser has a way to
// (navigator.vibrate); elsewhere, and where it refuses, nothing happens.
void vibrateInPage(int milliseconds);

// Starts writing the data folder's changed files into the page's IndexedDB,
// at once: a page can be closed or its browser killed at any moment, and
// what the folder holds now must survive it. Elsewhere this does nothing.
void keepDataFolderInPage();

// Connects the page's script to a running App. The page calls the exported
// lumora_page_hidden() when it is hidden or closed (the browser sends no
// "will enter background"), lumora_page_resize(W, H) when the canvas needs
// another backing size, lumora_dump() for the scene trees as JSON,
// lumora_capture(FILE) for the canvas as a PNG file, and
// lumora_assets_arrived() once its second package is in the asset folder.
// One App is connected at a time; elsewhere this does nothing.
class BrowserPage {
  public:
    explicit BrowserPage(App& app);
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;
    ~BrowserPage();
};

// Runs `frame` until it returns false, then `finished` once. On a desktop and
// under node this blocks. In a page the browser calls `frame` once per
// animation frame and this returns at once: a blocking loop would freeze it.
void runFrameLoop(std::function<bool()> frame, std::function<void()> finished);

}  // namespace lumora::engine
