#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AppConfig.h"
#include "engine/Audio.h"
#include "engine/Fonts.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "engine/Letterbox.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneDirector.h"
#include "engine/ScriptRunner.h"
#include "engine/SdlHandles.h"
#include "engine/Templates.h"

namespace lumora::engine {

class SdlSession;
class BrowserPage;

// The application: window (or off-screen target), frame loop and services.
// The game registers its scenes, templates and hooks, names the first scene
// and calls run(). Each frame: events, script command, component updates,
// tweens, timers, drawing, presenting; then destroyed nodes are freed and
// scene changes applied.
class App {
  public:
    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Set-up, before run().
    void registerScene(std::string name, SceneFactory factory);
    void setFirstScene(std::string name) { _firstScene = std::move(name); }
    void registerTemplate(std::string name, TemplateFactory factory);
    AppHooks& hooks() { return _hooks; }

    // Runs until quit; the process exit status: 0 for a clean end, 1 when
    // start-up or the script failed.
    int run();

    // The same in steps, for tests: start() opens everything and builds the
    // first scene (false after a message when that fails); frame() runs one
    // frame.
    bool start();
    void frame();
    bool isRunning() const { return _running; }
    int exitStatus() const { return _status; }
    // Ends the loop after the current frame; the first status given wins.
    void quit(int status = 0);
    // Runs the game's background hook at once, as when the system sends the
    // application away (a page being hidden or closed).
    void enterBackground();
    // Files missing at start have arrived in the asset folder: pictures shown
    // as placeholders are loaded, then the game's hook runs.
    void assetsArrived();
    // Gives the window (a page's canvas) this many pixels; the screen is laid
    // out again for the new shape at the next frame, as after a resize.
    void resizeOutput(int width, int height);

    const AppConfig& config() const { return _config; }
    // The game's screen, and where it stands in the output.
    const Screen& screen() const { return _screen; }
    const Letterbox& view() const { return _view; }

    // Scenes.
    Scene* currentScene() const { return _director.current(); }
    Scene& persistent() { return _director.persistent(); }
    Node* find(std::string_view name) const { return _director.find(name); }
    void loadScene(std::string name) { _director.loadScene(std::move(name)); }
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(std::string name) {
        return _director.loadSceneAsync(std::move(name));
    }
    TemplateRegistry& templates() { return _templates; }
    // Builds a template under `parent` and wakes its components.
    Node& instantiate(std::string_view templateName, Node& parent);
    // Moves a node under the persistent root, where it survives scene
    // changes. Which copy of a service wins is the caller's rule. Timers the
    // node's old scene holds for it still end with that scene.
    void makePersistent(Node& node) { node.setParent(persistent().root()); }

    // Tweens and timers of the application: they survive scene changes.
    TweenManager& tweens() { return persistent().tweens(); }
    TimerQueue& timers() { return persistent().timers(); }

    // Input exists from construction (keys can be bound before run());
    // the other services are valid once started.
    Input& input() { return *_input; }
    Resources& resources() { return *_resources; }
    Audio& audio() { return *_audio; }
    Preferences& preferences() { return *_preferences; }
    Platform& platform() { return *_platform; }

    // Seconds of the current frame, and since start, on the frame clock.
    float frameTime() const { return static_cast<float>(_frameTime); }
    double time() const { return _clock.elapsed(); }
    std::uint64_t frameCount() const { return _frameCount; }
    // Whether the last frame drew the screen (an unchanged one is not), and
    // what drawing it cost.
    bool frameDrawn() const { return _frameDrawn; }
    const DrawStats& drawStats() const { return _renderer->stats(); }

    // Draws the current state and saves it as PNG; false after a message.
    bool captureScreen(const std::filesystem::path& file);
    // The scene trees and what is heard as JSON; each dump lists the effects
    // started since the previous one.
    std::string dumpScenes();
    // Frees pictures no longer used by any node.
    void collectMemory();
    // The phone's full-screen switch (system bars); a desktop window keeps
    // the player's own choice instead.
    void setFullscreen(bool fullscreen);
    // The player's switch between a window and the whole display (F11,
    // Alt+Enter); remembered in the preferences for the next start.
    void toggleFullscreen();
    bool isFullscreen() const;

  private:
    bool openVideo();
    void fitWindowToDisplay();
    void setWindowIcon();
    void applyFullscreen(bool fullscreen);
    void checkWindowSize();
    void openGamepad(int deviceIndex);
    void drawBackdrop();
    void pollEvents();
    void prepareHidden();
    void refreshScreen();
    // Adds the draws of every tree on screen to the renderer's frame.
    void collectFrame();
    // Puts the collected frame on the output.
    void drawFrame();
    void pace(std::uint64_t frameStart);

    AppConfig _config;
    AppHooks _hooks;
    std::string _firstScene;
    Letterbox _view;
    Screen _screen;
    FrameClock _clock;
    double _frameTime = 0.0;
    std::uint64_t _frameCount = 0;
    bool _firstFrameShown = false;
    bool _running = false;
    bool _quitRequested = false;
    bool _quitStatusSet = false;
    int _status = 0;
    bool _vsync = false;
    bool _redrawNeeded = true;
    // Frames left for the window system to answer the last change of size.
    int _windowAnswerFrames = 0;
    bool _frameDrawn = false;
    std::uint64_t _lastSignature = 0;
    int _refreshRate = 60;

    // Declared in the order they are opened; freed in reverse.
    std::unique_ptr<SdlSession> _sdl;
    SurfaceHandle _offscreen;
    // A page's canvas that keeps its pixels between frames takes only what
    // changed, as the off-screen surface does.
    bool _outputKeepsFrame = false;
    WindowHandle _window;
    RendererHandle _sdlRenderer;
    std::unique_ptr<Fonts> _fonts;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Input> _input;
    std::unique_ptr<ScriptRunner> _script;
    std::map<SDL_JoystickID, GameControllerHandle> _gamepads;
    std::unique_ptr<BrowserPage> _page;
    TemplateRegistry _templates;
    SceneDirector _director;
};

}  // namespace lumora::engine
