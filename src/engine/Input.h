#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_touch.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/FocusOrder.h"
#include "engine/FocusRing.h"
#include "engine/Geometry.h"
#include "engine/Letterbox.h"
#include "engine/NodeRef.h"
#include "engine/Screen.h"

union SDL_Event;

namespace lumora::engine {

class Node;

// Turns mouse, touch, keys and gamepad buttons into presses, releases and
// clicks of controls.
// Keys and the pad also move a focus between the controls of the topmost
// layer (those no modal backdrop covers), in reading order; the ring shows
// where it is after any key and hides at the next press of the mouse or a
// finger. Confirm presses the control with the focus; until the focus moves
// in a layer, that is the layer's default (the first control bound to
// confirm), so the default answers as it always did. A list with no control
// inside is a stop of its own, which up and down scroll to its ends.
// There is one pointer: the mouse or the first finger down; other fingers and
// SDL's mouse events synthesised from touch are ignored. A press goes to the
// topmost target under the pointer; its release goes to the same control,
// and counts as a click only over that control. A press inside a scroll view
// that moves past the drag threshold becomes a drag: the control gets its
// release without a click and the list follows the pointer.
class Input {
  public:
    // The trees that take input, topmost first.
    using RootsProvider = std::function<std::vector<Node*>()>;
    // Looks a control up by name for key bindings.
    using NodeFinder = std::function<Node*(std::string_view)>;

    Input(RootsProvider roots, NodeFinder finder);

    // Where the game's screen stands in the output, and window coordinates
    // to output pixels (they differ on high-density screens). Mouse and
    // touch map through the same box the picture is drawn in.
    void setView(const Letterbox& view, Vec2 windowToPixels = {1.0f, 1.0f});
    // An output that is the game's screen itself.
    void setScreen(const Screen& screen) {
        setView(Letterbox(screen.pixelWidth(), screen.pixelHeight()));
    }

    // The controls an action presses, in order of preference: the first one
    // that is shown, is a button and that a tap at its middle would reach
    // (no backdrop or window lies over it) takes it.
    // A key or gamepad button down presses that control, its release
    // releases the same control (and clicks it while it is still active);
    // key repeats are ignored.
    void bindAction(Action action, std::vector<std::string> controlNames);
    // The full-screen switch, which belongs to the window, not to a control.
    std::function<void()> onFullscreen;
    // A key or pad button whose action no control on screen takes (Escape
    // with nothing open to close).
    std::function<void(Action)> onUnclaimed;

    // Returns true when the event was an input event.
    bool handleEvent(const SDL_Event& event);

    // The pointer path in layout coordinates (the script runner and tests
    // drive it directly).
    void pointerDown(Vec2 point);
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    void wheel(Vec2 point, float notches);
    void keyDown(SDL_Keycode key, bool repeat = false, Uint16 modifiers = KMOD_NONE);
    void keyUp(SDL_Keycode key);
    void gamepadDown(SDL_GameControllerButton button);
    void gamepadUp(SDL_GameControllerButton button);

    // Places the ring on the control with the focus as it stands now (the
    // control may have moved, or a layer opened or closed); once a frame,
    // before drawing.
    void refreshFocus();
    // The control confirm presses, and the ring marks, while keys are in use.
    Node* focusedControl();
    bool isFocusShown() const { return _focusShown; }
    FocusRing& focusRing() { return _ring; }
    const FocusRing& focusRing() const { return _ring; }

    bool isPointerDown() const { return _pointer.has_value(); }
    // Where the pointer is while it is down, in layout coordinates.
    std::optional<Vec2> pointerPosition() const {
        return _pointer ? std::optional<Vec2>(_pointer->last) : std::nullopt;
    }
    // The control the pointer holds, if any.
    Node* pressedControl() const { return _pointer ? _pointer->control.get() : nullptr; }

  private:
    enum class Source { Mouse, Finger };
    struct Pointer {
        Source source = Source::Mouse;
        SDL_FingerID finger = 0;
        NodeRef control;
        NodeRef scrollView;
        Vec2 downAt{};
        Vec2 last{};
        bool dragging = false;
    };

    Node* topmostTarget(Vec2 point) const;
    bool isCovered(const Node& control) const;
    Vec2 windowToLayout(float x, float y) const;
    Vec2 fingerToLayout(float x, float y) const;
    void beginPointer(Source source, SDL_FingerID finger, Vec2 point);
    // What holds a control down through an action: a key or a pad button.
    using Holder = std::pair<int, int>;
    void actionDown(Holder holder, Action action, bool repeat = false);
    void actionUp(Holder holder);
    Node* controlFor(Action action) const;
    void pressControl(Holder holder, Node& node);

    // The controls keys can reach now, in no particular order.
    std::vector<Node*> focusCandidates() const;
    bool isReachable(Node& control) const;
    Node* focusAmong(const std::vector<Node*>& candidates);
    void moveFocus(Action action);
    void hideFocus();
    void scrollIntoView(Node& control) const;

    RootsProvider _roots;
    NodeFinder _finder;
    Letterbox _view{540, 960};
    Screen _screen{540, 960};
    Vec2 _windowToPixels{1.0f, 1.0f};
    Vec2 _hover{};
    std::optional<Pointer> _pointer;
    std::map<Action, std::vector<std::string>> _bindings;
    std::map<Holder, NodeRef> _held;
    // A control the focus was moved to, with its name and where it was last
    // seen: a list that builds its rows anew keeps the focus on the row at
    // that place.
    struct FocusMark {
        NodeRef node;
        std::string name;
        Vec2 centre{};
    };
    // Latest last. Going back to a layer below finds its focus again; what
    // lay above is dropped then.
    std::vector<FocusMark> _focusTrail;
    bool _focusShown = false;
    NodeRef _ringControl;
    FocusRing _ring;
};

}  // namespace lumora::engine
