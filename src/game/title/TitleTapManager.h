#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "services/Services.h"
#include "title/TitleSceneObjects.h"

namespace lumora::game {

class TitleSceneManager;
class TitleDispController;
class ShopMenuManager;
class SettingMenuManager;

// Every tap handler of the title, the three dialog buttons included; the
// dialog buttons act by the type of the alert on screen.
class TitleTapManager : public engine::Component {
  public:
    TitleTapManager(Services& services, TitleSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    void awake() override;

    void tapGameStart();
    void tapMenuShop();
    void tapMenuMission();
    void tapMenuHistory();
    void tapMenuSetting();
    void tapReview();
    void tapKaiseki();
    void tapHighModePoint();
    void tapTitleDialogA1();
    void tapTitleDialogB1();
    void tapTitleDialogB2();
    // Back with nothing open at a desktop's title: asks whether to quit.
    void askToQuit();

    engine::NodeRef objTitleManager;
    engine::NodeRef canvas;
    engine::NodeRef objMenuShop;
    engine::NodeRef objMenuSetting;

  private:
    void wire(engine::Node& button, void (TitleTapManager::*handler)());
    void hideDialog();

    Services& _services;
    TitleSceneObjectsRef _objects;
    TitleSceneManager* _titleSceneMngr = nullptr;
    TitleDispController* _titleDispCtrl = nullptr;
    ShopMenuManager* _shopMenuMngr = nullptr;
    SettingMenuManager* _settingMenuMngr = nullptr;
};

}  // namespace lumora::game
