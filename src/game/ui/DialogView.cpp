/*
 * Builds the one dialog that the alerts share and refills it for each of them. build() creates the
 * nodes once, hidden, and a DialogView later finds them by name, so the names used in both places
 * must match. To show an alert, reset() empties the dialog and makes it transparent, the frame
 * size, buttons and text or picture are set, and dialogDisp() brings it in. hiddenDialog() only
 * switches it off; what it held stays until the next reset().
 */
#include "ui/DialogView.h"

#include <algorithm>

#include "engine/Tween.h"
#include "ui/SpriteCache.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;

constexpr engine::Insets kFrameBorder{48.0f, 48.0f, 48.0f, 48.0f};
constexpr Vec2 kWideButton{230.0f, 72.0f};
// Two of these stand at -106 and 106 from the centre. Each reaches from 8 to 204 on its side,
// which leaves a gap of 16 between them within the 480 wide row.
constexpr Vec2 kPairButton{196.0f, 72.0f};
// Distance from the frame's bottom edge to the centre of the button row.
constexpr float kButtonRowFromBottom = 62.0f;
// Twice the canvas's height: room for any dialog a screen can show.
constexpr int kMaxFrameSide = 2048;
const engine::Color kDialogText{0.16f, 0.14f, 0.22f, 1.0f};

// Builds a button with an inner picture and a label, all named after the suffix.
// setDialogButtonImage() puts the same names together to find them. The inner picture is 10
// smaller each way, which leaves a rim of 5 around it.
Node& dialogButton(Node& parent, const std::string& suffix, const SpriteCache& sprites,
                   Vec2 position, Vec2 size) {
    Node& button =
        ui::button(parent, "btnDialog" + suffix, sprites.sprtDialogButtonPlane, position, size);
    ui::image(button, "imgDialog" + suffix + "_Inner", sprites.sprtClear, {},
              {size.x - 10.0f, size.y - 10.0f});
    ui::text(button, "txtBtnDialog" + suffix, "", {0.0f, 2.0f}, size,
             {.fontSize = 24.0f, .shadow = true});
    return button;
}

void replaceAll(std::string& text, const std::string& marker, const std::string& value) {
    std::size_t at = 0;
    while ((at = text.find(marker, at)) != std::string::npos) {
        text.replace(at, marker.size(), value);
        // Goes on behind the inserted value, so a value that contains the marker is not replaced
        // again without end.
        at += value.size();
    }
}

}  // namespace

engine::Node& DialogView::build(engine::Node& parent, engine::Resources& resources,
                                const SpriteCache& sprites) {
    Node& dialog = ui::group(parent, "objDialog", {}, parent.size);
    // Built first, behind the frame and buttons, so that it takes the taps meant for the scene
    // below but not those on the dialog.
    ui::blocker(dialog, "imgDialogBackdrop", {0.0f, 0.0f, 0.0f, 0.55f}, {540.0f, 2400.0f});
    ui::image(dialog, "imgDialogFrame",
              resources.sprite("Images/Dialog/Frame").withBorder(kFrameBorder), {},
              {480.0f, 300.0f});
    ui::text(dialog, "txtDialog", "", {0.0f, 36.0f}, {420.0f, 160.0f},
             {.fontSize = 23.0f, .color = kDialogText, .wrap = true});
    // Lies in the same place as the text; an alert shows one or the other.
    Node& picture =
        ui::image(dialog, "imgDialog", sprites.sprtClear, {0.0f, 36.0f}, {400.0f, 240.0f});
    picture.image->preserveAspect = true;

    Node& layoutA = ui::group(dialog, "objDialogButtonA", {}, {480.0f, 80.0f});
    dialogButton(layoutA, "A1", sprites, {}, kWideButton);
    Node& layoutB = ui::group(dialog, "objDialogButtonB", {}, {480.0f, 80.0f});
    dialogButton(layoutB, "B1", sprites, {-106.0f, 0.0f}, kPairButton);
    dialogButton(layoutB, "B2", sprites, {106.0f, 0.0f}, kPairButton);
    ui::button(dialog, "btnDialogClose", resources.sprite("Images/Dialog/Close"), {},
               {56.0f, 56.0f});
    dialog.setActive(false);
    return dialog;
}

DialogView::DialogView(engine::Node& objDialog) : _objDialog(objDialog.ref()) {}

// Finds a part by name below the dialog, or gives null when the dialog is gone. The methods that
// fill the dialog use the result directly, so they need a living dialog made by build().
engine::Node* DialogView::part(const char* name) const {
    engine::Node* dialog = _objDialog.get();
    return dialog ? dialog->find(name) : nullptr;
}

bool DialogView::isShown() const {
    const engine::Node* dialog = _objDialog.get();
    return dialog && dialog->activeSelf();
}

void DialogView::reset() {
    engine::Node* dialog = _objDialog.get();
    if (!dialog) {
        return;
    }
    // Stopped first, because a pop-in still running would raise the alpha again while the dialog
    // is being refilled.
    _popIn.kill();
    dialog->position = {};
    // Transparent while active, so the parts can be changed without a half-filled dialog being
    // seen; the pop-in raises it again.
    dialog->groupAlpha = 0.0f;
    dialog->setActive(true);
    for (const char* name :
         {"objDialogButtonA", "objDialogButtonB", "btnDialogClose", "imgDialog"}) {
        part(name)->setActive(false);
    }
    for (const char* name : {"txtDialog", "txtBtnDialogA1", "txtBtnDialogB1", "txtBtnDialogB2"}) {
        part(name)->setText("");
    }
}

void DialogView::setFrameSize(int width, int height) {
    // The sizes come from the file: a hand-edited one near the 32-bit limit
    // would overflow the renderer's pixel sums, a negative one turn the frame.
    const Vec2 size{static_cast<float>(std::clamp(width, 0, kMaxFrameSide)),
                    static_cast<float>(std::clamp(height, 0, kMaxFrameSide))};
    part("imgDialogFrame")->size = size;
    // The parts follow the frame: text above the buttons, buttons along its bottom.
    const float buttonsY = -size.y * 0.5f + kButtonRowFromBottom;
    Node* text = part("txtDialog");
    text->size = {size.x - 56.0f, size.y - 150.0f};
    // The text's lower edge sits 48 above the centre of the buttons, which are 72 high, so 12 stay
    // free between them. For 480 by 300 the text is 424 by 150 and its centre is at -88 + 48 + 75
    // = 35.
    text->position = {0.0f, buttonsY + 48.0f + text->size.y * 0.5f};
    part("imgDialog")->position = text->position;
    part("objDialogButtonA")->position = {0.0f, buttonsY};
    part("objDialogButtonB")->position = {0.0f, buttonsY};
    part("btnDialogClose")->position = {size.x * 0.5f - 30.0f, size.y * 0.5f - 30.0f};
}

// Fills and shows the buttons of the row's layout: 3 is the close button, 2 a pair and 1 a single
// button. Other values show none. reset() must have run before, since the buttons of an earlier
// layout are not hidden here.
void DialogView::showButtons(const MAlertEntity& row, const SpriteCache& sprites) {
    switch (row.ButtonLayout) {
        case 3:
            part("btnDialogClose")->setActive(true);
            break;
        case 2:
            setDialogButtonImage(2, static_cast<BUTTON_TYPE_ENUM>(row.ButtonA_Type),
                                 static_cast<COLOR_ENUM>(row.ButtonA_Color), 1, sprites);
            setDialogButtonImage(2, static_cast<BUTTON_TYPE_ENUM>(row.ButtonB_Type),
                                 static_cast<COLOR_ENUM>(row.ButtonB_Color), 2, sprites);
            // In a pair the row's button A goes to B1 and its button B to B2, while a single
            // button takes the row's A. A missing text becomes an empty label.
            part("txtBtnDialogB1")->setText(row.ButtonA_Text.value_or(""));
            part("txtBtnDialogB2")->setText(row.ButtonB_Text.value_or(""));
            part("objDialogButtonB")->setActive(true);
            break;
        case 1:
            setDialogButtonImage(1, static_cast<BUTTON_TYPE_ENUM>(row.ButtonA_Type),
                                 static_cast<COLOR_ENUM>(row.ButtonA_Color), 1, sprites);
            part("txtBtnDialogA1")->setText(row.ButtonA_Text.value_or(""));
            part("objDialogButtonA")->setActive(true);
            break;
        default:
            break;
    }
}

// Dresses one button by its type and tints one of its two pictures. With layout 2 the number 2
// means B2 and another number B1; any other layout means A1. An unknown type returns early and
// leaves the button as it was.
void DialogView::setDialogButtonImage(int btnLayout, BUTTON_TYPE_ENUM btnType, COLOR_ENUM btnColor,
                                      int btnNo, const SpriteCache& sprites) {
    const char* suffix = btnLayout == 2 ? (btnNo == 2 ? "B2" : "B1") : "A1";
    Node* button = part((std::string("btnDialog") + suffix).c_str());
    Node* inner = part((std::string("imgDialog") + suffix + "_Inner").c_str());
    Node* tinted = nullptr;
    switch (btnType) {
        case BUTTON_TYPE_ENUM::PLANE:
            button->setSprite(sprites.sprtDialogButtonPlane);
            // Clears the border that a silver button may have left here in an earlier dialog.
            inner->setSprite(sprites.sprtClear);
            tinted = button;
            break;
        case BUTTON_TYPE_ENUM::BORDER:
            button->setSprite(sprites.sprtDialogButtonBorder);
            inner->setSprite(sprites.sprtClear);
            tinted = button;
            break;
        case BUTTON_TYPE_ENUM::SILVER_BORDER:
            button->setSprite(sprites.sprtDialogButtonSilver);
            inner->setSprite(sprites.sprtDialogButtonBorder);
            // The silver stays untinted, also after a dialog that tinted this button.
            button->color = engine::colors::white;
            // Here the colour goes to the border inside, while the other types tint the button
            // itself.
            tinted = inner;
            break;
        default:
            return;
    }
    const RgbaColor colour = MAlertAccess::getColor(btnColor);
    tinted->color = {colour.r, colour.g, colour.b, colour.a};
}

// Fills the markers in a copy of the text. "x1 of x2" with "100" and "250" becomes "100 of 250"; a
// marker given an empty value disappears.
std::string DialogView::replaceMarkers(std::string text, const std::string& x1,
                                       const std::string& x2, const std::string& x3) {
    replaceAll(text, "x1", x1);
    replaceAll(text, "x2", x2);
    replaceAll(text, "x3", x3);
    return text;
}

void DialogView::showText(const std::string& alertText, const std::string& x1,
                          const std::string& x2, const std::string& x3) {
    Node* text = part("txtDialog");
    // An earlier alert may have hidden the text, and reset() empties it without making it active
    // again.
    text->setActive(true);
    text->setText(replaceMarkers(alertText, x1, x2, x3));
}

void DialogView::showPicture(const std::optional<engine::Sprite>& picture) {
    Node* image = part("imgDialog");
    if (picture) {
        image->setSprite(*picture);
    }
    // Needed for each picture, because reset() hides this node.
    image->setActive(true);
}

void DialogView::hideText() {
    part("txtDialog")->setActive(false);
}

// Shows the filled dialog; effects 0 and 1 play the same pop-in.
void DialogView::dialogDisp(int effect, engine::TweenManager& tweens) {
    engine::Node* dialog = _objDialog.get();
    if (!dialog) {
        return;
    }
    dialog->setActive(true);
    if (effect != 0 && effect != 1) {
        return;
    }
    // A dialog shown again replaces the pop-in still running from the last one.
    _popIn.kill();
    // The fade and the growth to 1.05 run together for 0.1 seconds, then the dialog settles back
    // to 1.0 in another 0.1. The fade names its start, while the scale goes on from its current
    // value.
    _popIn = tweens.play(engine::Tween::sequence()
                             .append(engine::Tween::groupAlpha(*dialog, 1.0f, 0.1).from(0.0f))
                             .join(engine::Tween::scale(*dialog, {1.05f, 1.05f}, 0.1))
                             .append(engine::Tween::scale(*dialog, {1.0f, 1.0f}, 0.1)));
}

void DialogView::hiddenDialog() {
    if (engine::Node* dialog = _objDialog.get()) {
        dialog->setActive(false);
    }
}

}  // namespace lumora::game
