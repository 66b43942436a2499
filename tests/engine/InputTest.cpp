/*
 * Feeds pointer, touch, mouse, wheel, keyboard and gamepad input into an Input object over a small
 * Scene and checks which controls respond, and in which order. Controls are buttons whose
 * callbacks append "name.press", "name.release" and "name.click" to a shared journal, so an
 * expected result is usually a list of strings. Input reaches the scene through two callbacks, one
 * giving the root to search and one finding nodes by name for bound actions. Layout coordinates
 * have their origin at the screen centre with y upwards, while SDL events count from the top left.
 * The derived fixtures add a screen with a dialog for focus tests and a scrolling list for scroll
 * tests.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {
namespace {

// A 540 x 960 screen whose scene root covers it.
class InputTest : public ::testing::Test {
  protected:
    // Both callbacks capture the fixture and ask the scene at the time of the call, so nodes
    // created, hidden or destroyed later in a test are seen without telling the input.
    InputTest()
        : input([this] { return std::vector<Node*>{&scene.root()}; },
                [this](std::string_view name) { return scene.find(name); }) {
        // Layout and screen have the same size, so one unit is one pixel here and tests can pass
        // layout points straight to the pointer calls.
        scene.setLayoutSize({540.0f, 960.0f});
        input.setScreen(Screen(540, 960));
    }

    // Adds a button as the last child of its parent. The position is the centre, relative to the
    // parent, so {50, 0} with size {200, 200} spans -50 to 150 across. Creation order matters: a
    // later sibling lies above an earlier one. The returned reference lets a test replace a
    // callback or change a flag.
    Button& control(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
        Node& node = parent.createChild(name);
        node.position = position;
        node.size = size;
        Button& button = node.makeButton();
        // The name is captured by value, as the callbacks run long after the caller's string may
        // be gone.
        button.onPress = [this, name] { journal.push_back(name + ".press"); };
        button.onRelease = [this, name] { journal.push_back(name + ".release"); };
        button.onClick = [this, name] { journal.push_back(name + ".click"); };
        return button;
    }

    // Presses and releases at one layout point with no move between, so the release is on the same
    // spot as the press.
    void tap(Vec2 point) {
        input.pointerDown(point);
        input.pointerUp(point);
    }

    // Declared before the input, so it is built first and destroyed after it; the input's
    // callbacks refer to it.
    Scene scene{"Test"};
    Input input;
    // Callbacks in the order they ran. Tests clear it between steps so that each expectation
    // covers only its own input.
    std::vector<std::string> journal;
};

// The two controls overlap from -50 to 100. The tap at 60 lies in both and goes to the later one;
// the tap at -90 lies only in the first, which shows that the upper control covers no more than
// its own area.
TEST_F(InputTest, TopmostControlTakesThePressAndTheClick) {
    control(scene.root(), "below", {0, 0}, {200, 200});
    control(scene.root(), "above", {50, 0}, {200, 200});
    tap({60.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"above.press", "above.release", "above.click"}));
    journal.clear();
    tap({-90.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"below.press", "below.release", "below.click"}));
}

// Both are centred on the same point, so only depth decides: a child is hit before the parent that
// contains it.
TEST_F(InputTest, ChildControlIsAboveItsParentControl) {
    control(scene.root(), "panel", {0, 0}, {400, 400});
    control(*scene.find("panel"), "inner", {0, 0}, {50, 50});
    tap({0.0f, 0.0f});
    EXPECT_EQ(journal.front(), "inner.press");
}

// The button spans 100 to 180 across and 60 to 140 up. The points lie one unit inside or outside
// those edges, apart from the centre, so a parent scale applied to the size but not to the offset,
// or the other way round, fails a case.
TEST_F(InputTest, HitTestAppliesParentPositionsAndScales) {
    Node& parent = scene.root().createChild("parent");
    parent.position = {100.0f, 100.0f};
    parent.scale = {2.0f, 2.0f};
    control(parent, "btn", {20.0f, 0.0f}, {40.0f, 40.0f});
    // World centre 100 + 2 * 20 = 140; half extent 2 * 20 = 40.
    struct Case {
        Vec2 point;
        bool hit;
    };
    for (const Case c :
         {Case{{140, 100}, true}, Case{{179, 139}, true}, Case{{101, 61}, true},
          Case{{181, 100}, false}, Case{{140, 141}, false}, Case{{99, 100}, false}}) {
        // A null result means nothing was hit; only the presence of a hit is compared, not which
        // node it is.
        EXPECT_EQ(hitTest(scene.root(), c.point) != nullptr, c.hit)
            << "at " << c.point.x << ", " << c.point.y;
    }
}

// Three controls are created over "below", and each would take the tap if it still counted: one
// hidden itself, one under a hidden parent, one destroyed.
TEST_F(InputTest, HiddenAndDestroyedNodesTakeNoInput) {
    control(scene.root(), "below", {0, 0}, {200, 200});
    control(scene.root(), "hidden", {0, 0}, {200, 200});
    scene.find("hidden")->setActive(false);
    Node& group = scene.root().createChild("group");
    group.setActive(false);
    control(group, "inHiddenGroup", {0, 0}, {200, 200});
    control(scene.root(), "doomed", {0, 0}, {200, 200});
    // The tap follows with no scene update between, so a destroyed node must stop taking input at
    // once.
    scene.find("doomed")->destroy();
    tap({0.0f, 0.0f});
    EXPECT_EQ(journal.front(), "below.press");
}

// The backdrop has no button, yet it stops the press from reaching "start". The dialog button is
// its child and so lies above it, which keeps it reachable.
TEST_F(InputTest, BlockerSwallowsPressesMeantForControlsBelow) {
    control(scene.root(), "start", {0, 0}, {100, 100});
    Node& modal = scene.root().createChild("modalBackground");
    modal.size = {540.0f, 960.0f};
    modal.blocksInput = true;
    control(modal, "dialogOk", {0, -200}, {100, 60});
    tap({0.0f, 0.0f});
    EXPECT_TRUE(journal.empty());
    tap({0.0f, -200.0f});
    EXPECT_EQ(journal.front(), "dialogOk.press");
}

// The control spans -50 to 50, so 300, 300 is well outside. The release still goes to the control
// that took the press, so a held button is not left down; the click needs the pointer to be over
// it.
TEST_F(InputTest, ReleaseOutsideStillReleasesButDoesNotClick) {
    control(scene.root(), "start", {0, 0}, {100, 100});
    input.pointerDown({0.0f, 0.0f});
    input.pointerMove({300.0f, 300.0f});
    input.pointerUp({300.0f, 300.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"start.press", "start.release"}));
}

TEST_F(InputTest, ClickIsDecidedBeforeTheReleaseHandlerHidesTheControl) {
    Button& ok = control(scene.root(), "ok", {0, 0}, {100, 100});
    // This replaces the recording callback, so no "ok.release" can appear in the journal. It hides
    // the control while the release is still being handled, and no click may follow.
    ok.onRelease = [this] { scene.find("ok")->setActive(false); };
    tap({0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"ok.press"})) << "a hidden control gets no click";
}

// The upper control keeps its recording callbacks, so an empty journal proves two things: its own
// were not called, and the press did not fall through to the one below.
TEST_F(InputTest, NonInteractableControlBlocksButCallsNothing) {
    control(scene.root(), "below", {0, 0}, {200, 200});
    control(scene.root(), "disabled", {0, 0}, {200, 200}).interactable = false;
    tap({0.0f, 0.0f});
    EXPECT_TRUE(journal.empty());
}

// The left control spans -235 to -35 and the right one 35 to 235. Touch coordinates are fractions
// of the window: 0.25 of 540 is pixel 135, or -135 from the centre, and 0.75 gives +135.
TEST_F(InputTest, OnlyTheFirstFingerCountsAndSyntheticMouseEventsAreIgnored) {
    control(scene.root(), "left", {-135, 0}, {200, 200});
    control(scene.root(), "right", {135, 0}, {200, 200});
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    };
    // SDL can report a touch a second time as a mouse event marked with SDL_TOUCH_MOUSEID. This
    // one is aimed at the centre of the right control (405 - 270 = 135), so it would show up in
    // the journal if it were handled.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    synthetic.button.x = 405;
    synthetic.button.y = 480;

    input.handleEvent(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));  // left
    input.handleEvent(synthetic);
    // Finger 7 is still down, so neither the press nor the release of finger 8 may reach the right
    // control or end the press on the left one.
    input.handleEvent(finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f));  // right, second finger
    input.handleEvent(finger(SDL_FINGERUP, 8, 0.75f, 0.5f));
    input.handleEvent(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_EQ(journal, (std::vector<std::string>{"left.press", "left.release", "left.click"}));
}

// Window y grows downwards and layout y upwards: pixel 60 becomes 480 - 60 = 420, inside the
// control's 350 to 450. With the axis not turned over the press would land at -420 and miss.
TEST_F(InputTest, MouseButtonsMapWindowCoordinatesToTheLayout) {
    control(scene.root(), "top", {0, 400}, {540, 100});
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.which = 0;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 60;  // 420 units above the centre
    // Copied so that the release has the same position and button as the press, which a click
    // needs.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    input.handleEvent(down);
    input.handleEvent(up);
    EXPECT_EQ(journal.back(), "top.click");
}

// In a landscape window the game stands in a box in the middle: the mouse
// and fingers map through that box, and the bars beside it hit nothing.
TEST_F(InputTest, PointersMapThroughTheBoxTheGameIsDrawnIn) {
    // An 810 x 1080 game at x = 555: 540 x 720 units, 1.5 px each.
    control(scene.root(), "corner", {-220, 310}, {100, 100});
    // Replaces the plain mapping set up by the fixture; from here window positions are measured
    // from the box and divided by its scale.
    input.setView(Letterbox(1920, 1080));
    const auto mouse = [this](Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        input.handleEvent(event);
    };
    // 30 pixels into the box are 20 units, so the point is -270 + 20 = -250 across and 360 - 20 =
    // 340 up. The control spans -270 to -170 and 260 to 360, so it is hit.
    mouse(SDL_MOUSEBUTTONDOWN, 555 + 30, 30);
    mouse(SDL_MOUSEBUTTONUP, 555 + 30, 30);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"corner.press", "corner.release", "corner.click"}));

    journal.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 30, 30);  // the same spot of the window: a bar
    mouse(SDL_MOUSEBUTTONUP, 30, 30);
    SDL_Event finger{};
    finger.tfinger.touchId = 1;
    // Touch fractions refer to the whole window, not to the box, so this is pixel 585, 30 again
    // and must reach the same control as the mouse did.
    finger.tfinger.x = (555.0f + 30.0f) / 1920.0f;
    finger.tfinger.y = 30.0f / 1080.0f;
    finger.type = SDL_FINGERDOWN;
    input.handleEvent(finger);
    finger.type = SDL_FINGERUP;
    input.handleEvent(finger);
    // The journal was cleared before the tap on the bar, so the single set of entries comes from
    // the finger alone.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"corner.press", "corner.release", "corner.click"}));
}

// Every key and pad button that means something, and a few that do not.
TEST(ActionMapping, KeysAndGamepadButtonsMeanTheSameActions) {
    struct KeyCase {
        SDL_Keycode key;
        Uint16 modifiers;
        Action action;
    };
    for (const KeyCase& c :
         {KeyCase{SDLK_SPACE, KMOD_NONE, Action::PRIMARY},
          KeyCase{SDLK_RETURN, KMOD_NONE, Action::CONFIRM},
          KeyCase{SDLK_KP_ENTER, KMOD_NONE, Action::CONFIRM},
          KeyCase{SDLK_RETURN, KMOD_LALT, Action::FULLSCREEN},
          KeyCase{SDLK_F11, KMOD_NONE, Action::FULLSCREEN},
          KeyCase{SDLK_ESCAPE, KMOD_NONE, Action::BACK},
          KeyCase{SDLK_BACKSPACE, KMOD_NONE, Action::BACK},
          KeyCase{SDLK_AC_BACK, KMOD_NONE, Action::BACK},
          KeyCase{SDLK_a, KMOD_NONE, Action::AUTO_PLAY}, KeyCase{SDLK_b, KMOD_NONE, Action::NONE},
          KeyCase{SDLK_F10, KMOD_NONE, Action::NONE}, KeyCase{SDLK_UP, KMOD_NONE, Action::FOCUS_UP},
          KeyCase{SDLK_DOWN, KMOD_NONE, Action::FOCUS_DOWN},
          KeyCase{SDLK_LEFT, KMOD_NONE, Action::FOCUS_LEFT},
          KeyCase{SDLK_RIGHT, KMOD_NONE, Action::FOCUS_RIGHT},
          KeyCase{SDLK_TAB, KMOD_NONE, Action::FOCUS_NEXT},
          KeyCase{SDLK_TAB, KMOD_LSHIFT, Action::FOCUS_PREVIOUS}}) {
        EXPECT_EQ(actionOfKey(c.key, c.modifiers), c.action) << SDL_GetKeyName(c.key);
    }
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_A), Action::CONFIRM);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_B), Action::BACK);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_X), Action::AUTO_PLAY);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_Y), Action::NONE);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Action::FOCUS_UP);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Action::FOCUS_DOWN);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Action::FOCUS_LEFT);
    EXPECT_EQ(actionOfGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Action::FOCUS_RIGHT);
}

// A press and its release built here name the same pad, so they form a pair for the input.
SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = 3;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// The modifiers stay zero, so tests that need Alt call keyDown directly. The repeat flag marks the
// events a held key sends after its first press.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// The start button is held down by the key (auto play runs while it is),
// and its release belongs to the key that pressed it.
TEST_F(InputTest, AnActionHoldsItsControlFromDownToUpIgnoringRepeats) {
    control(scene.root(), "btnStart", {0, -300}, {100, 100});
    input.bindAction(Action::CONFIRM, {"btnStart"});
    // Space maps to PRIMARY, which has no binding here, so it falls back to the control bound to
    // CONFIRM.
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_SPACE));
    input.handleEvent(keyEvent(SDL_KEYDOWN, SDLK_SPACE, true));
    // Return confirms too, but it did not make this press, so its release must not end the one
    // Space is holding.
    input.handleEvent(keyEvent(SDL_KEYUP, SDLK_RETURN));  // never went down
    EXPECT_EQ(journal, (std::vector<std::string>{"btnStart.press"}));
    input.handleEvent(keyEvent(SDL_KEYUP, SDLK_SPACE));
    input.handleEvent(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    input.handleEvent(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"btnStart.press", "btnStart.release", "btnStart.click",
                                        "btnStart.press", "btnStart.release", "btnStart.click"}));
    journal.clear();
    scene.find("btnStart")->setActive(false);
    input.keyDown(SDLK_SPACE);
    input.keyUp(SDLK_SPACE);
    EXPECT_TRUE(journal.empty()) << "a hidden control does not take its key";
}

// Back goes to the topmost thing open: a dialog over a menu closes first,
// then the menu, then the screen's own back control; controls under a
// modal backdrop never take it, so nothing starts behind a dialog.
TEST_F(InputTest, BackAndConfirmGoToTheFirstControlNoBackdropCovers) {
    // Creation order sets the depth: screen buttons, then the menu, then the dialog. In each group
    // the backdrop comes before its buttons, so it covers what is below the group but not the
    // group's own controls.
    control(scene.root(), "btnExit", {0, -400}, {100, 60});
    control(scene.root(), "btnStart", {0, -300}, {100, 100});
    Node& menu = scene.root().createChild("objMenu");
    Node& menuBackdrop = menu.createChild("menuBackdrop");
    menuBackdrop.size = {540, 2000};
    menuBackdrop.blocksInput = true;
    control(menu, "btnClose", {230, 400}, {60, 60});
    Node& dialog = scene.root().createChild("objDialog");
    Node& dialogBackdrop = dialog.createChild("dialogBackdrop");
    dialogBackdrop.size = {540, 2000};
    dialogBackdrop.blocksInput = true;
    control(dialog, "btnDialogB1", {-100, 0}, {150, 60});
    control(dialog, "btnDialogB2", {100, 0}, {150, 60});
    // The names are tried in this order, and one that is hidden or covered is passed over, so a
    // single binding serves the screen in each of its states.
    input.bindAction(Action::BACK, {"btnDialogB1", "btnClose", "btnExit"});
    input.bindAction(Action::CONFIRM, {"btnDialogB2", "btnStart"});

    // Clears the journal first, so the last entry belongs to this key; a full press ends with the
    // click, and "nothing" means no control took it.
    const auto press = [this](SDL_Keycode key) {
        journal.clear();
        input.handleEvent(keyEvent(SDL_KEYDOWN, key));
        input.handleEvent(keyEvent(SDL_KEYUP, key));
        return journal.empty() ? std::string("nothing") : journal.back();
    };
    EXPECT_EQ(press(SDLK_RETURN), "btnDialogB2.click");
    EXPECT_EQ(press(SDLK_ESCAPE), "btnDialogB1.click");
    dialog.setActive(false);
    // With the dialog hidden its button is passed over, and the start button is under the menu's
    // backdrop, so no candidate is left.
    EXPECT_EQ(press(SDLK_RETURN), "nothing") << "the start button lies under the menu";
    EXPECT_EQ(press(SDLK_BACKSPACE), "btnClose.click");
    menu.setActive(false);
    EXPECT_EQ(press(SDLK_AC_BACK), "btnExit.click");
    EXPECT_EQ(press(SDLK_SPACE), "btnStart.click");
}

// Return is also bound to confirm the start button here, so the empty journal shows that Alt keeps
// the key from it on the way down and up. The right Alt is used, where the mapping test uses the
// left.
TEST_F(InputTest, FullscreenGoesToItsHandlerAndPressesNoControl) {
    control(scene.root(), "btnStart", {0, -300}, {100, 100});
    input.bindAction(Action::CONFIRM, {"btnStart"});
    int switches = 0;
    input.onFullscreen = [&] { ++switches; };
    input.keyDown(SDLK_RETURN, false, KMOD_RALT);
    input.keyUp(SDLK_RETURN);
    input.keyDown(SDLK_F11);
    EXPECT_EQ(switches, 2);
    EXPECT_TRUE(journal.empty());
}

// A play screen with its start button and two footer buttons, and a dialog
// that opens over it.
class FocusTest : public InputTest {
  protected:
    // Sets the default for each state: the first control bound to CONFIRM that can be reached.
    // That is btnStart while the dialog is hidden and btnDialogB2 while it is open. The dialog
    // starts hidden, and tests open it with setActive.
    void SetUp() override {
        control(scene.root(), "btnStart", {0, -200}, {150, 150});
        control(scene.root(), "btnExit", {-150, -400}, {100, 60});
        control(scene.root(), "btnAuto", {150, -400}, {100, 60});
        dialog = &scene.root().createChild("objDialog");
        Node& backdrop = dialog->createChild("dialogBackdrop");
        backdrop.size = {540, 2000};
        backdrop.blocksInput = true;
        control(*dialog, "btnDialogB1", {-100, 0}, {150, 60});
        control(*dialog, "btnDialogB2", {100, 0}, {150, 60});
        dialog->setActive(false);
        input.bindAction(Action::CONFIRM, {"btnDialogB2", "btnStart"});
        input.bindAction(Action::BACK, {"btnDialogB1", "btnExit"});
    }

    // Presses and releases a key, then refreshes the focus so that the ring matches the new state.
    // It returns the last callback, or "nothing" when the key only moved the focus.
    std::string key(SDL_Keycode keyCode) {
        journal.clear();
        input.keyDown(keyCode);
        input.keyUp(keyCode);
        input.refreshFocus();
        return journal.empty() ? std::string("nothing") : journal.back();
    }
    // Asks without a refresh, so tests can check that opening or closing the dialog changes the
    // answer straight away.
    std::string focused() {
        const Node* node = input.focusedControl();
        return node ? node->name() : "none";
    }

    Node* dialog = nullptr;
};

// From btnStart at x = 0 the two footer buttons are equally far, 150 to each side and 200 down,
// and the left one is expected. Return then presses the marked btnAuto although the binding names
// btnStart: a shown focus goes before the default.
TEST_F(FocusTest, ArrowsMoveTheFocusAndConfirmPressesWhatTheRingMarks) {
    EXPECT_EQ(focused(), "none") << "no ring before a key";
    EXPECT_EQ(key(SDLK_DOWN), "nothing");
    EXPECT_EQ(focused(), "btnStart") << "the first key shows the default, not a move";
    EXPECT_EQ(key(SDLK_DOWN), "nothing");
    EXPECT_EQ(focused(), "btnExit");
    EXPECT_EQ(key(SDLK_RIGHT), "nothing");
    EXPECT_EQ(focused(), "btnAuto");
    EXPECT_EQ(key(SDLK_RETURN), "btnAuto.click");
    // Tab reads on and wraps around to the top.
    EXPECT_EQ(key(SDLK_TAB), "nothing");
    EXPECT_EQ(focused(), "btnStart");
}

TEST_F(FocusTest, TheRingIsDrawnAroundTheControl) {
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    const auto ring = input.focusRing().outerRect();
    // Must stop the test when there is no ring, as the value is read below.
    ASSERT_TRUE(ring.has_value());
    const FocusRingStyle& style = input.focusRing().style();
    // The ring lies outside the control by the gap, its thickness and an outline counted twice.
    // btnExit spans -200 to -100 and -430 to -370, and each edge moves out by this amount.
    const float out = style.gap + style.thickness + 2.0f * style.outlineThickness;
    EXPECT_FLOAT_EQ(ring->left, -200.0f - out);
    EXPECT_FLOAT_EQ(ring->right, -100.0f + out);
    EXPECT_FLOAT_EQ(ring->bottom, -430.0f - out);
    EXPECT_FLOAT_EQ(ring->top, -370.0f + out);
    const Node& root = input.focusRing().root();
    EXPECT_FLOAT_EQ(root.position.x, -150.0f);
    EXPECT_FLOAT_EQ(root.position.y, -400.0f);
}

// The dialog's default answers until the focus moves in it; its answer
// brings the focus back to the control that was marked below.
TEST_F(FocusTest, ADialogTakesTheFocusAtItsDefaultAndGivesItBack) {
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    ASSERT_EQ(focused(), "btnExit");
    dialog->setActive(true);
    // No key was pressed since the dialog opened: btnExit is now covered, so the focus goes to the
    // dialog's default by itself.
    EXPECT_EQ(focused(), "btnDialogB2");
    // The ring is already shown, so this first key in the dialog moves at once instead of only
    // showing the default.
    EXPECT_EQ(key(SDLK_LEFT), "nothing");
    EXPECT_EQ(focused(), "btnDialogB1");
    EXPECT_EQ(key(SDLK_DOWN), "nothing") << "nothing below the buttons";
    EXPECT_EQ(focused(), "btnDialogB1");
    EXPECT_EQ(key(SDLK_RETURN), "btnDialogB1.click");
    dialog->setActive(false);
    EXPECT_EQ(focused(), "btnExit");
    // Opened again, the dialog offers its default, not the answer given last.
    dialog->setActive(true);
    EXPECT_EQ(focused(), "btnDialogB2");
    EXPECT_EQ(key(SDLK_RETURN), "btnDialogB2.click");
}

TEST_F(FocusTest, APointerHidesTheRingAndConfirmGoesBackToTheDefault) {
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    ASSERT_EQ(focused(), "btnExit");
    // A press that hits no control still counts as pointer use and hides the ring.
    tap({300.0f, 300.0f});  // on nothing
    input.refreshFocus();
    EXPECT_EQ(focused(), "none");
    EXPECT_FALSE(input.focusRing().isShown());
    // The ring was on btnExit before the tap; while it is hidden Confirm uses the binding, not
    // that old place.
    EXPECT_EQ(key(SDLK_RETURN), "btnStart.click");
    EXPECT_EQ(focused(), "btnStart") << "a key shows the ring again";
    // The wheel counts as pointer use as well.
    input.wheel({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(focused(), "none");
}

// Space is the screen's lever: it presses the bound control wherever the
// ring is, and confirms like Enter where that control is covered.
TEST_F(FocusTest, PrimaryPressesItsOwnControlElseConfirms) {
    input.bindAction(Action::PRIMARY, {"btnStart"});
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    ASSERT_EQ(focused(), "btnExit");
    EXPECT_EQ(key(SDLK_SPACE), "btnStart.click");
    // Space pressed btnStart without moving the ring, so Return still acts on btnExit.
    EXPECT_EQ(key(SDLK_RETURN), "btnExit.click");
    dialog->setActive(true);
    // The backdrop now covers btnStart, so Space acts as Confirm and goes to the dialog's default.
    EXPECT_EQ(key(SDLK_SPACE), "btnDialogB2.click");
}

// Each of the other controls is out of reach for a different reason: btnAuto is not focusable,
// btnStart is not interactable, and the last one lies at -700, beyond the bottom edge at -480.
TEST_F(FocusTest, SkipsWhatKeysShouldNotReach) {
    scene.find("btnAuto")->getComponent<Button>()->focusable = false;
    scene.find("btnStart")->getComponent<Button>()->interactable = false;
    Node& offScreen = scene.root().createChild("offScreen");
    offScreen.position = {0.0f, -700.0f};
    offScreen.makeButton();
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "btnExit") << "no default to show: the first control";
    // btnAuto lies directly to the right, so a focus that ignored its flag would move there on the
    // first press.
    for (int i = 0; i < 3; ++i) {
        key(SDLK_RIGHT);
        EXPECT_EQ(focused(), "btnExit") << "the only control keys reach";
    }
}

// A screen that builds its controls anew (a list after a purchase) keeps
// the focus on the control of the same name at the same place.
TEST_F(FocusTest, AControlBuiltAnewInThePlaceOfTheFocusedOneKeepsTheFocus) {
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    ASSERT_EQ(focused(), "btnExit");
    scene.find("btnExit")->destroy();
    control(scene.root(), "btnExit", {-150, -400}, {100, 60});
    EXPECT_EQ(focused(), "btnExit");
    EXPECT_EQ(key(SDLK_RETURN), "btnExit.click") << "the new control";
    scene.find("btnExit")->destroy();
    control(scene.root(), "btnExit", {-150, -300}, {100, 60});
    EXPECT_EQ(focused(), "btnStart") << "elsewhere, it is another control";
}

TEST_F(FocusTest, LeftAndRightAdjustAControlThatTakesThem) {
    int value = 0;
    // With this handler set, left and right go to the control as steps instead of moving the
    // focus: 1 + 1 - 1 leaves 1, and btnAuto to the right is not reached.
    scene.find("btnExit")->getComponent<Button>()->onAdjust = [&value](int step) { value += step; };
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT);
    key(SDLK_LEFT);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(focused(), "btnExit");
    key(SDLK_TAB);
    EXPECT_EQ(focused(), "btnAuto") << "Tab moves on past it";
}

// The press and one repeat of Tab make two moves, from btnStart over btnExit to btnAuto. A
// repeated Return must not press again, or one long hold would click many times.
TEST_F(FocusTest, AHeldArrowRepeatsAndAHeldConfirmDoesNot) {
    key(SDLK_DOWN);
    input.keyDown(SDLK_TAB);
    input.keyDown(SDLK_TAB, true);
    input.keyUp(SDLK_TAB);
    EXPECT_EQ(focused(), "btnAuto");
    journal.clear();
    input.keyDown(SDLK_RETURN);
    input.keyDown(SDLK_RETURN, true);
    input.keyUp(SDLK_RETURN);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"btnAuto.press", "btnAuto.release", "btnAuto.click"}));
}

// A 300-unit viewport over 1000 units of rows, with a button on the first row.
class ScrollInputTest : public InputTest {
  protected:
    // The content spans -500 to 500 in its own space, so the row at 450 with height 100 ends
    // exactly at its top edge.
    void SetUp() override {
        Node& list = scene.root().createChild("list");
        list.size = {400.0f, 300.0f};
        Node& content = list.createChild("content");
        content.size = {400.0f, 1000.0f};
        control(content, "row0", {0.0f, 450.0f}, {400.0f, 100.0f});
        scroll = &list.addComponent<ScrollView>(content);
        // Called by hand because no application runs the scene here; the tests expect the content
        // to be at its top from the start.
        scroll->awake();
    }
    ScrollView* scroll = nullptr;
};

// At offset 0 the top edges meet: half the viewport less half the content is 150 - 500 = -350. The
// largest offset is 1000 - 300 = 700, and values beyond either end are held at that end.
TEST_F(ScrollInputTest, ContentStartsAtTheTopAndTheOffsetIsClamped) {
    EXPECT_FLOAT_EQ(scroll->content()->position.y, 150.0f - 500.0f);
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 700.0f);
    scroll->setOffset(5000.0f);
    EXPECT_FLOAT_EQ(scroll->offset(), 700.0f);
    scroll->setOffset(-5.0f);
    EXPECT_FLOAT_EQ(scroll->offset(), 0.0f);
}

TEST_F(ScrollInputTest, SmallMovementStillClicksTheRowButton) {
    // row0 sits at 450 - 350 = 100 in the viewport.
    input.pointerDown({0.0f, 100.0f});
    // One unit short of the threshold, so the movement still counts as an unsteady tap and not as
    // a drag.
    input.pointerMove({0.0f, 100.0f + ScrollView::kDragThreshold - 1.0f});
    input.pointerUp({0.0f, 100.0f + ScrollView::kDragThreshold - 1.0f});
    EXPECT_EQ(journal.back(), "row0.click");
    EXPECT_FLOAT_EQ(scroll->offset(), 0.0f);
}

// The first move of 30 units only starts the drag; the offset counts from there, 180 - 130 = 50.
// The row gets its release, so it does not stay pressed, but no click.
TEST_F(ScrollInputTest, DragPastTheThresholdScrollsAndCancelsTheClick) {
    input.pointerDown({0.0f, 100.0f});
    input.pointerMove({0.0f, 130.0f});
    input.pointerMove({0.0f, 180.0f});
    input.pointerUp({0.0f, 180.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"row0.press", "row0.release"}));
    EXPECT_FLOAT_EQ(scroll->offset(), 50.0f)
        << "the content follows the pointer after the drag starts";
}

// A negative amount scrolls down, one wheelStep for each unit. At y = 400 the pointer is above the
// list's top edge at 150, so the offset must stay as it was.
TEST_F(ScrollInputTest, WheelScrollsTheListUnderThePointer) {
    input.wheel({0.0f, 0.0f}, -2.0f);
    EXPECT_FLOAT_EQ(scroll->offset(), 2.0f * scroll->wheelStep);
    input.wheel({0.0f, 400.0f}, -2.0f);  // outside the list
    EXPECT_FLOAT_EQ(scroll->offset(), 2.0f * scroll->wheelStep);
}

// Rows below the viewport are reached by keys, and the one with the focus
// is scrolled whole into view, its button with it.
TEST_F(ScrollInputTest, FocusScrollsItsRowIntoView) {
    Node& content = *scroll->content();
    for (int i = 1; i < 10; ++i) {
        const std::string name = "row" + std::to_string(i);
        // The rows follow each other without gaps from 450 down to -450, so the last one ends at
        // the bottom of the content.
        control(content, name, {0.0f, 450.0f - 100.0f * static_cast<float>(i)}, {400.0f, 100.0f});
        // A second button inside each row: down must go from row to row past it, and right must
        // reach it.
        control(*scene.find(name), name + "Detail", {150.0f, 25.0f}, {80.0f, 40.0f});
    }
    input.keyDown(SDLK_DOWN);
    ASSERT_EQ(input.focusedControl(), scene.find("row0")) << "no default: the first row";
    for (int i = 1; i <= 5; ++i) {
        input.keyDown(SDLK_DOWN);
    }
    input.refreshFocus();
    ASSERT_EQ(input.focusedControl(), scene.find("row5"));
    const LayoutRect view = worldRect(*scene.find("list"));
    const LayoutRect row = worldRect(*scene.find("row5"));
    // With y upwards, the row is wholly visible when its top is not above the view's and its
    // bottom not below. Unscrolled, row5 spans -450 to -350, so at least 200 units of scrolling
    // are needed to bring it above the view's bottom at -150.
    EXPECT_LE(row.top, view.top);
    EXPECT_GE(row.bottom, view.bottom);
    EXPECT_GT(scroll->offset(), 0.0f);
    input.keyDown(SDLK_RIGHT);
    EXPECT_EQ(input.focusedControl(), scene.find("row5Detail"));
    // Up from the first row wraps to the last, which scrolls to the end.
    for (int i = 0; i < 6; ++i) {
        input.keyDown(SDLK_UP);
    }
    input.refreshFocus();
    EXPECT_EQ(input.focusedControl(), scene.find("row9"));
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset());
}

// A list of text only is a stop: down scrolls it to its end, then goes on;
// Tab goes on at once.
TEST_F(ScrollInputTest, AListWithoutControlsScrollsWhileItHasTheFocus) {
    // Leaves the list with no control that keys can reach, so the list itself becomes the stop.
    scene.find("row0")->getComponent<Button>()->focusable = false;
    control(scene.root(), "btnBelow", {0.0f, -300.0f}, {100.0f, 60.0f});
    input.keyDown(SDLK_DOWN);
    ASSERT_EQ(input.focusedControl(), scene.find("list"));
    input.keyDown(SDLK_RETURN);
    input.keyUp(SDLK_RETURN);
    EXPECT_TRUE(journal.empty()) << "a list has nothing to press";
    int steps = 0;
    // The limit on the steps ends the loop when the focus never leaves the list, so the test fails
    // instead of hanging.
    while (input.focusedControl() == scene.find("list") && steps < 100) {
        input.keyDown(SDLK_DOWN);
        ++steps;
    }
    EXPECT_EQ(input.focusedControl(), scene.find("btnBelow"));
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset());
    // The last scroll may be shorter than a keyStep, hence the rounding up, and one more press
    // leaves the list. With a keyStep of 100, for example, 700 units would take 7 presses and 1 to
    // move on.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(scroll->maxOffset() / scroll->keyStep)) + 1);
    input.keyDown(SDLK_UP);
    EXPECT_EQ(input.focusedControl(), scene.find("list"));
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset()) << "coming back does not scroll";
    input.keyDown(SDLK_UP);
    EXPECT_FLOAT_EQ(scroll->offset(), scroll->maxOffset() - scroll->keyStep);
    // The list is one step short of its end, so Down would scroll it, while Tab leaves at once.
    input.keyDown(SDLK_TAB);
    EXPECT_EQ(input.focusedControl(), scene.find("btnBelow"));
}

// The tap at 400 is still within the screen, whose top edge is at 480, so only the list's own
// bounds can keep the row from being hit.
TEST_F(ScrollInputTest, RowsScrolledOutOfTheViewportCannotBeHit) {
    scroll->setOffset(300.0f);  // row0 now at 400, above the 150 top edge
    tap({0.0f, 400.0f});
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace lumora::engine
