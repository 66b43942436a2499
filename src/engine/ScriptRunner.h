#pragma once

#include <SDL_scancode.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Script.h"

namespace lumora::engine {

class Node;

// What a script acts on: the application in a real run, a fake in tests.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // The current scene first, then the persistent one.
    virtual Node* findNode(std::string_view name) = 0;
    virtual void pointerDown(Vec2 layoutPoint) = 0;
    virtual void pointerUp(Vec2 layoutPoint) = 0;
    virtual bool isPointerDown() const = 0;
    virtual void key(SDL_Scancode scancode, bool down) = 0;
    virtual bool screenshot(const std::filesystem::path& file) = 0;
    virtual bool dump(const std::filesystem::path& file) = 0;
    // The control the focus ring marks; empty while there is none.
    virtual std::string focusedControl() { return {}; }
};

// Plays a script one command per frame, at the start of the frame, so every
// command's handlers and deferred requests settle before the next one runs.
// `wait` holds the script for that long on the frame clock. The first failure
// prints "script:<line>: <reason>" and ends the run with status 1; the end
// of the script or `quit` ends it with status 0.
class ScriptRunner {
  public:
    ScriptRunner(Script script, std::ostream& errors);

    void frame(ScriptHost& host, double dt);
    bool isFinished() const { return _finished; }
    int exitStatus() const { return _status; }

  private:
    struct Loop {
        std::size_t repeat;
        int remaining;
    };

    // Moves over repeat/end lines to the next command that does something.
    void skipControl();
    void execute(const ScriptCommand& command, ScriptHost& host);
    // A `within` expectation: tried this frame, failed once its time is up.
    void awaitExpectation(const ScriptCommand& command, ScriptHost& host);
    // Why an expectation does not hold now; nullopt when it does.
    std::optional<std::string> check(const ScriptCommand& command, ScriptHost& host) const;
    Node* require(const ScriptCommand& command, ScriptHost& host);
    void fail(const ScriptCommand& command, const std::string& reason);
    void finish(int status);

    Script _script;
    std::ostream& _errors;
    std::size_t _pc = 0;
    std::vector<Loop> _loops;
    double _clock = 0.0;
    double _waitUntil = 0.0;
    std::optional<double> _giveUpAt;  // the clock at which a `within` line fails
    bool _finished = false;
    int _status = 0;
};

}  // namespace lumora::engine
