/*
 * Plays a parsed script against a host, at most one command per frame. The frame method advances
 * the clock, returns while a wait is running, steps over repeat and end without using up a frame,
 * then runs the next command or tries a 'within' expectation again. The program counter, loop
 * stack and two deadlines carry the state between frames. Checks return a reason instead of
 * failing by themselves, so both kinds of expectation share them. The status is 0 at quit or past
 * the last command, and 1 at a failure.
 */
#include "engine/ScriptRunner.h"

#include "engine/DecimalText.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {

namespace {
// 1/60 s steps add up to decimal waits only approximately.
constexpr double kClockTolerance = 1e-6;
}  // namespace

ScriptRunner::ScriptRunner(Script script, std::ostream& errors)
    : _script(std::move(script)), _errors(errors) {}

void ScriptRunner::frame(ScriptHost& host, double dt) {
    _clock += dt;
    // After 'wait 0.5' at clock 1.0 the target is 1.5; thirty steps of 1/60 may add up to slightly
    // less, and without the tolerance the wait would take one frame more.
    if (_finished || _clock + kClockTolerance < _waitUntil) {
        return;
    }
    skipControl();
    if (_pc >= _script.commands.size()) {
        finish(0);
        return;
    }
    const ScriptCommand& command = _script.commands[_pc];
    if (command.within > 0.0) {
        awaitExpectation(command, host);
        return;
    }
    // Moved on before the command runs; a 'within' line above leaves the counter in place so that
    // it is tried again.
    ++_pc;
    execute(command, host);
}

void ScriptRunner::awaitExpectation(const ScriptCommand& command, ScriptHost& host) {
    // The deadline is set at the first try: 'within 2' at clock 5 gives up at 7. The check still
    // runs on the frame that reaches 7, so coming true there counts.
    if (!_giveUpAt) {
        _giveUpAt = _clock + command.within;
    }
    const std::optional<std::string> unmet = check(command, host);
    if (unmet && _clock + kClockTolerance < *_giveUpAt) {
        return;
    }
    // Cleared so that the next 'within', or this one in a later pass of a repeat, gets a deadline
    // of its own.
    _giveUpAt.reset();
    ++_pc;
    if (unmet) {
        fail(command, *unmet + " after " +
                          formatDecimal(static_cast<float>(command.within)) + " s");
    }
}

void ScriptRunner::skipControl() {
    while (_pc < _script.commands.size()) {
        const ScriptCommand& command = _script.commands[_pc];
        if (command.op == ScriptOp::Repeat) {
            // A count of 0 jumps past the matching end and pushes no loop, so that end is not run
            // without one.
            if (command.count == 0) {
                _pc = command.jump + 1;
            } else {
                _loops.push_back({_pc, command.count});
                ++_pc;
            }
        } else if (command.op == ScriptOp::End) {
            Loop& loop = _loops.back();
            // A count of 3 goes 3, 2, 1, 0, so the body runs three times. The jump goes to the
            // line after the repeat, as running the repeat again would push a second loop.
            if (--loop.remaining > 0) {
                _pc = loop.repeat + 1;
            } else {
                _loops.pop_back();
                ++_pc;
            }
        } else {
            return;
        }
    }
}

// On null the run has already failed and the message is written, so callers just return.
Node* ScriptRunner::require(const ScriptCommand& command, ScriptHost& host) {
    Node* node = host.findNode(command.name);
    if (node == nullptr) {
        fail(command, "no object named '" + command.name + "'");
    }
    return node;
}

void ScriptRunner::execute(const ScriptCommand& command, ScriptHost& host) {
    switch (command.op) {
        case ScriptOp::Wait:
            _waitUntil = _clock + command.seconds;
            return;
        case ScriptOp::Press:
        case ScriptOp::Tap: {
            Node* node = require(command, host);
            if (node == nullptr) {
                return;
            }
            if (!node->activeInHierarchy()) {
                fail(command, "'" + command.name + "' is not visible");
                return;
            }
            if (host.isPointerDown()) {
                fail(command, "'" + command.name + "': the pointer is still pressed");
                return;
            }
            // Taken once before the press, so a tap releases at the same point even if the press
            // moves or frees the node.
            const Vec2 centre = worldTransformOf(*node).position;
            host.pointerDown(centre);
            if (command.op == ScriptOp::Tap) {
                host.pointerUp(centre);
            }
            return;
        }
        case ScriptOp::Release: {
            Node* node = require(command, host);
            if (node == nullptr) {
                return;
            }
            if (!host.isPointerDown()) {
                fail(command, "'" + command.name + "': nothing is pressed");
                return;
            }
            host.pointerUp(worldTransformOf(*node).position);
            return;
        }
        case ScriptOp::Scroll: {
            Node* node = require(command, host);
            if (node == nullptr) {
                return;
            }
            ScrollView* list = nullptr;
            // The search starts at the node itself and goes up, so the nearest list wins.
            for (Node* at = node; at != nullptr && list == nullptr; at = at->parent()) {
                list = at->getComponent<ScrollView>();
            }
            if (list == nullptr) {
                fail(command, "'" + command.name + "' is in no scrolled list");
                return;
            }
            list->scrollBy(static_cast<float>(command.seconds));
            return;
        }
        case ScriptOp::Key:
            host.key(command.scancode, true);
            host.key(command.scancode, false);
            return;
        case ScriptOp::Screenshot:
            if (!host.screenshot(command.name)) {
                fail(command, "cannot write screenshot " + command.name);
            }
            return;
        case ScriptOp::Dump:
            if (!host.dump(command.name)) {
                fail(command, "cannot write dump " + command.name);
            }
            return;
        case ScriptOp::ExpectText:
        case ScriptOp::ExpectVisible:
        case ScriptOp::ExpectHidden:
        case ScriptOp::ExpectFocus:
        case ScriptOp::ExpectSprite:
            if (const std::optional<std::string> unmet = check(command, host)) {
                fail(command, *unmet);
            }
            return;
        case ScriptOp::Quit:
            finish(0);
            return;
        // skipControl has already stepped over these before frame picks a command.
        case ScriptOp::Repeat:
        case ScriptOp::End:
            return;
    }
}

std::optional<std::string> ScriptRunner::check(const ScriptCommand& command,
                                               ScriptHost& host) const {
    // Handled before the lookup, because 'none' stands for no focus and is not looked up as an
    // object.
    if (command.op == ScriptOp::ExpectFocus) {
        const std::string focused = host.focusedControl();
        const std::string expected = command.name == "none" ? std::string() : command.name;
        if (focused != expected) {
            return "the focus is on '" + (focused.empty() ? "none" : focused) + "', expected '" +
                   command.name + "'";
        }
        return std::nullopt;
    }
    const Node* node = host.findNode(command.name);
    // A missing object is unmet for expect-hidden too: hidden means present but inactive.
    if (node == nullptr) {
        return "no object named '" + command.name + "'";
    }
    const std::string quoted = "'" + command.name + "'";
    switch (command.op) {
        case ScriptOp::ExpectText:
            if (!node->label) {
                return quoted + " has no text label";
            }
            if (node->label->text != command.text) {
                return quoted + " shows '" + node->label->text + "', expected '" + command.text +
                       "'";
            }
            return std::nullopt;
        case ScriptOp::ExpectVisible:
            return node->activeInHierarchy() ? std::nullopt
                                             : std::optional<std::string>(quoted + " is hidden");
        case ScriptOp::ExpectHidden:
            return node->activeInHierarchy() ? std::optional<std::string>(quoted + " is visible")
                                             : std::nullopt;
        case ScriptOp::ExpectSprite: {
            // A node without an image counts as an empty name, which cannot match, since the
            // parser requires a picture name.
            const std::string shown = node->image ? node->image->sprite.name : std::string();
            if (shown != command.text) {
                return quoted + " shows " + (shown.empty() ? "no picture" : "'" + shown + "'") +
                       ", expected '" + command.text + "'";
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& reason) {
    _errors << ScriptError{command.line, reason}.message() << '\n';
    _errors.flush();
    finish(1);
}

void ScriptRunner::finish(int status) {
    // The first result stays, so a failure is not overwritten by a later finish(0).
    if (!_finished) {
        _finished = true;
        _status = status;
    }
}

}  // namespace lumora::engine
