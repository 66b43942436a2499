/*
 * Steps animations through time: the builders only fill in fields, advance splits a time step into
 * passes, and seekPass writes eased values to the node or moves the parts of a sequence on. A
 * sequence steps its parts through their own advance, so nesting, loops and callbacks work alike
 * at every depth. A finished tween ignores further steps until an enclosing sequence rewinds it
 * for another pass; a dropped one stays dropped.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/Node.h"

namespace lumora::engine {

namespace {
// Frame steps of 1/60 s add up to decimal durations only approximately.
constexpr double kTimeTolerance = 1e-9;
// Infinity passes through the sums and maxima below, so one endless part makes the enclosing pass
// endless too.
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

// The node's current value is not read here but in begin, so changes made before the first step
// count.
Tween Tween::property(Node& node, Property property, Values to, double seconds) {
    Tween tween;
    tween._kind = Kind::Property;
    tween._property = property;
    tween._target = node.ref();
    tween._to = to;
    tween._duration = std::max(0.0, seconds);
    return tween;
}

Tween Tween::move(Node& node, Vec2 to, double seconds) {
    return property(node, Property::Position, {to.x, to.y, 0, 0}, seconds);
}
Tween Tween::moveX(Node& node, float to, double seconds) {
    return property(node, Property::PositionX, {to, 0, 0, 0}, seconds);
}
Tween Tween::moveY(Node& node, float to, double seconds) {
    return property(node, Property::PositionY, {to, 0, 0, 0}, seconds);
}
Tween Tween::scale(Node& node, Vec2 to, double seconds) {
    return property(node, Property::Scale, {to.x, to.y, 0, 0}, seconds);
}
Tween Tween::color(Node& node, Color to, double seconds) {
    return property(node, Property::Color, {to.r, to.g, to.b, to.a}, seconds);
}
Tween Tween::fade(Node& node, float alpha, double seconds) {
    return property(node, Property::Alpha, {alpha, 0, 0, 0}, seconds);
}
Tween Tween::groupAlpha(Node& node, float alpha, double seconds) {
    return property(node, Property::GroupAlpha, {alpha, 0, 0, 0}, seconds);
}

Tween Tween::interval(double seconds) {
    Tween tween;
    tween._kind = Kind::Interval;
    tween._duration = std::max(0.0, seconds);
    return tween;
}

// A zero-length interval completes on its first advance, even with a step of 0, and that runs the
// callback.
Tween Tween::call(std::function<void()> callback) {
    Tween tween = interval(0.0);
    tween._onComplete = std::move(callback);
    return tween;
}

Tween Tween::sequence() {
    Tween tween;
    tween._kind = Kind::Sequence;
    return tween;
}

Tween& Tween::from(float value) {
    // Filling all four slots lets one number serve as the start of any property, such as both axes
    // of a scale.
    _from = {value, value, value, value};
    _hasFrom = true;
    return *this;
}
Tween& Tween::from(Vec2 value) {
    _from = {value.x, value.y, 0, 0};
    // Single-value properties use slot 0, so the y of the vector has to move there.
    if (_property == Property::PositionY) {
        _from[0] = value.y;
    }
    _hasFrom = true;
    return *this;
}
Tween& Tween::from(Color value) {
    _from = {value.r, value.g, value.b, value.a};
    _hasFrom = true;
    return *this;
}
Tween& Tween::via(Ease ease) {
    _ease = ease;
    return *this;
}
Tween& Tween::loops(int count) {
    // Any negative count means endless, and 0 still plays once.
    _loops = count < 0 ? kEndless : std::max(1, count);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// Starts after the latest end, not after the newest part: with parts running 0 to 2 and 0.5 to
// 1.5, the next starts at 2. After an endless part the start is infinite and never reached.
Tween& Tween::append(Tween part) {
    double end = 0.0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        end = std::max(end, _partStarts[i] + _parts[i].totalDuration());
    }
    return insert(end, std::move(part));
}

Tween& Tween::join(Tween part) {
    return insert(_lastPartStart, std::move(part));
}

Tween& Tween::insert(double at, Tween part) {
    _kind = Kind::Sequence;
    at = std::max(0.0, at);
    // Kept ordered by start time so one large step still runs parts in order.
    const auto pos = std::upper_bound(_partStarts.begin(), _partStarts.end(), at);
    // Taken before the insert, which invalidates pos. Using one index for both vectors keeps each
    // part beside its start time, and upper_bound places equal starts in the order they were
    // added.
    const auto index = pos - _partStarts.begin();
    _partStarts.insert(pos, at);
    _parts.insert(_parts.begin() + index, std::move(part));
    _lastPartStart = at;
    return *this;
}

Tween& Tween::appendInterval(double seconds) {
    return append(interval(seconds));
}

Tween& Tween::appendCallback(std::function<void()> callback) {
    return append(call(std::move(callback)));
}

double Tween::passDuration() const {
    if (_kind != Kind::Sequence) {
        return _duration;
    }
    double end = 0.0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        end = std::max(end, _partStarts[i] + _parts[i].totalDuration());
    }
    return end;
}

double Tween::totalDuration() const {
    // Tested first because kEndless is -1 and would make the product negative.
    if (_loops == kEndless) {
        return kForever;
    }
    return passDuration() * _loops;
}

// Looks at all nested parts, including finished ones and those yet to start, so losing any target
// node drops the whole sequence.
bool Tween::targetsAlive() const {
    if (_kind == Kind::Property && !_target) {
        return false;
    }
    return std::all_of(_parts.begin(), _parts.end(),
                       [](const Tween& part) { return part.targetsAlive(); });
}

bool Tween::advance(double dt) {
    if (_finished || _dropped) {
        return false;
    }
    if (!targetsAlive()) {
        _dropped = true;
        return false;
    }
    if (!_begun) {
        begin();
    }
    double remaining = std::max(0.0, dt);
    _elapsed += remaining;
    // Each turn either stops inside the current pass or completes it and carries the rest over.
    // With a duration of 1, three loops and a step of 2.5, two passes complete and the third
    // stands at 0.5.
    while (true) {
        const double pass = passDuration();
        if (_passTime + remaining < pass - kTimeTolerance) {
            _passTime += remaining;
            seekPass(_passTime);
            return !_dropped;
        }
        // The tolerance can end a pass slightly early, which would leave a negative remainder.
        remaining = std::max(0.0, remaining - (pass - _passTime));
        _passTime = pass;
        seekPass(pass);
        // A part's callback may have destroyed the node of a later part during this seek.
        if (_dropped) {
            return false;
        }
        ++_pass;
        if (_loops != kEndless && _pass >= _loops) {
            _finished = true;
            if (_onComplete) {
                // _finished is already set, so advancing again from inside the callback returns at
                // once. A copy is called, which leaves the member in place for the next pass of an
                // enclosing sequence.
                const auto callback = _onComplete;
                callback();
            }
            return false;
        }
        if (pass <= 0.0) {
            // An endless tween of no length: nothing more to do this step.
            return true;
        }
        _passTime = 0.0;
        if (_kind == Kind::Sequence) {
            // Goes backwards so that when several parts animate the same property, the earliest
            // part's start value is written last and stands.
            for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
                it->rewind();
            }
        }
    }
}

void Tween::begin() {
    _begun = true;
    if (_kind != Kind::Property) {
        return;
    }
    Node* node = _target.get();
    // Reading through the pointer relies on the targetsAlive check in advance. The value is kept
    // for all later passes.
    _start = _hasFrom ? _from : read(*node);
    write(*node, _start);
}

void Tween::seekPass(double passTime) {
    switch (_kind) {
        case Kind::Interval:
            return;
        case Kind::Property: {
            const double progress = _duration > 0.0 ? passTime / _duration : 1.0;
            const auto eased = static_cast<float>(applyEase(_ease, progress));
            Values value{};
            for (std::size_t i = 0; i < value.size(); ++i) {
                value[i] = _start[i] + (_to[i] - _start[i]) * eased;
            }
            // Lands exactly on the target, whatever rounding or the ease curve gives at the end.
            if (progress >= 1.0) {
                value = _to;
            }
            write(*_target.get(), value);
            return;
        }
        case Kind::Sequence:
            for (std::size_t i = 0; i < _parts.size(); ++i) {
                Tween& part = _parts[i];
                // Skipping finished parts keeps their callbacks from running twice in one pass.
                if (part._finished || passTime + kTimeTolerance < _partStarts[i]) {
                    continue;
                }
                const double local = passTime - _partStarts[i];
                // Gives the part only the time it has not had yet: one starting at 0.5 with 0.2
                // elapsed gets 0.1 when the sequence reaches 0.8. _elapsed counts across the
                // part's own loops, which _passTime does not.
                part.advance(std::max(0.0, local - part._elapsed));
                if (part._dropped) {
                    _dropped = true;
                    return;
                }
            }
            return;
    }
}

void Tween::rewind() {
    // A part that never began has changed nothing, and it still has to read its start value later.
    if (!_begun) {
        return;
    }
    _pass = 0;
    _passTime = 0.0;
    _elapsed = 0.0;
    _finished = false;
    if (_kind == Kind::Property) {
        if (Node* node = _target.get()) {
            write(*node, _start);
        }
    }
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
        it->rewind();
    }
}

Tween::Values Tween::read(const Node& node) const {
    switch (_property) {
        case Property::Position:
            return {node.position.x, node.position.y, 0, 0};
        case Property::PositionX:
            return {node.position.x, 0, 0, 0};
        case Property::PositionY:
            return {node.position.y, 0, 0, 0};
        case Property::Scale:
            return {node.scale.x, node.scale.y, 0, 0};
        case Property::Color:
            return {node.color.r, node.color.g, node.color.b, node.color.a};
        case Property::Alpha:
            return {node.color.a, 0, 0, 0};
        case Property::GroupAlpha:
            return {node.groupAlpha, 0, 0, 0};
    }
    return {};
}

// Must use the same slots as read. Single-axis properties leave the other axis alone, so moveX and
// moveY can run on one node together.
void Tween::write(Node& node, const Values& v) const {
    switch (_property) {
        case Property::Position:
            node.position = {v[0], v[1]};
            return;
        case Property::PositionX:
            node.position.x = v[0];
            return;
        case Property::PositionY:
            node.position.y = v[0];
            return;
        case Property::Scale:
            node.scale = {v[0], v[1]};
            return;
        case Property::Color:
            node.color = {v[0], v[1], v[2], v[3]};
            return;
        case Property::Alpha:
            node.color.a = v[0];
            return;
        case Property::GroupAlpha:
            node.groupAlpha = v[0];
            return;
    }
}

}  // namespace lumora::engine
