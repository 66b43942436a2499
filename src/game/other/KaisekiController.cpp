/*
 * Builds an overlay sheet of odds, payout rates and expected medals for settings 1 to 6.
 * makeTemplate makes the bare sheet with its backdrop, and awake fills it: for each setting
 * figuresOf turns the machine's role bands into probabilities and returns, and row and the text
 * helpers print them. The close button plays a sound and destroys the whole sheet.
 */
#include "other/KaisekiController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "services/AudioManager.h"
#include "ui/Widgets.h"

namespace lumora::game {
namespace {

using engine::Node;
using engine::Vec2;
using Koyaku = GlobalData::KOYAKU;

const engine::Color kHeading{1.0f, 0.85f, 0.35f, 1.0f};
const engine::Color kCell{0.92f, 0.94f, 1.0f, 1.0f};

// A chance of 240 in 65536 gives "1/273.1". Zero gives "1/0.0" instead of a division by zero.
std::string oneIn(double probability) {
    char text[32];
    std::snprintf(text, sizeof text, "1/%.1f", probability > 0.0 ? 1.0 / probability : 0.0);
    return text;
}

// Whole medals with their sign: "+65枚", "-86枚".
std::string signedMedals(double value) {
    // The sign is chosen after rounding, so 0.4 prints as "0枚" and not as "+0枚"; negative numbers
    // bring their own minus.
    const long rounded = std::lround(value);
    return (rounded > 0 ? "+" : "") + std::to_string(rounded) + "枚";
}

std::string percent(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", value * 100.0);
    return text;
}

// The figures come from the machine's own tables and payouts: the bands of
// each setting and what each role pays, with a bonus lined up at once.
struct SetteiFigures {
    double big = 0;
    double reg = 0;
    double payout = 0;
    // Medals won less medals bet over 1000 games, bonus spins counted as games.
    double netPer1000 = 0;
};

// Selects the setting on the machine passed in, so that machine's current range stays changed
// afterwards.
SetteiFigures figuresOf(MainDataController& machine, GlobalData::SETTEI settei) {
    machine.setKoyakuRange(settei);
    const auto& bounds = machine.currentSetteiKoyakuRange;
    // These are running upper bounds, and roles below must list the same roles in the same order,
    // since both are read by one index.
    const int upper[] = {bounds.rep,       bounds.budo,     bounds.pierrot,
                         bounds.bell,      bounds.cherry,   bounds.cherry_rb,
                         bounds.cherry_bb, bounds.bonus_rb, bounds.bonus_bb};
    const Koyaku roles[] = {Koyaku::REPLAY,     Koyaku::BUDO,      Koyaku::PIERROT,
                            Koyaku::BELL,       Koyaku::CHERRY,    Koyaku::CHERRY_REG,
                            Koyaku::CHERRY_BIG, Koyaku::BONUS_REG, Koyaku::BONUS_BIG};
    double p[9];
    int lower = 0;
    for (int i = 0; i < 9; ++i) {
        // A role's share is its bound less the one before: bounds of 9000 and then 20000 give the
        // second role 11000 / 65536, about 0.168.
        p[i] = (upper[i] - lower) / 65536.0;
        lower = upper[i];
    }
    SetteiFigures f;
    // Each bonus comes alone or together with a cherry, so both bands count towards its odds.
    f.reg = p[5] + p[7];
    f.big = p[6] + p[8];
    double out = 0;
    // Starts after the replay, which is counted as a free game in the bets below and not as medals
    // paid.
    for (int i = 1; i < 9; ++i) {
        // A cherry with a bonus pays the cherry now and the bonus later.
        out += p[i] * machine.getKoyakuOutCount(roles[i]);
    }
    out += p[5] * machine.getKoyakuOutCount(Koyaku::BONUS_REG) +
           p[6] * machine.getKoyakuOutCount(Koyaku::BONUS_BIG);
    // Three medals for each game except those that are free after a replay, plus three for the
    // extra spin that lines up a bonus. With a replay share of 0.14 and a bonus share of 0.01 this
    // is 2.58 + 0.03 = 2.61.
    const double in = 3.0 * (1.0 - p[0]) + 3.0 * (f.big + f.reg);
    f.payout = in > 0 ? out / in : 0;
    // The extra spins lengthen the play, so the result is spread over 1 + bonus share games: 2.50
    // out against 2.61 in at 0.01 gives about -109 per 1000.
    f.netPer1000 = 1000.0 * (out - in) / (1.0 + f.big + f.reg);
    return f;
}

void row(Node& table, int index, const std::string& a, const std::string& b, const std::string& c,
         const std::string& d, const std::string& e, engine::Color colour) {
    // The panel is centred 40 units low; the table stands where it did.
    const float y = 210.0f - index * 52.0f;
    const float xs[] = {-185.0f, -95.0f, 0.0f, 95.0f, 185.0f};
    const std::string* cells[] = {&a, &b, &c, &d, &e};
    for (int i = 0; i < 5; ++i) {
        ui::text(table, "txtKaiseki_" + std::to_string(index) + "_" + std::to_string(i), *cells[i],
                 {xs[i], y}, {96.0f, 40.0f}, {.fontSize = 19.0f, .color = colour});
    }
}

}  // namespace

// The table is left to awake, which takes its sprites from the running app. The sheet is far
// taller than the layout so that the backdrop also covers tall screens.
std::unique_ptr<Node> KaisekiController::makeTemplate(Services& services) {
    auto sheet = std::make_unique<Node>("ObjKaiseki");
    sheet->size = {540.0f, 2400.0f};
    ui::blocker(*sheet, "imgKaisekiBackdrop", {0.0f, 0.0f, 0.0f, 0.6f}, {540.0f, 2400.0f});
    sheet->addComponent<KaisekiController>(services);
    return sheet;
}

void KaisekiController::awake() {
    engine::Resources& resources = app().resources();
    Node& sheet = node();
    Node& panel = ui::image(sheet, "imgKaisekiPanel",
                            resources.sprite("Images/Cabinet/Panel").withBorder({24, 24, 24, 24}),
                            {0.0f, -40.0f}, {500.0f, 640.0f});
    // The panel reaches lower than the table; its rows keep their places.
    const Vec2 shift{0.0f, 40.0f};
    ui::text(panel, "txtKaisekiTitle", "解析情報", Vec2{0.0f, 235.0f} + shift, {400.0f, 44.0f},
             {.fontSize = 30.0f, .color = kHeading, .outline = true});
    row(panel, 0, "設定", "BIG", "REG", "合算", "機械割", kHeading);
    // A machine of its own on scratch data, so stepping through the settings does not alter the
    // range of a play in progress.
    LocalData scratch;
    MainDataController machine(scratch, _services.global);
    ui::text(panel, "txtKaisekiExpectTitle", "1000ゲームあたりの期待差枚",
             Vec2{0.0f, -195.0f} + shift, {440.0f, 30.0f}, {.fontSize = 19.0f, .color = kHeading});
    for (int s = 1; s <= 6; ++s) {
        const SetteiFigures f = figuresOf(machine, static_cast<GlobalData::SETTEI>(s));
        row(panel, s, std::to_string(s), oneIn(f.big), oneIn(f.reg), oneIn(f.big + f.reg),
            percent(f.payout), kCell);
        const std::string suffix = std::to_string(s);
        // Six columns 80 apart, centred on the panel: setting 1 stands at -200 and setting 6 at
        // 200.
        const float x = -200.0f + 80.0f * static_cast<float>(s - 1);
        ui::text(panel, "txtKaisekiExpectSettei" + suffix, "設定" + suffix,
                 Vec2{x, -228.0f} + shift, {78.0f, 26.0f}, {.fontSize = 15.0f, .color = kHeading});
        ui::text(panel, "txtKaisekiExpect" + suffix, signedMedals(f.netPer1000),
                 Vec2{x, -254.0f} + shift, {78.0f, 28.0f}, {.fontSize = 18.0f, .color = kCell});
    }
    ui::text(panel, "txtKaisekiNote", "ボーナスは次ゲームで揃えた場合", Vec2{0.0f, -300.0f} + shift,
             {440.0f, 32.0f}, {.fontSize = 17.0f, .color = {0.7f, 0.75f, 0.85f, 1.0f}});
    Node& close = ui::button(sheet, "btnKaisekiClose", resources.sprite("Images/Dialog/Close"),
                             {220.0f, 250.0f}, {60.0f, 60.0f});
    // The button is a child of the sheet and goes with it, so the sound is started before
    // tapClose.
    close.getComponent<engine::Button>()->onClick = [this] {
        playSE();
        tapClose();
    };
}

void KaisekiController::tapClose() {
    destroyThis();
}

void KaisekiController::destroyThis() {
    node().destroy();
}

void KaisekiController::playSE() {
    _services.audio.PlaySE("se_main");
}

}  // namespace lumora::game
