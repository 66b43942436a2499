#pragma once

#include "engine/Component.h"
#include "engine/Node.h"

namespace lumora::game {

// The small gauge animation a scene shows before some alert dialogs. It
// steps through the gauge pictures every 0.05 s for the alert's wait, then
// tells its scene's manager (found by name) and destroys itself.
class ProgressManager : public engine::Component {
  public:
    enum class CALLING_SCENE : int { NONE = 0, TITLE = 1, MAIN = 2 };

    static constexpr float DELAY_VAL = 0.05f;
    static constexpr const char* TEMPLATE_NAME = "Prefabs/ObjProgress";

    // The overlay's template: "ObjProgress" with its picture "imgProgress".
    static std::unique_ptr<engine::Node> makeTemplate();

    void awake() override;
    void setParam(CALLING_SCENE scene, int progressType, int progressWait);
    void startProgress();

    CALLING_SCENE callingScene = CALLING_SCENE::NONE;
    int currentProgressType = 0;
    int currentProgressWait = 0;

  private:
    void progress();
    void progressFadeOut();
    void setProgressSprite(int value);

    engine::NodeRef _imgProgress;
    int _currentProgressVal = 0;
};

}  // namespace lumora::game
