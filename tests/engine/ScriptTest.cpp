/*
 * Exercises scripts from their text to their effect. A text is parsed into a flat list of commands
 * or an error with a line number, and a runner then steps through that list one frame at a time,
 * acting on the application only through a host. The runner tests put a recording host in place of
 * the application and compare its log, the frame count, the exit status and the error text. Frames
 * advance by a fixed 1/60 s, so waits and time limits come out in exact frame counts. The last
 * test leaves scripts aside and writes a real PNG from a software renderer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Node.h"
#include "engine/Screenshot.h"
#include "engine/Script.h"
#include "engine/ScriptRunner.h"
#include "engine/ScrollView.h"
#include "engine/SdlHandles.h"

namespace lumora::engine {
namespace {

namespace fs = std::filesystem;

// A parse error is recorded as a test failure and gives back an empty script, because a helper
// that returns a value cannot use the ASSERT macros. The caller carries on, so tests that index
// the commands assert their number first.
Script parsed(std::string_view text) {
    ParsedScript result = parseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        ADD_FAILURE() << error->message();
        return {};
    }
    return std::get<Script>(std::move(result));
}

TEST(ScriptParser, EveryCommandWithItsArguments) {
    const Script script = parsed(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "press btnStart\n"
        "release btnStart\n"
        "tap  btnMenu  \n"
        "key Space\n"
        "key Left Shift\n"
        "screenshot out/shot one.png\n"
        "expect-text txtCredit 1 / 250  \n"
        "expect-visible objDialog\n"
        "expect-hidden objDialog\n"
        "dump out/tree.json\n"
        "repeat 3\n"
        "end\n"
        "quit\r\n");
    const auto& c = script.commands;
    // Fatal on purpose: the lines below index up to c[13], which would read past the end of a
    // shorter list.
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].op, ScriptOp::Press);
    EXPECT_EQ(c[1].name, "btnStart");
    EXPECT_EQ(c[2].op, ScriptOp::Release);
    EXPECT_EQ(c[3].op, ScriptOp::Tap);
    // Spaces around a name are dropped, unlike the trailing spaces that expect-text keeps in its
    // text further down.
    EXPECT_EQ(c[3].name, "btnMenu");
    EXPECT_EQ(c[4].scancode, SDL_SCANCODE_SPACE);
    // A key name runs to the end of the line, so it may hold a space, as the screenshot path below
    // does too.
    EXPECT_EQ(c[5].scancode, SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(c[6].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[6].name, "out/shot one.png");
    EXPECT_EQ(c[7].op, ScriptOp::ExpectText);
    EXPECT_EQ(c[7].name, "txtCredit");
    EXPECT_EQ(c[7].text, "1 / 250  ") << "the rest of the line, exactly";
    EXPECT_EQ(c[8].op, ScriptOp::ExpectVisible);
    EXPECT_EQ(c[9].op, ScriptOp::ExpectHidden);
    EXPECT_EQ(c[10].op, ScriptOp::Dump);
    EXPECT_EQ(c[11].op, ScriptOp::Repeat);
    EXPECT_EQ(c[11].count, 3);
    // Jumps are indexes into the command list, not line numbers. The repeat at 11 points to its
    // end at 12, and that end points back to 11.
    EXPECT_EQ(c[11].jump, 12u);
    EXPECT_EQ(c[12].jump, 11u);
    EXPECT_EQ(c[13].op, ScriptOp::Quit);
    // This line ends in a carriage return and a newline. The return must not count as an argument,
    // since quit takes none.
    EXPECT_EQ(c[13].line, 16);
}

// The limit itself is accepted; the error table below has 3600.5 refused.
TEST(ScriptParser, AWaitLastsAnHourOfGameTimeAtMost) {
    const Script script = parsed("wait 3600\n");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 3600.0);
}

// Only the text may be left out. Without a name the line is a usage error, as the error table
// shows.
TEST(ScriptParser, ExpectTextWithoutTextExpectsAnEmptyLabel) {
    const Script script = parsed("expect-text txtPayOut\n");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].text, "");
}

TEST(ScriptParser, WithinGivesAnExpectationTimeToComeTrue) {
    const Script script = parsed(
        "within 2.5 expect-text txtPayOut 325 medals \n"
        "within 60 expect-sprite imgPekaLamp Images/Peka/LampOn_1\n"
        "expect-sprite imgPekaLamp Images/Peka/LampOff_1\n");
    const auto& c = script.commands;
    // A 'within' prefix adds no command of its own: its seconds are stored in the expectation it
    // stands before, so three lines give three commands.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].op, ScriptOp::ExpectText);
    EXPECT_DOUBLE_EQ(c[0].within, 2.5);
    EXPECT_EQ(c[0].name, "txtPayOut");
    EXPECT_EQ(c[0].text, "325 medals ") << "the rest of the line, as without 'within'";
    EXPECT_EQ(c[1].op, ScriptOp::ExpectSprite);
    EXPECT_DOUBLE_EQ(c[1].within, 60.0);
    EXPECT_EQ(c[1].text, "Images/Peka/LampOn_1");
    EXPECT_DOUBLE_EQ(c[2].within, 0.0) << "an expectation holds at once by default";
}

TEST(ScriptParser, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", 2, "unknown command 'fly'"},
        {"wait\n", 1, "usage is 'wait SECONDS'"},
        {"wait soon\n", 1, "usage is 'wait SECONDS'"},
        {"wait -1\n", 1, "usage is 'wait SECONDS'"},
        {"wait 1s\n", 1, "usage is 'wait SECONDS'"},
        {"wait 3600.5\n", 1, "wait is at most 3600 seconds (one hour of game time)"},
        {"wait 1e308\n", 1, "wait is at most 3600 seconds"},
        {"\n\ntap\n", 3, "usage is 'tap NAME'"},
        {"press two names\n", 1, "usage is 'press NAME'"},
        {"key NoSuchKey\n", 1, "unknown key name 'NoSuchKey'"},
        {"scroll lstRows\n", 1, "usage is 'scroll NAME DY'"},
        {"scroll lstRows far\n", 1, "usage is 'scroll NAME DY'"},
        {"screenshot\n", 1, "usage is 'screenshot PATH'"},
        {"expect-text\n", 1, "usage is 'expect-text NAME TEXT'"},
        {"expect-sprite imgPekaLamp\n", 1, "usage is 'expect-sprite NAME PICTURE'"},
        {"expect-sprite img a b\n", 1, "usage is 'expect-sprite NAME PICTURE'"},
        {"within 5 tap btnStart\n", 1, "'within' takes an expect-* line, not 'tap'"},
        {"within 5 fly\n", 1, "unknown command 'fly'"},
        {"within 0 expect-visible btn\n", 1, "usage is 'within SECONDS expect-"},
        {"within 3601 expect-visible btn\n", 1, "at most 3600"},
        {"within soon expect-visible btn\n", 1, "usage is 'within SECONDS expect-"},
        {"within 5\n", 1, "usage is 'within SECONDS expect-"},
        {"repeat\nend\n", 1, "usage is 'repeat N'"},
        {"repeat x\nend\n", 1, "usage is 'repeat N'"},
        {"quit now\n", 1, "usage is 'quit'"},
        {"wait 1\nend\n", 2, "'end' without 'repeat'"},
        {"repeat 2\n  repeat 3\n  end\nwait 1\n", 1, "'repeat' without 'end'"},
    };
    for (const Case& c : cases) {
        ParsedScript result = parseScript(c.text);
        const auto* error = std::get_if<ScriptError>(&result);
        // Stops the whole table at the first text that parses, since the checks below read through
        // the pointer.
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos)
            << c.text << " gave: " << error->reason;
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the message begins with the line prefix.
        EXPECT_EQ(error->message().rfind("script:" + std::to_string(c.line) + ": ", 0), 0u);
    }
}

// repeat-end pairs nested `depth` deep around one wait.
std::string nestedRepeats(int depth) {
    // Depth 2 gives repeat, repeat, wait, end, end. The nth repeat therefore stands on line n,
    // which the nesting test relies on for its line number.
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "repeat 1\n";
    }
    text += "wait 0\n";
    for (int i = 0; i < depth; ++i) {
        text += "end\n";
    }
    return text;
}

TEST(ScriptParser, RepeatsNestAtMostThirtyTwoDeep) {
    EXPECT_TRUE(std::holds_alternative<Script>(parseScript(nestedRepeats(32))));
    // Kept in a variable because the error pointer below points into it.
    ParsedScript deeper = parseScript(nestedRepeats(33));
    const auto* error = std::get_if<ScriptError>(&deeper);
    ASSERT_NE(error, nullptr);
    // The error belongs to the repeat that goes one level too deep, the 33rd line, and not to the
    // wait or an end after it.
    EXPECT_EQ(error->line, 33);
    EXPECT_NE(error->reason.find("nested deeper than 32"), std::string::npos) << error->reason;
}

TEST(ScriptLoader, OnlyARegularFileOfAFewMegabytesIsRead) {
    testing::TempFolder folder;
    // Filled with '#', the file is one long comment, so it parses to an empty script and only its
    // size can decide the outcome.
    const auto write = [&folder](const char* name, std::size_t bytes) {
        const std::filesystem::path file = folder.path() / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the file is loaded.
        std::ofstream(file, std::ios::binary) << std::string(bytes, '#');
        return file;
    };
    // 4u << 20 is 4194304 bytes, the largest size accepted; the refused list has a file one byte
    // longer.
    EXPECT_TRUE(std::holds_alternative<Script>(loadScript(write("limit.script", 4u << 20))));
    // A device that never ends, a folder and a missing path share one reason.
    const struct {
        std::filesystem::path file;
        const char* reasonPart;
    } refused[] = {
        {"/dev/zero", "is not a regular file"},
        {folder.path(), "is not a regular file"},
        {folder.path() / "missing.script", "is not a regular file"},
        {write("large.script", (4u << 20) + 1), "is larger than 4 MB"},
    };
    for (const auto& c : refused) {
        ParsedScript result = loadScript(c.file);
        const auto* error = std::get_if<ScriptError>(&result);
        ASSERT_NE(error, nullptr) << c.file;
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << error->reason;
    }
}

// Records what the runner asks of the application.
class FakeHost : public ScriptHost {
  public:
    // The failure messages and the logged coordinates depend on this tree: 'btn' is visible but
    // has neither text nor picture, 'hidden' is inactive, and 'txt' shows 'ready'.
    FakeHost() {
        Node& button = root.createChild("btn");
        button.position = {10.0f, 20.0f};
        root.createChild("hidden").setActive(false);
        root.createChild("txt").setText("ready");
    }
    Node* findNode(std::string_view name) override { return root.find(name); }
    void pointerDown(Vec2 p) override {
        down = true;
        // Coordinates are cut to whole numbers so that log entries compare as plain strings.
        log.push_back("down " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
    }
    void pointerUp(Vec2) override {
        down = false;
        log.push_back("up");
    }
    bool isPointerDown() const override { return down; }
    void key(SDL_Scancode scancode, bool isDown) override {
        log.push_back(std::string(isDown ? "keydown " : "keyup ") + SDL_GetScancodeName(scancode));
    }
    bool screenshot(const std::filesystem::path& file) override {
        log.push_back("shot " + file.string());
        return true;
    }
    // Fails every time, which gives the failure table its unwritable dump; the screenshot above
    // succeeds every time and writes no file.
    bool dump(const std::filesystem::path&) override { return false; }

    Node root{"root"};
    bool down = false;
    std::vector<std::string> log;
};

struct RunResult {
    int frames = 0;
    // Neither 0 nor 1, the two results the tests expect, so an unset status cannot pass for
    // either.
    int status = -1;
    std::string errors;
};

// The frame limit turns a script that never finishes into a failed check instead of a hang. 10000
// frames are about 166 seconds of game time.
RunResult run(std::string_view text, FakeHost& host, int maxFrames = 10000) {
    std::ostringstream errors;
    ScriptRunner runner(parsed(text), errors);
    RunResult result;
    while (!runner.isFinished() && result.frames < maxFrames) {
        runner.frame(host, 1.0 / 60.0);
        // Counts the frame in which the runner finishes as well.
        ++result.frames;
    }
    result.status = runner.exitStatus();
    result.errors = errors.str();
    return result;
}

TEST(ScriptRunner, NestedRepeatsRunTheirLinesTheRightNumberOfTimes) {
    FakeHost host;
    const RunResult result =
        run("repeat 2\n"
            "  screenshot a\n"
            "  repeat 3\n"
            "    screenshot b\n"
            "  end\n"
            "end\n"
            "repeat 0\n"
            "  screenshot never\n"
            "end\n",
            host);
    EXPECT_EQ(result.status, 0);
    // The inner repeat starts afresh on each outer pass: one a and three b, twice over. A count of
    // 0 skips the body, so 'never' is not logged.
    EXPECT_EQ(host.log, (std::vector<std::string>{"shot a", "shot b", "shot b", "shot b", "shot a",
                                                  "shot b", "shot b", "shot b"}));
    // Eight screenshots take eight frames and the ninth finds the script over. The repeat and end
    // lines use no frames of their own.
    EXPECT_EQ(result.frames, 9) << "one command per frame, then the frame that ends the script";
}

TEST(ScriptRunner, WaitRunsFramesOnTheFrameClock) {
    FakeHost host;
    const RunResult result = run("wait 1\nscreenshot after\n", host);
    // Frame 1 starts the wait, frame 61 is one second later.
    EXPECT_EQ(result.frames, 62);
    EXPECT_EQ(result.status, 0);
}

TEST(ScriptRunner, PointerAndKeyCommandsGoThroughTheHost) {
    FakeHost host;
    const RunResult result = run("tap btn\npress btn\nrelease btn\nkey Space\n", host);
    EXPECT_EQ(result.status, 0) << result.errors;
    // A tap gives the same down and up as a press followed by a release, and the press lands at
    // the position given to 'btn'.
    EXPECT_EQ(host.log, (std::vector<std::string>{"down 10,20", "up", "down 10,20", "up",
                                                  "keydown Space", "keyup Space"}));
}

TEST(ScriptRunner, ScrollMovesTheListANodeIsIn) {
    FakeHost host;
    Node& list = host.root.createChild("lstRows");
    list.size = {100.0f, 100.0f};
    Node& content = list.createChild("rows");
    content.size = {100.0f, 1000.0f};
    // A row inside the content, so the runner has to find the list from a node below it; the
    // second scroll names the list itself.
    content.createChild("btnLastRow");
    auto& view = list.addComponent<ScrollView>(content);
    const RunResult result = run("scroll btnLastRow 700\nscroll lstRows -200.5\n", host);
    EXPECT_EQ(result.status, 0) << result.errors;
    // 700 down and 200.5 back up leave 499.5.
    EXPECT_FLOAT_EQ(view.offset(), 499.5f);
    // The offset carries over from the run before, as host and view are the same. 5000 more goes
    // far past content that is 1000 high.
    const RunResult beyond = run("scroll lstRows 5000\n", host);
    EXPECT_FLOAT_EQ(view.offset(), view.maxOffset()) << "clamped as a drag is";
    const RunResult outside = run("scroll btn 10\n", host);
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.errors, "script:1: 'btn' is in no scrolled list\n");
}

TEST(ScriptRunner, ExpectationsPassQuietly) {
    FakeHost host;
    const RunResult result = run(
        "expect-text txt ready\nexpect-visible btn\nexpect-hidden hidden\nquit\nwait 5\n", host);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    // Three expectations take a frame each and quit finishes in the fourth, with no closing frame
    // after it. The wait is never reached.
    EXPECT_EQ(result.frames, 4) << "quit ends the run at once";
}

TEST(ScriptRunner, WithinWaitsForTheGameAndFailsOnlyWhenItsTimeIsUp) {
    FakeHost host;
    Node& lamp = host.root.createChild("imgLamp");
    std::ostringstream errors;
    // Driven by hand rather than through run(), because the lamp has to change while the script is
    // waiting.
    ScriptRunner runner(parsed("within 1 expect-sprite imgLamp Lamp/On\n"
                               "screenshot lit\n"
                               "within 0.5 expect-visible imgLater\n"),
                        errors);
    const auto show = [&lamp](const char* picture) {
        Sprite sprite;
        sprite.name = picture;
        lamp.setSprite(sprite);
    };
    show("Lamp/Off");
    // Stops early once the runner has finished, so no frame is run after the end.
    const auto frames = [&](int count) {
        for (int i = 0; i < count && !runner.isFinished(); ++i) {
            runner.frame(host, 1.0 / 60.0);
        }
    };
    // Half a second, inside the one second allowed.
    frames(30);
    EXPECT_TRUE(host.log.empty()) << "the lamp is still off: the script waits";
    show("Lamp/On");
    frames(2);
    EXPECT_EQ(host.log, std::vector<std::string>{"shot lit"});
    EXPECT_EQ(errors.str(), "");

    // The 0.5 s limit is 30 frames. Checking after 29 and again after 31 puts the deadline between
    // the two checks.
    frames(29);
    EXPECT_FALSE(runner.isFinished()) << "a node that does not exist yet may still come";
    frames(2);
    EXPECT_TRUE(runner.isFinished());
    EXPECT_EQ(runner.exitStatus(), 1);
    EXPECT_EQ(errors.str(), "script:3: no object named 'imgLater' after 0.5 s\n");
}

TEST(ScriptRunner, FailuresReportTheLineAndEndWithStatusOne) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are compared whole, newline included. The 'after 0.1 s' ending appears only where
    // the line had a time limit, and a comment line still moves the reported number to 2.
    const Case cases[] = {
        {"wait 0\nexpect-text txt done\n", "script:2: 'txt' shows 'ready', expected 'done'\n"},
        {"expect-text btn x\n", "script:1: 'btn' has no text label\n"},
        {"expect-visible hidden\n", "script:1: 'hidden' is hidden\n"},
        {"expect-hidden btn\n", "script:1: 'btn' is visible\n"},
        {"expect-sprite btn Lamp/On\n", "script:1: 'btn' shows no picture, expected 'Lamp/On'\n"},
        {"within 0.1 expect-text txt done\n",
         "script:1: 'txt' shows 'ready', expected 'done' after 0.1 s\n"},
        {"# c\ntap nobody\n", "script:2: no object named 'nobody'\n"},
        {"tap hidden\n", "script:1: 'hidden' is not visible\n"},
        {"press hidden\n", "script:1: 'hidden' is not visible\n"},
        {"release btn\n", "script:1: 'btn': nothing is pressed\n"},
        {"dump tree.json\n", "script:1: cannot write dump tree.json\n"},
    };
    for (const Case& c : cases) {
        // A new host for each case, so no pressed pointer or log entry carries over to the next.
        FakeHost host;
        const RunResult result = run(c.text, host);
        EXPECT_EQ(result.status, 1) << c.text;
        EXPECT_EQ(result.errors, c.message) << c.text;
    }
}

// What the game's screenshot line writes: a PNG into a folder that exists,
// or a failure the script reports as a failed line.
TEST(ScreenshotFile, WrittenOnlyWhereItCanBeWrittenWhole) {
    testing::TempFolder folder;
    // The renderer draws into this surface, so no window is needed. The surface is declared first
    // because locals are destroyed in reverse order, and it has to outlive the renderer.
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    const fs::path shot = folder.path() / "shot.png";
    ASSERT_TRUE(saveScreenshot(renderer.get(), shot));
    std::ifstream in(shot, std::ios::binary);
    // Starts as eight zero bytes, so a file that is too short cannot match the signature.
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");

    const fs::path missing = folder.path() / "no" / "such" / "folder" / "shot.png";
    EXPECT_FALSE(saveScreenshot(renderer.get(), missing));
    EXPECT_FALSE(fs::exists(folder.path() / "no")) << "no folder is made";
    // This Linux device refuses writes as if the disk were full. Other systems may lack it, hence
    // the check.
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(saveScreenshot(renderer.get(), "/dev/full")) << "a full disk is a failure";
    }
}

}  // namespace
}  // namespace lumora::engine
