#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace lumora::engine {

class App;
class Screen;

// A scene being loaded in the background. The new scene is built at the
// next frame boundary (progress 0.9) and held there while
// allowSceneActivation is false; once it is true, the next frame boundary
// swaps it in (progress 1, done).
class AsyncSceneLoad {
  public:
    explicit AsyncSceneLoad(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    const std::string& sceneName() const { return _sceneName; }

    bool allowSceneActivation = true;

  private:
    friend class SceneDirector;
    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    std::unique_ptr<Scene> _built;
};

// Owns the current scene, the persistent scene and the registered scene
// factories. Every change of scene is a request applied between frames, so
// nothing is unloaded under the feet of the code that asked for it.
class SceneDirector {
  public:
    explicit SceneDirector(App* app = nullptr);
    ~SceneDirector();

    void registerScene(std::string name, SceneFactory factory);
    bool hasScene(std::string_view name) const;

    // Replaces the current scene at the end of this frame.
    void loadScene(std::string name);
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(std::string name);
    // Applies the requests; the frame loop calls it between frames.
    void applyRequests();

    Scene* current() const { return _current.get(); }
    // Holds the long-lived service objects; never unloaded.
    Scene& persistent() { return *_persistent; }
    // The current scene first, then the persistent one.
    Node* find(std::string_view name) const;

    void setLayoutSize(Vec2 size);
    void notifyScreenResized(const Screen& screen);

    // Frame stages over the persistent and the current scene.
    void beginFrame(double dt);
    void updateComponents(float dt);
    void advanceTweens();
    void fireTimers();
    void flushDestroyed();

  private:
    std::unique_ptr<Scene> build(const std::string& name);
    void replaceCurrent(std::unique_ptr<Scene> scene);
    std::vector<Scene*> running() const;

    App* _app;
    Vec2 _layoutSize{540.0f, 960.0f};
    std::map<std::string, SceneFactory, std::less<>> _factories;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _current;
    std::optional<std::string> _pendingLoad;
    std::vector<std::shared_ptr<AsyncSceneLoad>> _asyncLoads;
};

}  // namespace lumora::engine
