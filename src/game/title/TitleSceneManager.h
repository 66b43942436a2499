#pragma once

#include <utility>

#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "services/ProgressManager.h"
#include "services/Services.h"
#include "title/MenuController.h"
#include "title/TitleSceneObjects.h"

namespace lumora::game {

class TitleDispController;

// The title's flow: what greets the player at each start (the continue
// offer, an advertisement, a review request, a menu unlocked), new and
// continued plays, the rewarded video for a high setting, alerts.
class TitleSceneManager : public engine::Component {
  public:
    TitleSceneManager(Services& services, TitleSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;

    void awake() override;
    void start() override;
    // The continue offer when a play is saved, else the last play's return
    // event; what start() shows after the notice of a restored save.
    void offerContinueOrReturnEvent();
    void update(float dt) override;

    void sceneChangeToGame(bool checkAdMovieAnnounce);
    void showTitleMenu(MenuController::TITLE_MENU titleMenu);
    void continueGame();
    void startAlertEvent(ALERT_TYPE_ENUM alertType);
    void instantiateProgress(ProgressManager::CALLING_SCENE callingScene, int progressType,
                             int waitVal);
    void progressAfter();
    void playAdMovieAfter();
    void playAdMovieFailedAfter();
    void updateMAchievement();
    void setSoundSettingData();
    void playMainSE();
    void playGameStartSE();
    void debug(int debugNum);

    engine::NodeRef canvas;
    engine::NodeRef pnlMenu;

  private:
    // The title's music, or silence when the sound switch is off: the one
    // place the title scene asks for music.
    void playTitleMusic();

    void checkToInitDGameData();
    bool checkDispAdMovieDialog();
    void checkToUpdateViewAdMovie();

    Services& _services;
    TitleSceneObjectsRef _objects;
    TitleDispController* _titleDispCtrl = nullptr;
    MenuController* _menuCtrl = nullptr;
    MSystemAccess _mSysAccs;
};

}  // namespace lumora::game
