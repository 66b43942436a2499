#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"
#include "play/MainSceneObjects.h"
#include "services/Services.h"

namespace lumora::game {

class MainDispController;
class MainSceneManager;

// The play scene's input: the start button as a press and a release (a game
// is one press and release, auto play runs while it is held), the auto-play
// switch, settling, the analysis sheet, sharing, the way back to the title
// and the dialog buttons. It keeps no state of its own.
class MainTapManager : public engine::Component {
  public:
    MainTapManager(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    static constexpr float kPressedScale = 0.85f;
    static constexpr float kReleasedScale = 0.9f;

    void awake() override;

    void tapStart();
    void tapOffStart();
    void tapAutoPlay();
    void tapExit();
    void tapKaiseki();
    void tapData();
    void tapShare();
    void tapReturn();
    void tapSkipChangeGold();
    void tapDialogA1();
    void tapDialogB1();
    void tapDialogB2();

    engine::Node* objMainMngr = nullptr;
    engine::Node* canvas = nullptr;
    engine::Node* btnStart = nullptr;

  private:
    void wireControls();
    void scaleStartButton(float scale);

    Services& _services;
    MainSceneObjectsRef _objects;
    MainSceneManager* _mainSceneMngr = nullptr;
    LocalData* _localData = nullptr;
    MainDispController* _mainDispCtrl = nullptr;
};

}  // namespace lumora::game
