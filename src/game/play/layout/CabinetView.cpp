#include "play/layout/CabinetView.h"

#include <string>

#include "dbaccess/access/MReelAccess.h"
#include "play/layout/BonusEventView.h"
#include "play/layout/MainLayout.h"
#include "play/layout/MainLook.h"
#include "ui/Widgets.h"

namespace lumora::game::layout {
namespace {

using engine::Node;
using engine::Vec2;

// The reel frame's picture is 540 x 360 with its windows at x 60..190,
// 205..335 and 350..480, y 30..330: centres -145, 0 and 145.
constexpr float kReelCentreX[3] = {-145.0f, 0.0f, 145.0f};
// A reel face a little larger than its window, so the frame hides its edges.
constexpr Vec2 kReelFace{136.0f, 306.0f};
constexpr Vec2 kSymbol{120.0f, 80.0f};
// Two rows of 120 units show in a window: the pay line and its neighbour.
constexpr float kRowPitch = 120.0f;
constexpr float kPayLineY = kRowPitch * 0.5f;
// The strips are drawn at twice their own units: rows 60 units apart in the
// strip become 120 on screen, while the strip's travel stays 1260 of its
// parent's (scaled) units.
constexpr float kStripScale = 2.0f;
constexpr float kStripTravel = 1260.0f;
constexpr const char* kReelLetters[3] = {"L", "C", "R"};
constexpr float kCaptionFontSize = 14.0f;
constexpr const char* kCaptionNames[] = {"txtCaptionCredit", "txtCaptionPayOut"};
// Seven characters to a line, four lines, broken where the phrase breaks.
constexpr const char* kLampHelpText =
    "ボタンを押して<br>リールを回し、<br>もう3回押して<br>揃えよう";
constexpr float kLampHelpFontSize = 16.0f;
constexpr float kLampHelpColumns = 7.0f;
constexpr float kLampHelpLines = 4.0f;
constexpr float kLampHelpPadding = 8.0f;
// The plate's right edge, just clear of the start button's ring; it grows
// to the left, over the lamp's rays but short of its glass, when a short
// screen makes the text larger.
constexpr float kLampHelpRight = 74.0f;

Vec2 lampHelpSize(float fontSize) {
    return {kLampHelpColumns * fontSize + 2.0f * kLampHelpPadding,
            kLampHelpLines * fontSize * 1.3f + 2.0f * kLampHelpPadding};
}

void placeLampHelp(Node& help, float fontSize) {
    const Vec2 size = lampHelpSize(fontSize);
    help.size = size;
    help.position.x = kLampHelpRight - size.x * 0.5f;
    if (Node* text = help.find("txtLampHelp"); text != nullptr && text->label) {
        text->size = {size.x - kLampHelpPadding, size.y - kLampHelpPadding};
        text->label->fontSize = fontSize;
    }
}

void buildSpinReel(Node& reels, engine::Resources& resources, int reel, std::size_t rowCount) {
    const std::string letter = kReelLetters[reel];
    Node& window = ui::group(reels, "objSpinReel" + letter, {kReelCentreX[reel], 0.0f},
                             {kReelFace.x / kStripScale, kReelFace.y / kStripScale});
    window.scale = {kStripScale, kStripScale};
    window.clipChildren = true;
    ui::image(window, "imgSpinReel" + letter, resources.sprite("Images/Reel/ReelBase"), {},
              window.size);
    const std::size_t images = rowCount + 3;
    const float pitch = rowCount > 0 ? kStripTravel / static_cast<float>(rowCount) : kStripTravel;
    Node& strip = ui::group(window, "imgSpinReel" + letter + "_Base", {},
                            {window.size.x, pitch * static_cast<float>(images)});
    const float topOffset = (static_cast<float>(images) - 1.0f) * 0.5f;
    for (std::size_t k = 0; k < images; ++k) {
        ui::group(strip, "imgSpinReel" + letter + "_Koyaku_" + std::to_string(k),
                  {0.0f, (topOffset - static_cast<float>(k)) * pitch},
                  {kSymbol.x / kStripScale, kSymbol.y / kStripScale});
    }
}

// Before the first game the faces show sevens on the pay line, with the
// neighbours the reels put under a seven.
constexpr const char* kFirstNeighbours[3] = {"Images/Koyaku/Budo", "Images/Koyaku/Rep",
                                             "Images/Koyaku/Budo"};

void symbolImage(Node& face, const std::string& name, const engine::Sprite& picture, float y) {
    ui::image(face, name, picture, {0.0f, y}, kSymbol).image->preserveAspect = true;
}

void buildStoppedFace(Node& panel, engine::Resources& resources, int reel) {
    const std::string letter = kReelLetters[reel];
    Node& face =
        ui::group(panel, "imgKoyakuReel" + letter + "_Base", {kReelCentreX[reel], 0.0f}, kReelFace);
    ui::image(face, "imgReel" + letter, resources.sprite("Images/Reel/ReelBase"), {}, kReelFace);
    symbolImage(face, "imgKoyaku" + letter, resources.sprite("Images/Koyaku/Seven"), kPayLineY);
    symbolImage(face, "imgKoyaku" + letter + "2", resources.sprite(kFirstNeighbours[reel]),
                kPayLineY - kRowPitch);
}

// The line across the windows, under the frame.
void buildPayLine(Node& reels) {
    Node& line = ui::group(reels, "imgPayLine", {0.0f, kPayLineY}, {430.0f, 3.0f});
    line.setSprite(engine::Sprite{});
    line.color = kPayLine;
}

// Its marks on the frame, beside the outer windows.
void buildPayLineMarks(Node& reels) {
    for (const float x : {-219.0f, 219.0f}) {
        Node& mark = ui::group(reels, x < 0 ? "imgPayLineMarkL" : "imgPayLineMarkR", {x, kPayLineY},
                               {8.0f, 16.0f});
        mark.setSprite(engine::Sprite{});
        mark.color = {1.0f, 0.22f, 0.28f, 1.0f};
    }
}

void buildCreditPanel(Node& cabinet, engine::Resources& resources, float y) {
    Node& panel =
        ui::image(cabinet, "imgCreditPanel", counterSprite(resources), {0.0f, y}, {500.0f, 44.0f});
    ui::text(panel, "txtCaptionCredit", "CREDIT", {-190.0f, 0.0f}, {90.0f, 30.0f},
             captionStyle(kCaptionFontSize));
    ui::text(
        panel, "txtCurrentMedal", "0", {-85.0f, 0.0f}, {120.0f, 36.0f},
        {.fontSize = 28.0f, .color = kLedDigit, .align = engine::TextAlign::Right, .shadow = true});
    ui::text(panel, "txtCaptionPayOut", "PAYOUT", {50.0f, 0.0f}, {90.0f, 30.0f},
             captionStyle(kCaptionFontSize));
    ui::text(
        panel, "txtPayOutNum", "0", {165.0f, 0.0f}, {120.0f, 36.0f},
        {.fontSize = 28.0f, .color = kLedAmber, .align = engine::TextAlign::Right, .shadow = true});
}

void buildStartButton(Node& cabinet, engine::Resources& resources, Vec2 centre) {
    ui::image(cabinet, "imgStartButtonBase", resources.sprite("Images/Cabinet/StartButtonBaseOff"),
              centre, {148.0f, 148.0f});
    Node& button = ui::button(cabinet, "btnStart", resources.sprite("Images/Cabinet/StartButton"),
                              centre, {130.0f, 130.0f});
    // The released size; a press shrinks it further.
    button.scale = {0.9f, 0.9f};
    // The bonus spin's guide, over the button it asks the player to press.
    ui::text(cabinet, "txtBonusPush", "PUSH", {centre.x, centre.y + 14.0f}, {130.0f, 40.0f},
             {.fontSize = 32.0f, .color = {1.0f, 0.95f, 0.3f, 1.0f}, .outline = true})
        .setActive(false);
    ui::text(cabinet, "txtBonusStopsLeft", "", {centre.x, centre.y - 24.0f}, {130.0f, 30.0f},
             {.fontSize = 22.0f, .outline = true})
        .setActive(false);
}

// The first lamp's help, in the slot between the lamp and the start button
// that a run of BIGs uses later (a player's first lamp has none): it covers
// neither the reels nor the lamp it explains.
void buildLampHelp(Node& cabinet, engine::Resources& resources, float y) {
    Node& help = ui::image(cabinet, "objLampHelp", counterSprite(resources), {0.0f, y},
                           lampHelpSize(kLampHelpFontSize));
    ui::text(help, "txtLampHelp", kLampHelpText, {}, {},
             {.fontSize = kLampHelpFontSize, .color = kGold});
    placeLampHelp(help, kLampHelpFontSize);
    help.setActive(false);
}

}  // namespace

void fitCabinetCaptions(engine::Node& cabinet, float scale) {
    for (const char* name : kCaptionNames) {
        if (Node* caption = cabinet.find(name); caption != nullptr && caption->label) {
            caption->label->fontSize = legibleFontSize(kCaptionFontSize, scale);
        }
    }
    if (Node* help = cabinet.find("objLampHelp")) {
        placeLampHelp(*help, legibleFontSize(kLampHelpFontSize, scale));
    }
}

engine::Node& buildReels(engine::Node& parent, engine::Resources& resources, engine::Vec2 centre) {
    Node& reels = ui::group(parent, "objReels", centre, {540.0f, 360.0f});
    ui::image(reels, "imgReelBacking", resources.sprite("Images/Reel/ReelBacking"), {},
              {540.0f, 360.0f});
    for (int reel = 0; reel < 3; ++reel) {
        const auto rows = MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_REEL_NO, reel + 1);
        buildSpinReel(reels, resources, reel, rows.size());
    }
    Node& panel = ui::group(reels, "objKoyakuReel", {}, {540.0f, 360.0f});
    for (int reel = 0; reel < 3; ++reel) {
        buildStoppedFace(panel, resources, reel);
    }
    buildPayLine(reels);
    ui::image(reels, "imgReelFrame", resources.sprite("Images/Reel/ReelFrame"), {},
              {540.0f, 360.0f});
    buildPayLineMarks(reels);
    buildBonusLettering(reels, resources);
    return reels;
}

engine::Node& buildCabinet(engine::Node& parent, engine::Resources& resources) {
    // The body panel frames everything with a margin of kCabinetPadding.
    const float top = kCabinetHeight * 0.5f - kCabinetPadding;
    Node& cabinet = ui::group(parent, "objCabinet", {}, {kWidth, kCabinetHeight});
    ui::image(cabinet, "imgCabinetBody", panelSprite(resources), {}, {kBodyWidth, kCabinetHeight});
    buildCabinetFlash(cabinet, {kBodyWidth, kCabinetHeight});
    buildReels(cabinet, resources, {0.0f, kReelsY});
    // The controls under the reels move as one when a tall screen gives the
    // cabinet more height than it needs.
    Node& controls = ui::group(cabinet, "objCabinetControls", {}, {kWidth, kCabinetHeight});
    const float creditY = top - 360.0f - 26.0f;
    buildCreditPanel(controls, resources, creditY);

    const float rowTop = creditY - 22.0f - 6.0f;
    Node& lamp = ui::image(controls, "imgPekaLamp", resources.sprite("Images/Peka/LampOff_0"),
                           {-140.0f, rowTop - 52.0f}, {208.0f, 104.0f});
    lamp.image->preserveAspect = true;
    Node& plate =
        ui::image(controls, "imgHighModePlate", resources.sprite("Images/Cabinet/HighModePlate"),
                  {-140.0f, rowTop - 104.0f - 2.0f - 21.5f}, {168.0f, 43.0f});
    plate.setActive(false);
    buildStartButton(controls, resources, {150.0f, rowTop - 74.0f});
    buildChainCounter(controls, {20.0f, rowTop - 74.0f});
    buildLampHelp(controls, resources, rowTop - 74.0f);
    return cabinet;
}

}  // namespace lumora::game::layout
