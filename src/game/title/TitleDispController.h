#pragma once

#include <memory>
#include <utility>

#include "dbaccess/access/MAlertAccess.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "services/Services.h"
#include "title/TitleSceneObjects.h"
#include "ui/DialogView.h"

namespace lumora::game {

// The title's display: header and footer placement, which menu buttons
// exist yet, the high-setting point count, and the title's alert dialog.
class TitleDispController : public engine::Component {
  public:
    TitleDispController(Services& services, TitleSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;

    void awake() override;
    void start() override;
    // A window reshaped while the title runs: the title is placed again.
    void onScreenResized(const engine::Screen& screen) override;

    void setHeaderFotterPos();
    void dispMenuButton();
    void dispHighModePoint();

    // Shows the alert of that type, or starts the advertisement it stands for.
    void dispDialog(ALERT_TYPE_ENUM alertTypeEnum);
    void dialogDispBefore();
    void setDialogButtonImage(int btnLayout, MAlertAccess::BUTTON_TYPE_ENUM btnType,
                              MAlertAccess::COLOR_ENUM btnColor, int btnNo);
    void dialogDisp(int effect);
    void hiddenDialog();

    engine::NodeRef objTitleMngr;
    engine::NodeRef pnlHeader;
    engine::NodeRef pnlFotter;
    engine::NodeRef btnMenuShop;
    engine::NodeRef btnMenuMission;
    engine::NodeRef btnMenuHistory;
    engine::NodeRef btnMenuSetting;
    engine::NodeRef txtHighModePoint;

  private:
    // Shared by the whole class, as the title's dialogs read one table.
    static inline MAlertAccess _mAlertAccs;
    Services& _services;
    TitleSceneObjectsRef _objects;
    std::unique_ptr<DialogView> _dialog;
};

}  // namespace lumora::game
