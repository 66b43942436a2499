#include "engine/BrowserPage.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/App.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

// Implemented by the page's script library.
extern "C" void lumora_page_open(const char* url);
#endif

namespace lumora::engine {

#ifdef __EMSCRIPTEN__

namespace {

App* gConnectedApp = nullptr;

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void browserFrame(void* arg) {
    if (static_cast<BrowserLoop*>(arg)->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    const std::unique_ptr<BrowserLoop> loop(static_cast<BrowserLoop*>(arg));
    loop->finished();
}

}  // namespace

extern "C" {

// Saves what must survive the page, then writes the files to IndexedDB at
// once: the page may be gone before its next frame.
EMSCRIPTEN_KEEPALIVE void lumora_page_hidden() {
    if (gConnectedApp != nullptr) {
        gConnectedApp->enterBackground();
    }
    keepDataFolderInPage();
}

// The canvas's backing store in pixels, after the page was resized or turned.
EMSCRIPTEN_KEEPALIVE void lumora_page_resize(int width, int height) {
    if (gConnectedApp != nullptr) {
        gConnectedApp->resizeOutput(width, height);
    }
}

// The page wrote the files of its second package into the asset folder.
EMSCRIPTEN_KEEPALIVE void lumora_assets_arrived() {
    if (gConnectedApp != nullptr) {
        gConnectedApp->assetsArrived();
    }
}

// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* lumora_dump() {
    static std::string json;
    json = gConnectedApp != nullptr ? gConnectedApp->dumpScenes() : std::string("null");
    return json.c_str();
}

// Draws the current state into a PNG file of the canvas's size; 1 when done.
EMSCRIPTEN_KEEPALIVE int lumora_capture(const char* file) {
    return gConnectedApp != nullptr && gConnectedApp->captureScreen(file) ? 1 : 0;
}

}  // extern "C"

bool inBrowserPage() {
    return EM_ASM_INT({ return typeof window != 'undefined' && typeof document != 'undefined'; }) !=
           0;
}

void openInNewTab(const std::string& url) {
    lumora_page_open(url.c_str());
}

bool gamepadsPossible() {
    return EM_ASM_INT({ return typeof navigator != 'undefined'; }) != 0;
}

bool pageCanvasKeepsFrame() {
    return EM_ASM_INT({
               const attributes = typeof GLctx != 'undefined' && GLctx.getContextAttributes();
               return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
           }) != 0;
}

void vibrateInPage(int milliseconds) {
    // Answers "not supported" where the browser has no navigator.vibrate.
    emscripten_vibrate(milliseconds);
}

void keepDataFolderInPage() {
    EM_ASM({
        if (Module.lumoraPersist) {
            Module.lumoraPersist();
        }
    });
}

BrowserPage::BrowserPage(App& app) {
    gConnectedApp = &app;
}

BrowserPage::~BrowserPage() {
    gConnectedApp = nullptr;
}

void runFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    if (!inBrowserPage()) {
        while (frame()) {
        }
        finished();
        return;
    }
    auto loop = std::make_unique<BrowserLoop>(BrowserLoop{std::move(frame), std::move(finished)});
    // Ownership passes to the loop, which frees itself when it ends.
    emscripten_set_main_loop_arg(browserFrame, loop.release(), 0, 0);
}

#else

bool inBrowserPage() {
    return false;
}

void openInNewTab(const std::string&) {}

bool gamepadsPossible() {
    return true;
}

bool pageCanvasKeepsFrame() {
    return false;
}

void vibrateInPage(int) {}

void keepDataFolderInPage() {}

BrowserPage::BrowserPage(App&) {}

BrowserPage::~BrowserPage() = default;

void runFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

#endif

}  // namespace lumora::engine
