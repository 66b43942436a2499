/*
 * Runs the whole App headless on small scenes built in code and judges it from outside: exit
 * status, captured stderr, files written and counters bumped by callbacks. The script tests go
 * through a fixture that writes the script to a temporary folder, registers two scenes and lets
 * the app run until it ends. The gamepad test starts the app itself and steps it frame by frame,
 * because the virtual pad has to change state between frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TempFolder.h"
#include "engine/App.h"
#include "engine/Button.h"

namespace lumora::engine {
namespace {

namespace fs = std::filesystem;

// The node of a dumped tree with that name, depth first; null when none has it.
const nlohmann::ordered_json* findNode(const nlohmann::ordered_json& node,
                                       const std::string& name) {
    // The node itself is tested before its children, so of several nodes with one name the
    // outermost, earliest one wins. The pointer leads into the tree passed in, which must outlive
    // it.
    if (node["name"] == name) {
        return &node;
    }
    for (const auto& child : node["children"]) {
        if (const auto* found = findNode(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A counter button, a control that shows a cover over it, a delayed label,
// a button that changes scene, and a service object on the persistent root.
void buildFirstScene(Scene& scene) {
    App& app = scene.app();
    // The persistent root survives a scene change, so building this scene again must not add a
    // second service object.
    if (app.persistent().find("ObjService") == nullptr) {
        app.persistent().root().createChild("ObjService");
    }
    Node& count = scene.root().createChild("txtCount");
    count.position = {0.0f, 300.0f};
    count.setText("0");

    Node& counter = scene.root().createChild("btnCount");
    counter.size = {200.0f, 100.0f};
    // The lambda refers to the label's node and not to this function's local, so it stays valid
    // after the return for as long as the scene keeps the node. std::stoi throws on text that is
    // no number, hence the label starts at "0".
    counter.makeButton().onClick = [&count] {
        count.label->text = std::to_string(std::stoi(count.label->text) + 1);
    };

    // Centred on the counter like the counter itself, the cover spans 150 units up and down. The
    // button that shows it sits at -300 and so remains clear of it.
    Node& cover = scene.root().createChild("objCover");
    cover.size = {540.0f, 300.0f};
    cover.blocksInput = true;
    cover.setActive(false);

    Node& showCover = scene.root().createChild("btnShowCover");
    showCover.position = {0.0f, -300.0f};
    showCover.makeButton().onClick = [&cover] { cover.setActive(true); };

    Node& late = scene.root().createChild("txtLate");
    late.setText("");
    Node& delay = scene.root().createChild("btnDelay");
    delay.position = {0.0f, -420.0f};
    // The timer belongs to the scene and its callback touches a node of the same scene.
    delay.makeButton().onClick = [&scene, &late] {
        scene.timers().after(0.5, [&late] { late.label->text = "late"; });
    };

    Node& next = scene.root().createChild("btnNext");
    next.position = {200.0f, -420.0f};
    next.makeButton().onClick = [&app] { app.loadScene("Second"); };
}

class AppScriptTest : public ::testing::Test {
  protected:
    // Runs one script to its end and returns the exit status. The App is gone when this returns,
    // but the folder belongs to the fixture, so a test can still read the files the script wrote.
    int runScript(const std::string& text, std::string* errors = nullptr) {
        const fs::path script = folder.path() / "test.script";
        std::ofstream(script) << text;
        AppConfig config;
        config.headless = true;
        config.dataDir = folder.path() / "data";
        config.assetDir = folder.path() / "assets";
        config.scriptPath = script;
        App app(config);
        app.registerScene("First", buildFirstScene);
        app.registerScene("Second", [](Scene& scene) { scene.root().createChild("objSecond"); });
        app.setFirstScene("First");
        // Gives the script's "key Space" something to press: it must count like a tap on the
        // button.
        app.input().bindAction(Action::CONFIRM, {"btnCount"});
        app.hooks().onQuit = [this] { ++quits; };
        ::testing::internal::CaptureStderr();
        const int status = app.run();
        // Ends the capture even when the caller wants no text, since gtest allows only one stderr
        // capture at a time.
        const std::string captured = ::testing::internal::GetCapturedStderr();
        if (errors != nullptr) {
            *errors = captured;
        }
        return status;
    }
    std::string out(const char* name) const { return (folder.path() / name).string(); }

    testing::TempFolder folder;
    int quits = 0;
};

TEST_F(AppScriptTest, ScriptDrivesTheRealInputTimersAndSceneChanges) {
    // The count goes 0, 1 by the tap, 2 by the key, then 2 x 2 taps in the nested repeats make 6;
    // the tap under the cover must leave it at 6. The delayed label is due at 0.5 s: not yet there
    // after 0.4, there after 0.1 more.
    const std::string script =
        "expect-text txtCount 0\n"
        "tap btnCount\n"
        "expect-text txtCount 1\n"
        "key Space\n"
        "expect-text txtCount 2\n"
        "repeat 2\n"
        "  repeat 2\n"
        "    tap btnCount\n"
        "  end\n"
        "end\n"
        "expect-text txtCount 6\n"
        "tap btnShowCover\n"
        "expect-visible objCover\n"
        "tap btnCount\n"
        "expect-text txtCount 6\n"
        "tap btnDelay\n"
        "wait 0.4\n"
        "expect-text txtLate \n"
        "wait 0.1\n"
        "expect-text txtLate late\n"
        "dump " +
        out("tree.json") +
        "\n"
        "screenshot " +
        out("shot.png") +
        "\n"
        "tap btnNext\n"
        "expect-visible objSecond\n"
        "expect-visible ObjService\n";
    std::string errors;
    EXPECT_EQ(runScript(script, &errors), 0) << errors;
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(fs::exists(out("shot.png")));
    std::ifstream dump(out("tree.json"));
    const auto json = nlohmann::ordered_json::parse(dump);
    // The dump was taken before the tap on btnNext, so it names the first scene although the run
    // ended in the second.
    EXPECT_EQ(json["scene"], "First");
    const auto* count = findNode(json["root"], "txtCount");
    ASSERT_NE(count, nullptr) << json;
    // An ordered_json object compares its keys in sequence, so a reordered field fails too. The
    // position counts from the middle with y up, the rect from the top left with y down: the
    // centre is at x 220 + 50 = 270 and y 130 + 50 = 180, which is 300 above 480.
    EXPECT_EQ(*count, nlohmann::ordered_json::parse(
                          R"({"name": "txtCount", "kind": "text", "visible": true,
                              "position": [0, 300], "size": [100, 100],
                              "rect": [220, 130, 100, 100], "text": "6", "fontPx": 24,
                              "children": []})"))
        << "every field, in this order";
    EXPECT_NE(findNode(json["persistent"], "ObjService"), nullptr);
}

TEST_F(AppScriptTest, FailedExpectationExitsWithStatusOneAndTheLine) {
    std::string errors;
    EXPECT_EQ(runScript("wait 0.1\nexpect-text txtCount 5\ntap btnCount\n", &errors), 1);
    EXPECT_NE(errors.find("script:2: 'txtCount' shows '0', expected '5'"), std::string::npos)
        << errors;
    EXPECT_EQ(quits, 1);
}

TEST_F(AppScriptTest, MalformedScriptStopsBeforeStarting) {
    std::string errors;
    // The first line is valid, yet the quit hook never fires: the script is checked as a whole
    // before the app starts.
    EXPECT_EQ(runScript("tap btnCount\nexplode\n", &errors), 1);
    EXPECT_NE(errors.find("script:2: unknown command 'explode'"), std::string::npos) << errors;
    EXPECT_EQ(quits, 0);
}

TEST_F(AppScriptTest, UnknownFirstSceneIsAClearFailure) {
    AppConfig config;
    config.headless = true;
    config.dataDir = folder.path() / "data";
    App app(config);
    app.setFirstScene("Nowhere");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app.run(), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("'Nowhere' is not registered"),
              std::string::npos);
}

}  // namespace
}  // namespace lumora::engine

namespace lumora::engine {
namespace {

// A gamepad plugged in while the game runs is opened and its A button
// presses the confirm control, its D-pad moves the focus; unplugged, it is
// let go without a trace.
TEST(AppGamepad, AHotPluggedPadPlaysThroughTheActions) {
    testing::TempFolder folder;
    AppConfig config;
    config.headless = true;
    config.dataDir = folder.path() / "data";
    config.assetDir = folder.path() / "assets";
    App app(config);
    int clicks = 0;
    int otherClicks = 0;
    app.registerScene("First", [&clicks, &otherClicks](Scene& scene) {
        scene.root().createChild("btnCount").makeButton().onClick = [&clicks] { ++clicks; };
        // Placed below btnCount, so that one press of D-pad down leads to it.
        Node& other = scene.root().createChild("btnOther");
        other.position = {0.0f, -200.0f};
        other.makeButton().onClick = [&otherClicks] { ++otherClicks; };
    });
    app.setFirstScene("First");
    app.input().bindAction(Action::CONFIRM, {"btnCount"});
    // Started before the pad exists, so that the pad arrives as a hot plug and not as a device
    // found at startup.
    ASSERT_TRUE(app.start());
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) {
        GTEST_SKIP() << "no virtual gamepads here: " << SDL_GetError();
    }
    app.frame();
    // SDL finds a joystick by instance id only once it has been opened. The test never opens it,
    // so a non-null result proves that the app did.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the game did not open the pad it was given";
    // SDL applies a virtual button at its next joystick update, so press and release each need a
    // frame of their own; set together, the press would be lost.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    app.frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    app.frame();
    EXPECT_EQ(clicks, 1);
    // The D-pad moves the focus, which A then presses.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    app.frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);
    app.frame();
    EXPECT_EQ(app.input().focusedControl(), app.find("btnOther"));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    app.frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    app.frame();
    EXPECT_EQ(otherClicks, 1);
    // With a control focused, A presses that one and no longer the control bound to confirm.
    EXPECT_EQ(clicks, 1);
    SDL_JoystickDetachVirtual(device);
    app.frame();
    EXPECT_EQ(SDL_NumJoysticks(), 0);
}

}  // namespace
}  // namespace lumora::engine
