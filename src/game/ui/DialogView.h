#pragma once

#include <optional>
#include <string>

#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/entity/MasterRecords.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/TweenManager.h"

namespace lumora::game {

class SpriteCache;

// The alert dialog both scenes show: built once into a scene, then filled
// from an M_Alert row. The two scenes' display controllers decide how a row
// is fetched and what happens around it; the look is shared here.
class DialogView {
  public:
    using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;
    using BUTTON_TYPE_ENUM = MAlertAccess::BUTTON_TYPE_ENUM;
    using COLOR_ENUM = MAlertAccess::COLOR_ENUM;

    // Builds "objDialog" (hidden) with its frame, text, picture, layouts A
    // and B and the close button, under `parent`.
    static engine::Node& build(engine::Node& parent, engine::Resources& resources,
                               const SpriteCache& sprites);

    // Looks the parts up under the built "objDialog".
    explicit DialogView(engine::Node& objDialog);

    // Empty, transparent and active at the centre, no buttons, no picture.
    void reset();
    void setFrameSize(int width, int height);
    // Layout 3 the close button; 2 layout B from the A and B columns; 1
    // layout A; any other value no button.
    void showButtons(const MAlertEntity& row, const SpriteCache& sprites);
    void setDialogButtonImage(int btnLayout, BUTTON_TYPE_ENUM btnType, COLOR_ENUM btnColor,
                              int btnNo, const SpriteCache& sprites);
    // The text with "x1", "x2" and "x3" replaced, in that order.
    void showText(const std::string& alertText, const std::string& x1, const std::string& x2,
                  const std::string& x3);
    // Shows the picture part: with that picture, or as it was built.
    void showPicture(const std::optional<engine::Sprite>& picture);
    void hideText();
    // Effect 0 or 1: fade in while popping to 1.05 and back, 0.2 s in all.
    void dialogDisp(int effect, engine::TweenManager& tweens);
    void hiddenDialog();

    engine::Node& root() const { return *_objDialog.get(); }
    bool isShown() const;

    static std::string replaceMarkers(std::string text, const std::string& x1,
                                      const std::string& x2, const std::string& x3);

  private:
    engine::Node* part(const char* name) const;

    engine::NodeRef _objDialog;
    engine::TweenHandle _popIn;
};

}  // namespace lumora::game
