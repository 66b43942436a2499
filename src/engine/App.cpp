#include "engine/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>

#include "base/DataFolder.h"
#include "base/Log.h"
#include "engine/BrowserPage.h"
#include "engine/SceneDump.h"
#include "engine/Screenshot.h"
#include "engine/Texture.h"
#include "engine/WindowSystem.h"

namespace lumora::engine {

namespace {
constexpr double kHeadlessStep = 1.0 / 60.0;
constexpr const char* kFullscreenKey = "FULLSCREEN_KEY";
// A window manager frames a new window within a few milliseconds; without
// one the window gets no frame, and nothing is waited for.
constexpr int kFrameWaitSteps = 10;
constexpr Uint32 kFrameWaitStepMs = 10;
// Frames the window system has to answer a change of the window's size or
// of full screen before the game draws for what the window really has.
constexpr int kWindowAnswerFrames = 45;

volatile std::sig_atomic_t dumpRequested = 0;
extern "C" void requestDump(int) {
    dumpRequested = 1;
}

bool writeFileAtomically(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}
}  // namespace

// SDL and its satellite libraries, initialised for the life of the App.
class SdlSession {
  public:
    SdlSession() = default;
    // A copy would shut the libraries down a second time.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession() {
        // Closed in the reverse order of opening. Each flag is true only if its library started,
        // so a partly failed open() is undone correctly.
        if (_ttf) {
            TTF_Quit();
        }
        if (_image) {
            IMG_Quit();
        }
        if (_sdl) {
            SDL_Quit();
        }
    }

    bool open() {
        _sdl = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        // Without gamepads the game still plays with mouse, touch and keys.
        if (_sdl && gamepadsPossible() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            log::info("no gamepad support: ", SDL_GetError());
        }
        // Only a failure of SDL itself is fatal; missing PNG, text or gamepad support is logged
        // and the start goes on.
        if (!_sdl) {
            log::error("SDL cannot start: ", SDL_GetError());
            return false;
        }
        // IMG_Init() returns the formats it has ready, so the PNG bit has to be picked out of the
        // result.
        _image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        if (!_image) {
            log::error("SDL_image has no PNG support: ", IMG_GetError());
        }
        _ttf = TTF_Init() == 0;
        if (!_ttf) {
            log::error("SDL_ttf cannot start: ", TTF_GetError(), "; text will not be drawn");
        }
        return true;
    }

  private:
    bool _sdl = false;
    bool _image = false;
    bool _ttf = false;
};

namespace {

// Lets a script drive the application through its ordinary paths.
class AppScriptHost : public ScriptHost {
  public:
    explicit AppScriptHost(App& app) : _app(app) {}

    Node* findNode(std::string_view name) override { return _app.find(name); }
    void pointerDown(Vec2 point) override { _app.input().pointerDown(point); }
    void pointerUp(Vec2 point) override { _app.input().pointerUp(point); }
    bool isPointerDown() const override { return _app.input().isPointerDown(); }
    void key(SDL_Scancode scancode, bool down) override {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        _app.input().handleEvent(event);
    }
    bool screenshot(const std::filesystem::path& file) override { return _app.captureScreen(file); }
    std::string focusedControl() override {
        const Node* control = _app.input().focusedControl();
        return control ? control->name() : std::string();
    }
    bool dump(const std::filesystem::path& file) override {
        std::error_code error;
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path(), error);
        }
        std::ofstream out(file, std::ios::trunc);
        out << _app.dumpScenes();
        return static_cast<bool>(out.flush());
    }

  private:
    App& _app;
};

}  // namespace

App::App(AppConfig config)
    : _config(std::move(config)),
      _view(_config.screenWidth, _config.screenHeight),
      _screen(_view.game().w, _view.game().h),
      _clock(_config.headless ? FrameClock::virtualSteps(kHeadlessStep) : FrameClock::realTime()),
      _director(this) {
    // Exists before start() so the game can bind its keys while setting up.
    _input = std::make_unique<Input>(
        [this] {
            // Collected anew at each call, because the current scene changes and does not exist
            // before the first one is built. The persistent root comes first.
            std::vector<Node*> roots{&_director.persistent().root()};
            if (Scene* scene = _director.current()) {
                roots.push_back(&scene->root());
            }
            return roots;
        },
        [this](std::string_view name) { return _director.find(name); });
    _input->onFullscreen = [this] { toggleFullscreen(); };
}

// Defined here because SdlSession is a complete type only in this file, and destroying the pointer
// to it needs the full type.
App::~App() = default;

void App::registerScene(std::string name, SceneFactory factory) {
    _director.registerScene(std::move(name), std::move(factory));
}

void App::registerTemplate(std::string name, TemplateFactory factory) {
    _templates.add(std::move(name), std::move(factory));
}

Node& App::instantiate(std::string_view templateName, Node& parent) {
    Scene* scene = parent.scene();
    // A parent that belongs to no scene simply takes the copy as a child; otherwise the copy is
    // handed to the parent's scene, which places it.
    if (scene == nullptr) {
        return parent.addChild(_templates.instantiate(templateName));
    }
    return scene->adopt(_templates.instantiate(templateName), parent);
}

// Returns the exit status: 1 when the start failed, otherwise the status given to the first
// quit().
int App::run() {
    if (!start()) {
        return _status;
    }
    while (_running) {
        frame();
    }
    return _status;
}

bool App::start() {
    if (_sdl) {
        return _running;
    }
    const auto fail = [this](const std::string& message) {
        if (!message.empty()) {
            std::cerr << message << '\n';
        }
        _status = 1;
        return false;
    };
    if (!_config.scriptPath.empty()) {
        ParsedScript parsed = loadScript(_config.scriptPath);
        if (const auto* error = std::get_if<ScriptError>(&parsed)) {
            return fail(error->message());
        }
        _script = std::make_unique<ScriptRunner>(std::get<Script>(std::move(parsed)), std::cerr);
    }
    // Taken before the window shows, so a test that sees the window may ask.
    if (!_config.dumpFile.empty()) {
        std::signal(SIGUSR1, requestDump);
    }
    if (_config.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    // The back button must arrive as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _sdl = std::make_unique<SdlSession>();
    if (!_sdl->open() || !openVideo()) {
        return fail("LUMORA cannot open its display; see the log above");
    }
    const std::filesystem::path dataFolder = dataFolderPath(_config.dataDir, preferencePath);
    if (!makeDataFolder(dataFolder)) {
        return fail("LUMORA has no writable data folder; see the log above");
    }
    _fonts = std::make_unique<Fonts>(_config.fontFile);
    _resources = std::make_unique<Resources>(_config.assetDir, _sdlRenderer.get());
    _resources->usePrefetch(std::move(_config.prefetch));
    const Uint32 outputFormat =
        _offscreen ? _offscreen->format->format : SDL_GetWindowPixelFormat(_window.get());
    _renderer = std::make_unique<Renderer>(_sdlRenderer.get(), *_fonts, outputFormat);
    // Headless runs have no listener: a device (even SDL's dummy one) would
    // cost a mixing thread and the decoding of every clip for nothing.
    _audio = std::make_unique<Audio>(!_config.headless);
    _audio->keepEffectJournal(!_config.scriptPath.empty());
    _preferences = std::make_unique<Preferences>(dataFolder / "preferences.txt");
    _platform = std::make_unique<Platform>(dataFolder, _config.headless);
    setWindowIcon();
    if (_preferences->getFloat(kFullscreenKey, 0.0f) != 0.0f) {
        applyFullscreen(true);
    }
    refreshScreen();

    if (!_director.hasScene(_firstScene)) {
        return fail("the first scene '" + _firstScene + "' is not registered");
    }
    if (_hooks.onStarted && !_hooks.onStarted()) {
        return fail("");
    }
    _director.loadScene(_firstScene);
    _director.applyRequests();
    if (_director.current() == nullptr) {
        return fail("the first scene '" + _firstScene + "' could not be built");
    }
    if (!_config.headless && inBrowserPage()) {
        _page = std::make_unique<BrowserPage>(*this);
    }
    _running = true;
    return true;
}

bool App::openVideo() {
    if (_config.headless) {
        _offscreen.reset(SDL_CreateRGBSurfaceWithFormat(
            0, _view.outputWidth(), _view.outputHeight(), 32, SDL_PIXELFORMAT_RGBA32));
        if (_offscreen) {
            _sdlRenderer.reset(SDL_CreateSoftwareRenderer(_offscreen.get()));
        }
        if (!_sdlRenderer) {
            log::error("no off-screen renderer: ", SDL_GetError());
            return false;
        }
        return true;
    }
    // In a page the canvas's pixels are the size asked for and the page fits
    // it into the view itself; a resizable or display-fitted window would
    // fill the page.
    const Uint32 windowFlags =
        inBrowserPage() ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow(_config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, _view.outputWidth(),
                                   _view.outputHeight(), windowFlags));
    if (!_window) {
        log::error("no window: ", SDL_GetError());
        return false;
    }
    _sdlRenderer.reset(SDL_CreateRenderer(_window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!_sdlRenderer) {
        log::info("no accelerated renderer (", SDL_GetError(), "); using software");
        _sdlRenderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_sdlRenderer) {
        log::error("no renderer: ", SDL_GetError());
        return false;
    }
    // After the renderer, which may make the window anew for its own use.
    if (!inBrowserPage()) {
        fitWindowToDisplay();
    }
    _outputKeepsFrame = inBrowserPage() && pageCanvasKeepsFrame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_sdlRenderer.get(), &info);
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 &&
        mode.refresh_rate > 0) {
        _refreshRate = mode.refresh_rate;
    }
    log::info("renderer ", info.name, _vsync ? " with vsync" : " without vsync, paced to ",
              _vsync ? "" : std::to_string(_refreshRate) + " Hz");
    return true;
}

// The window keeps the shape it was asked for and shrinks (or grows) to the
// display's usable area, its frame (title bar and borders) included, so no
// part of it opens under a panel or off screen. The frame is known once the
// window manager has framed the shown window.
void App::fitWindowToDisplay() {
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const int waitSteps = windowManagerRuns(_window.get()) ? kFrameWaitSteps : 0;
    for (int step = 0; step < waitSteps; ++step) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(_window.get(), &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0) {
            break;
        }
        SDL_Delay(kFrameWaitStepMs);
    }
    const int roomWidth = usable.w - left - right;
    const int roomHeight = usable.h - top - bottom;
    if (roomWidth <= 0 || roomHeight <= 0) {
        return;
    }
    const double wanted = static_cast<double>(_view.outputHeight()) / _view.outputWidth();
    int height = roomHeight;
    auto width = static_cast<int>(height / wanted);
    if (width > roomWidth) {
        width = roomWidth;
        height = static_cast<int>(width * wanted);
    }
    SDL_SetWindowSize(_window.get(), width, height);
    // The position is the inside's; the frame lies around it.
    SDL_SetWindowPosition(_window.get(), usable.x + left + (roomWidth - width) / 2,
                          usable.y + top + (roomHeight - height) / 2);
}

// Gamepads come and go while the game runs; each is opened when it arrives
// (the device index of the event) and closed by its instance id when it leaves.
void App::openGamepad(int deviceIndex) {
    GameControllerHandle pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) {
        log::info("gamepad ", deviceIndex, " cannot be opened: ", SDL_GetError());
        return;
    }
    // The id stays with the gamepad while it is connected, whereas the device index can change as
    // others come and go, so the map is keyed by the id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    log::info("gamepad connected: ",
              SDL_GameControllerName(pad.get()) ? SDL_GameControllerName(pad.get()) : "unnamed");
    _gamepads[id] = std::move(pad);
}

void App::setWindowIcon() {
    if (!_window || _config.windowIcon.empty()) {
        return;
    }
    const std::filesystem::path file = _resources->pathOf(_config.windowIcon + ".png");
    const SurfaceHandle icon(IMG_Load(file.string().c_str()));
    if (!icon) {
        log::info("no window icon (", IMG_GetError(), ")");
        return;
    }
    // SDL keeps its own copy of the picture, so the surface may be freed when this function
    // returns.
    SDL_SetWindowIcon(_window.get(), icon.get());
}

// Measures the output and brings every size derived from it up to date. It runs once during the
// start and again whenever the window's size changes; without a window the configured size stays.
void App::refreshScreen() {
    int width = _view.outputWidth();
    int height = _view.outputHeight();
    Vec2 windowToPixels{1.0f, 1.0f};
    if (_window) {
        // Pointer positions come in window units but drawing is in pixels. On a high-density
        // display a 540 x 960 window may have a 1080 x 1920 output, and the factor is then 2 in
        // both directions.
        SDL_GetRendererOutputSize(_sdlRenderer.get(), &width, &height);
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(_window.get(), &windowW, &windowH);
        // A window without a size keeps the factor 1 and avoids a division by zero.
        if (windowW > 0 && windowH > 0) {
            windowToPixels = {static_cast<float>(width) / static_cast<float>(windowW),
                              static_cast<float>(height) / static_cast<float>(windowH)};
        }
    }
    _view = Letterbox(width, height);
    const Screen screen(_view.game().w, _view.game().h);
    // Compared before _screen is overwritten. If only the bars around the game change, the game's
    // own size is the same and nobody is notified.
    const bool changed = !(screen == _screen);
    _screen = screen;
    _input->setView(_view, windowToPixels);
    // The input and the director get the new sizes before the notifications, so a handler that
    // asks for them sees current values.
    _director.setLayoutSize(_screen.layoutSize());
    if (changed) {
        _director.notifyScreenResized(_screen);
        if (_hooks.onScreenResized) {
            _hooks.onScreenResized(_screen);
        }
    }
}

void App::frame() {
    if (!_running) {
        return;
    }
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    _frameTime = _clock.tick();
    ++_frameCount;
    _director.beginFrame(_frameTime);
    pollEvents();
    if (_windowAnswerFrames > 0) {
        checkWindowSize();
    }
    if (dumpRequested != 0) {
        dumpRequested = 0;
        if (!writeFileAtomically(_config.dumpFile, dumpScenes())) {
            log::error("the scene dump could not be written to ", _config.dumpFile.string());
        }
    }
    if (_script) {
        AppScriptHost host(*this);
        _script->frame(host, _frameTime);
        if (_script->isFinished()) {
            quit(_script->exitStatus());
        }
    }
    const auto dt = static_cast<float>(_frameTime);
    _director.updateComponents(dt);
    _director.advanceTweens();
    _director.fireTimers();
    _input->refreshFocus();
    // An unchanged screen is not drawn again: the window keeps its picture.
    collectFrame();
    const std::uint64_t signature = _renderer->pendingSignature();
    _frameDrawn = _redrawNeeded || signature != _lastSignature;
    if (_frameDrawn) {
        drawFrame();
        SDL_RenderPresent(_sdlRenderer.get());
        _renderer->endFrame();
        _lastSignature = signature;
        _redrawNeeded = false;
        if (!_firstFrameShown) {
            // The start-up bench times the launch up to this line.
            _firstFrameShown = true;
            log::debug("first frame shown");
        }
    } else {
        _renderer->discard();
        // A frame with nothing to draw readies what hidden panels will show:
        // their pictures, then their texts.
        prepareHidden();
    }
    _director.flushDestroyed();
    _director.applyRequests();
    if (_quitRequested) {
        _running = false;
        if (_hooks.onQuit) {
            _hooks.onQuit();
        }
        return;
    }
    pace(frameStart);
}

void App::prepareHidden() {
    constexpr double kSeconds = 0.004;
    if (!_resources->decodePending(kSeconds)) {
        return;
    }
    if (Scene* scene = _director.current()) {
        _renderer->prepareHiddenText(scene->root(), _screen, kSeconds);
    }
}

void App::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                quit(0);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (_hooks.onWillEnterBackground) {
                    _hooks.onWillEnterBackground();
                }
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (_hooks.onDidEnterForeground) {
                    _hooks.onDidEnterForeground();
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                openGamepad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                _gamepads.erase(event.cdevice.which);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    refreshScreen();
                    _windowAnswerFrames = kWindowAnswerFrames;
                }
                _redrawNeeded = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The kept frame and layer textures lost their pixels.
                _renderer->forgetKeptPixels();
                _redrawNeeded = true;
                break;
            default:
                _input->handleEvent(event);
                break;
        }
    }
}

void App::collectFrame() {
    if (Scene* scene = _director.current()) {
        _renderer->draw(scene->root(), _screen);
    }
    // Service objects may draw overlays on top of every scene.
    _renderer->draw(_director.persistent().root(), _screen);
    // The focus ring is over everything, so no overlay hides where keys act.
    _renderer->draw(_input->focusRing().root(), _screen);
}

// The game draws into its own portrait screen; the viewport places that
// screen in the output and the backdrop fills the bars beside it.
void App::drawFrame() {
    SDL_RenderSetViewport(_sdlRenderer.get(), nullptr);
    // The game's box is covered whole by its frame; only bars need a clear.
    if (_view.boxed()) {
        _renderer->clear(_config.clearColor);
        drawBackdrop();
    }
    const PixelRect& game = _view.game();
    const SDL_Rect viewport{game.x, game.y, game.w, game.h};
    SDL_RenderSetViewport(_sdlRenderer.get(), &viewport);
    // Our own off-screen surface keeps its pixels between frames unless the
    // backdrop was just drawn over it; a window's or a page's output may not.
    _renderer->present(
        _config.clearColor, _frameCount,
        (_offscreen || _outputKeepsFrame) && !_config.outputForgetsFrame && !_view.boxed());
    // Reading pixels back and the next frame's clear work on the whole output.
    SDL_RenderSetViewport(_sdlRenderer.get(), nullptr);
}

// Scaled to cover the output and cut in the middle, so the picture is never
// squeezed whatever the window's shape.
void App::drawBackdrop() {
    if (_config.backdropPicture.empty()) {
        return;
    }
    const Sprite backdrop = _resources->sprite(_config.backdropPicture);
    if (!backdrop.hasTexture() || backdrop.isFallback) {
        return;
    }
    const SDL_Rect source = backdrop.sourceRect();
    const float scale =
        std::max(static_cast<float>(_view.outputWidth()) / static_cast<float>(source.w),
                 static_cast<float>(_view.outputHeight()) / static_cast<float>(source.h));
    const float width = static_cast<float>(source.w) * scale;
    const float height = static_cast<float>(source.h) * scale;
    const SDL_FRect target{(static_cast<float>(_view.outputWidth()) - width) * 0.5f,
                           (static_cast<float>(_view.outputHeight()) - height) * 0.5f, width,
                           height};
    SDL_RenderCopyF(_sdlRenderer.get(), backdrop.texture->get(), &source, &target);
}

// With vsync, presenting already waits for the display and this sleeps
// nothing. Some renderers claim vsync and do not wait (the software one, or
// any of them while the window is hidden), so the frame is always held to the
// display's rate: an idle screen must not spin a core. A page is paced by
// the browser's animation frames, and there SDL_Delay does not sleep but
// spins the page's only thread, which then has no time left for the
// browser to draw and send the frame.
void App::pace(std::uint64_t frameStart) {
    if (_config.headless || inBrowserPage()) {
        return;
    }
    const double target = 1.0 / static_cast<double>(_refreshRate);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < target) {
        SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
}

void App::enterBackground() {
    // Runs the same hook as SDL's background event, for a caller that learns of the change in
    // another way.
    if (_hooks.onWillEnterBackground) {
        _hooks.onWillEnterBackground();
    }
}

namespace {

void reloadPlaceholders(Node& node, Resources& resources) {
    if (node.image && node.image->sprite.isFallback) {
        const Sprite loaded = resources.sprite(node.image->sprite.name);
        if (!loaded.isFallback) {
            node.image->sprite.texture = loaded.texture;
            node.image->sprite.isFallback = false;
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        reloadPlaceholders(node.child(i), resources);
    }
}

}  // namespace

void App::assetsArrived() {
    if (_resources) {
        if (Scene* scene = _director.current()) {
            reloadPlaceholders(scene->root(), *_resources);
        }
        reloadPlaceholders(_director.persistent().root(), *_resources);
    }
    if (_hooks.onAssetsArrived) {
        _hooks.onAssetsArrived();
    }
}

void App::resizeOutput(int width, int height) {
    if (_window && width > 0 && height > 0) {
        SDL_SetWindowSize(_window.get(), width, height);
    }
}

void App::quit(int status) {
    _quitRequested = true;
    // The first status wins: if a script ends with 1 and the window is closed afterwards, the
    // result stays 1.
    if (!_quitStatusSet) {
        _quitStatusSet = true;
        _status = status;
    }
}

bool App::captureScreen(const std::filesystem::path& file) {
    if (!_sdlRenderer) {
        log::error("screenshot before the display is open");
        return false;
    }
    collectFrame();
    drawFrame();
    return saveScreenshot(_sdlRenderer.get(), file);
}

std::string App::dumpScenes() {
    Node* focused = _input->focusedControl();
    return engine::dumpScenes(_director.current(), _director.persistent().root(), _audio.get(),
                              _screen, _view, FocusDump{focused, &_input->focusRing().root()});
}

void App::collectMemory() {
    if (_resources) {
        _resources->unloadUnused();
    }
}

// Has an effect on phones and tablets only; elsewhere the parameter is unused and
// toggleFullscreen() does the switching.
void App::setFullscreen([[maybe_unused]] bool fullscreen) {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    applyFullscreen(fullscreen);
#endif
}

void App::toggleFullscreen() {
    const bool fullscreen = !isFullscreen();
    applyFullscreen(fullscreen);
    if (_preferences) {
        // Stored so that the next start() applies it. Without a window, isFullscreen() reads this
        // value, so toggling still alternates.
        _preferences->setFloat(kFullscreenKey, fullscreen ? 1.0f : 0.0f);
    }
}

bool App::isFullscreen() const {
    if (_window) {
        // The desktop full-screen flag contains this bit, so the test recognises the mode
        // applyFullscreen() sets.
        return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    return _preferences && _preferences->getFloat(kFullscreenKey, 0.0f) != 0.0f;
}

void App::applyFullscreen(bool fullscreen) {
    if (_window && SDL_SetWindowFullscreen(_window.get(),
                                           fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::error("full screen cannot be switched: ", SDL_GetError());
    }
    _windowAnswerFrames = kWindowAnswerFrames;
}

// SDL takes the size it asked for as granted; the window system may refuse
// it (no window manager answers a full-screen request) and keep the window
// as it was, and the game would draw a crop of a larger screen into it. Once
// the window system has had time to answer, SDL is told the size the window
// really has, and a refused full screen is given up.
void App::checkWindowSize() {
    const std::optional<WindowSize> actual = windowSystemSize(_window.get());
    if (!actual) {
        _windowAnswerFrames = 0;
        return;
    }
    WindowSize believed;
    SDL_GetWindowSize(_window.get(), &believed.width, &believed.height);
    if (*actual == believed) {
        _windowAnswerFrames = 0;
        return;
    }
    if (--_windowAnswerFrames > 0) {
        return;
    }
    log::info("the window system keeps the window at ", actual->width, "x", actual->height,
              ", not ", believed.width, "x", believed.height, "; drawing for that");
    if (isFullscreen()) {
        SDL_SetWindowFullscreen(_window.get(), 0);
        if (_preferences) {
            _preferences->setFloat(kFullscreenKey, 0.0f);
        }
    }
    SDL_SetWindowSize(_window.get(), actual->width, actual->height);
    refreshScreen();
    _redrawNeeded = true;
}

}  // namespace lumora::engine
