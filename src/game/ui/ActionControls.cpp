#include "ui/ActionControls.h"

namespace lumora::game::ui {

void bindActions(engine::Input& input) {
    using engine::Action;
    // A dialog's default is its positive answer, else its only button; a
    // window whose only button closes it, that; with nothing open, the play
    // scene's start button or the title's game start. The focus ring starts
    // on the default.
    input.bindAction(Action::CONFIRM, {"btnDialogB2", "btnDialogA1", "btnDialogClose",
                                       "btnCloseServiceDetail", "btnKaisekiClose", "btnDataClose",
                                       "btnReturnTitle", "btnStart", "btnGameStart"});
    // Overlays over everything first, then a dialog's cancel (or its only
    // button), then a menu's inner and outer close; in play with nothing
    // open, the settle question.
    input.bindAction(Action::BACK,
                     {"btnInterstitialClose", "btnRewardedClose", "btnKaisekiClose", "btnDialogB1",
                      "btnDialogClose", "btnDialogA1", "btnDataClose", "btnCloseServiceDetail",
                      "btnCloseThis", "btnClose", "btnExit"});
    input.bindAction(Action::AUTO_PLAY, {"btnAutoPlay"});
    // Space is the machine's lever in play, whatever the focus marks; with
    // the start button covered or absent it confirms like Enter.
    input.bindAction(Action::PRIMARY, {"btnStart"});
    input.focusRing().setStyle({.color = {1.0f, 0.84f, 0.3f, 1.0f},
                                .outline = {0.1f, 0.05f, 0.0f, 0.8f},
                                .thickness = 4.0f,
                                .outlineThickness = 2.0f,
                                .gap = 3.0f});
}

}  // namespace lumora::game::ui
