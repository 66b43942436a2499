#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Node.h"

namespace lumora::game {

class SpriteCache;

// The small gauge animation a scene shows before some alert dialogs. It
// steps through the gauge pictures every 0.05 s for the alert's wait, then
// calls its caller back and destroys itself.
class ProgressManager : public engine::Component {
  public:
    enum class CALLING_SCENE : int { NONE = 0, TITLE = 1, MAIN = 2 };

    static constexpr float DELAY_VAL = 0.05f;
    static constexpr const char* TEMPLATE_NAME = "Prefabs/ObjProgress";

    explicit ProgressManager(const SpriteCache& sprites) : _sprites(sprites) {}

    // The overlay's template: "ObjProgress" with its picture "imgProgress".
    static std::unique_ptr<engine::Node> makeTemplate(const SpriteCache& sprites);

    void awake() override;
    void setParam(CALLING_SCENE scene, int progressType, int progressWait);
    void startProgress();

    CALLING_SCENE callingScene = CALLING_SCENE::NONE;
    int currentProgressType = 0;
    int currentProgressWait = 0;
    // Runs once when the last step has shown, just before the overlay is
    // destroyed; the overlay dies with its scene, so a caller of the same
    // scene is still there.
    std::function<void()> onComplete;

  private:
    void progress();
    void progressFadeOut();
    void setProgressSprite(int value);

    const SpriteCache& _sprites;
    engine::NodeRef _imgProgress;
    int _currentProgressVal = 0;
};

}  // namespace lumora::game
