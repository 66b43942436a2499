#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"
#include "engine/NodeRef.h"

namespace lumora::engine {

class Node;

// An animation of one node property, a pause, a callback, or a sequence of
// those. Built at the call site and stepped by hand or by a TweenManager:
//
//   Tween::moveY(strip, -630.0f, 0.78).loops(Tween::kEndless)
//   Tween::sequence()
//       .append(Tween::groupAlpha(dialog, 1.0f, 0.1).from(0.0f))
//       .join(Tween::scale(dialog, {1.05f, 1.05f}, 0.1))
//       .append(Tween::scale(dialog, {1.0f, 1.0f}, 0.1))
//       .onComplete([] { ... });
//
// A property tween takes its start value from the node when it first runs
// (unless `from` gives one) and every repetition restarts from that value.
// In a sequence, each part starts when the sequence's time reaches it.
// A tween whose node is destroyed is dropped without calling anything.
class Tween {
  public:
    static constexpr int kEndless = -1;

    static Tween move(Node& node, Vec2 to, double seconds);
    static Tween moveX(Node& node, float to, double seconds);
    static Tween moveY(Node& node, float to, double seconds);
    static Tween scale(Node& node, Vec2 to, double seconds);
    static Tween color(Node& node, Color to, double seconds);
    // The tint's alpha only.
    static Tween fade(Node& node, float alpha, double seconds);
    // The node's group transparency.
    static Tween groupAlpha(Node& node, float alpha, double seconds);
    // Holds for a while; with onComplete it is a delayed call.
    static Tween interval(double seconds);
    static Tween call(std::function<void()> callback);
    static Tween sequence();

    Tween& from(float value);
    Tween& from(Vec2 value);
    Tween& from(Color value);
    Tween& via(Ease ease);
    // Number of passes; kEndless repeats for ever.
    Tween& loops(int count);
    Tween& onComplete(std::function<void()> callback);

    // Sequence building: append starts after everything so far, join starts
    // with the previous part, insert starts at a given time.
    Tween& append(Tween part);
    Tween& join(Tween part);
    Tween& insert(double at, Tween part);
    Tween& appendInterval(double seconds);
    Tween& appendCallback(std::function<void()> callback);

    // Moves time on. Returns true while the tween still runs; false once it
    // has completed (its callback has run) or was dropped.
    bool advance(double dt);
    bool isFinished() const { return _finished; }
    bool isDropped() const { return _dropped; }
    // One pass; a sequence containing an endless part never ends.
    double passDuration() const;

  private:
    enum class Kind { Property, Interval, Sequence };
    enum class Property { Position, PositionX, PositionY, Scale, Color, Alpha, GroupAlpha };
    using Values = std::array<float, 4>;

    static Tween property(Node& node, Property property, Values to, double seconds);
    double totalDuration() const;
    bool targetsAlive() const;
    void begin();
    void seekPass(double passTime);
    void rewind();
    Values read(const Node& node) const;
    void write(Node& node, const Values& values) const;

    Kind _kind = Kind::Interval;
    Property _property = Property::Position;
    NodeRef _target;
    Values _to{};
    Values _from{};
    bool _hasFrom = false;
    Values _start{};
    Ease _ease = Ease::Linear;
    double _duration = 0.0;
    int _loops = 1;
    std::function<void()> _onComplete;

    std::vector<Tween> _parts;
    std::vector<double> _partStarts;
    double _lastPartStart = 0.0;

    bool _begun = false;
    bool _finished = false;
    bool _dropped = false;
    int _pass = 0;
    double _passTime = 0.0;
    double _elapsed = 0.0;
};

}  // namespace lumora::engine
