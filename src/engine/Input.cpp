/*
 * Turns SDL events into button presses, releases, clicks and scrolling. One pointer, mouse or
 * finger, is followed at a time, from beginPointer through pointerMove to pointerUp, while keys
 * and gamepad buttons pass through actionDown and actionUp and can be held side by side. Pressed
 * controls are kept as NodeRefs and looked up again after the release handler, which may remove or
 * disable them. Positions are converted with the view last given to setView.
 */
#include "engine/Input.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {

namespace {

// Handlers are copied before the call: a handler may replace itself.
void call(const std::function<void()>& handler) {
    // Calling an empty std::function would throw, so an unset handler is skipped.
    if (handler) {
        const auto copy = handler;
        copy();
    }
}

// Null both when the node is gone and when it has no button, so callers need a single check.
Button* buttonOf(const NodeRef& ref) {
    Node* node = ref.get();
    return node ? node->getComponent<Button>() : nullptr;
}

}  // namespace

Input::Input(RootsProvider roots, NodeFinder finder)
    : _roots(std::move(roots)), _finder(std::move(finder)) {}

// The screen is derived from the view's game size, so the two have to be replaced together.
void Input::setView(const Letterbox& view, Vec2 windowToPixels) {
    _view = view;
    _screen = Screen(view.game().w, view.game().h);
    _windowToPixels = windowToPixels;
}

namespace {
// Keeps a key and a gamepad button with the same number apart in _held.
constexpr int kKeyHolder = 0;
constexpr int kPadHolder = 1;
}  // namespace

void Input::bindAction(Action action, std::vector<std::string> controlNames) {
    _bindings[action] = std::move(controlNames);
}

// The first root with a hit wins, so the provider has to list the front one first.
Node* Input::topmostTarget(Vec2 point) const {
    for (Node* root : _roots()) {
        if (root == nullptr) {
            continue;
        }
        if (Node* hit = hitTest(*root, point)) {
            return hit;
        }
    }
    return nullptr;
}

// Mouse positions come in window units. At two pixels per unit, x 100 becomes pixel 200 before the
// letterbox is taken into account.
Vec2 Input::windowToLayout(float x, float y) const {
    return _screen.toLayout(_view.toGame({x * _windowToPixels.x, y * _windowToPixels.y}));
}

// Fingers arrive as fractions of the whole output, bars included.
Vec2 Input::fingerToLayout(float x, float y) const {
    return _screen.toLayout(_view.toGame({x * static_cast<float>(_view.outputWidth()),
                                          y * static_cast<float>(_view.outputHeight())}));
}

// True means the event is of a kind handled here, even if it had no effect, such as a second
// finger while the first is down.
bool Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can synthesise mouse events from touches and touch events from the mouse. The
            // checks on the device id drop those copies, so one tap does not act twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !_pointer) {
                beginPointer(Source::Mouse, 0, windowToLayout(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 point = windowToLayout(event.motion.x, event.motion.y);
                _hover = point;
                if (_pointer && _pointer->source == Source::Mouse) {
                    pointerMove(point);
                }
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                _pointer && _pointer->source == Source::Mouse) {
                pointerUp(windowToLayout(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports the opposite sign; negating it gives the same meaning on
                // each system.
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                          ? -event.wheel.preciseY
                                          : event.wheel.preciseY;
                wheel(windowToLayout(event.wheel.mouseX, event.wheel.mouseY), notches);
            }
            return true;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && !_pointer) {
                beginPointer(Source::Finger, event.tfinger.fingerId,
                             fingerToLayout(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only the finger that began the press may move or end it.
            if (_pointer && _pointer->source == Source::Finger &&
                _pointer->finger == event.tfinger.fingerId) {
                const Vec2 point = fingerToLayout(event.tfinger.x, event.tfinger.y);
                if (event.type == SDL_FINGERMOTION) {
                    pointerMove(point);
                } else {
                    pointerUp(point);
                }
            }
            return true;
        case SDL_KEYDOWN:
            // The back key is recognised by its scancode, whatever keycode it is mapped to. The
            // key-up case makes the same replacement, or the release would not find its holder.
            keyDown(event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDLK_AC_BACK
                                                                      : event.key.keysym.sym,
                    event.key.repeat != 0, event.key.keysym.mod);
            return true;
        case SDL_KEYUP:
            keyUp(event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDLK_AC_BACK
                                                                    : event.key.keysym.sym);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            gamepadDown(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            return true;
        case SDL_CONTROLLERBUTTONUP:
            gamepadUp(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            return true;
        default:
            return false;
    }
}

// A press given directly is followed as a mouse press, and is ignored while another pointer is
// down.
void Input::pointerDown(Vec2 point) {
    if (!_pointer) {
        beginPointer(Source::Mouse, 0, point);
    }
}

void Input::beginPointer(Source source, SDL_FingerID finger, Vec2 point) {
    Pointer pointer;
    pointer.source = source;
    pointer.finger = finger;
    pointer.downAt = point;
    pointer.last = point;
    // The target may be a blocker or a scroll view without a button. The pointer is still recorded
    // then, which keeps others out and lets a list be dragged.
    Node* target = topmostTarget(point);
    if (target != nullptr) {
        if (target->getComponent<Button>() != nullptr) {
            pointer.control = target->ref();
        }
        if (Node* scroll = enclosingScrollView(target)) {
            pointer.scrollView = scroll->ref();
        }
    }
    // Stored before onPress runs, so a handler that calls back into this object finds the press
    // under way.
    _pointer = pointer;
    if (Button* button = buttonOf(pointer.control); button && button->interactable) {
        call(button->onPress);
    }
}

void Input::pointerMove(Vec2 point) {
    _hover = point;
    if (!_pointer) {
        return;
    }
    Pointer& pointer = *_pointer;
    Node* scrollNode = pointer.scrollView.get();
    auto* scroll = scrollNode ? scrollNode->getComponent<ScrollView>() : nullptr;
    // Outside a scroll view, movement does not cancel the press; pointerUp decides by where it
    // ends.
    if (scroll == nullptr) {
        pointer.last = point;
        return;
    }
    if (pointer.dragging) {
        // Passes on the step since the last move only: going from y 100 to 112 scrolls by 12.
        scroll->scrollBy(point.y - pointer.last.y);
        pointer.last = point;
        return;
    }
    if (std::abs(point.y - pointer.downAt.y) > ScrollView::kDragThreshold) {
        // The drag starts here, so the list does not jump by the threshold.
        pointer.dragging = true;
        pointer.last = point;
        // The control is cleared before its release handler runs, so lifting the pointer after a
        // drag gives no click. The handler comes last because it may end the pointer that the
        // reference points to.
        const NodeRef cancelled = pointer.control;
        pointer.control = {};
        if (Button* button = buttonOf(cancelled); button && button->interactable) {
            call(button->onRelease);
        }
    }
}

void Input::pointerUp(Vec2 point) {
    if (!_pointer) {
        return;
    }
    // Works on a copy with the pointer already cleared, so a handler may begin a new press.
    const Pointer pointer = *_pointer;
    _pointer.reset();
    Button* button = buttonOf(pointer.control);
    if (button == nullptr || !button->interactable) {
        return;
    }
    // Decided before the release handler runs: it may hide the control.
    const bool over = topmostTarget(point) == pointer.control.get();
    call(button->onRelease);
    // The release handler may have destroyed, hidden or disabled the control, so it is checked
    // afresh before the click.
    button = buttonOf(pointer.control);
    if (over && button != nullptr && button->interactable && pointer.control->activeInHierarchy()) {
        call(button->onClick);
    }
}

void Input::wheel(Vec2 point, float notches) {
    // The wheel acts on what lies under the cursor, whatever is pressed. With no target the null
    // passes through and nothing scrolls.
    Node* scrollNode = enclosingScrollView(topmostTarget(point));
    if (scrollNode == nullptr) {
        return;
    }
    auto* scroll = scrollNode->getComponent<ScrollView>();
    // Turning the wheel up gives positive notches and a negative scroll: 2 notches with a step of
    // 40 make -80.
    scroll->scrollBy(-notches * scroll->wheelStep);
}

// A key acts as a press on its control, so a modal backdrop that would take
// a tap on that control takes the key as well.
bool Input::isCoveredByBlocker(const Node& control) const {
    // Only the centre is probed: a control from x 10 to 30 is tested at x 20.
    const LayoutRect rect = worldRect(control);
    const Node* hit =
        topmostTarget({(rect.left + rect.right) * 0.5f, (rect.bottom + rect.top) * 0.5f});
    // Something else on top, such as another button, does not count as cover; only a blocker does.
    if (hit == nullptr || !hit->blocksInput) {
        return false;
    }
    // A blocker that is the control itself or lies inside it does not cover it.
    for (const Node* node = hit; node != nullptr; node = node->parent()) {
        if (node == &control) {
            return false;
        }
    }
    return true;
}

void Input::keyDown(SDL_Keycode key, bool repeat, Uint16 modifiers) {
    // Auto-repeat is dropped, so holding a key presses once and does not switch fullscreen over
    // and over.
    if (!repeat) {
        actionDown({kKeyHolder, static_cast<int>(key)}, actionOfKey(key, modifiers));
    }
}

void Input::keyUp(SDL_Keycode key) {
    // The release is matched by key, not by action, so a modifier let go in between makes no
    // difference.
    actionUp({kKeyHolder, static_cast<int>(key)});
}

void Input::gamepadDown(SDL_GameControllerButton button) {
    actionDown({kPadHolder, static_cast<int>(button)}, actionOfGamepadButton(button));
}

void Input::gamepadUp(SDL_GameControllerButton button) {
    actionUp({kPadHolder, static_cast<int>(button)});
}

// Names are tried in order and the first usable control wins. A button that is not interactable
// still wins, so the action does not fall through to the next name.
Node* Input::controlFor(Action action) const {
    const auto binding = _bindings.find(action);
    if (binding == _bindings.end()) {
        return nullptr;
    }
    for (const std::string& name : binding->second) {
        Node* node = _finder(name);
        if (node != nullptr && node->activeInHierarchy() &&
            node->getComponent<Button>() != nullptr && !isCoveredByBlocker(*node)) {
            return node;
        }
    }
    return nullptr;
}

void Input::actionDown(Holder holder, Action action) {
    // Fullscreen needs no control and leaves no entry in _held, so its release does nothing.
    if (action == Action::FULLSCREEN) {
        call(onFullscreen);
        return;
    }
    if (action == Action::NONE || _held.contains(holder)) {
        return;
    }
    // With no control at the time of the press nothing is held, and the release has no effect even
    // if one appears meanwhile.
    Node* node = controlFor(action);
    if (node == nullptr) {
        return;
    }
    // Recorded before onPress, so the release goes to this same control even if the handler
    // changes what the action would now find.
    _held[holder] = node->ref();
    if (Button* button = node->getComponent<Button>(); button->interactable) {
        call(button->onPress);
    }
}

void Input::actionUp(Holder holder) {
    const auto down = _held.find(holder);
    if (down == _held.end()) {
        return;
    }
    // Copied and erased before the handlers run, since they may change _held and the iterator
    // would not be reliable.
    const NodeRef control = down->second;
    _held.erase(down);
    Button* button = buttonOf(control);
    if (button == nullptr || !button->interactable) {
        return;
    }
    call(button->onRelease);
    button = buttonOf(control);
    // Unlike a pointer, a key has no position to check: the click follows if the control is still
    // active and interactable.
    if (button != nullptr && button->interactable && control->activeInHierarchy()) {
        call(button->onClick);
    }
}

}  // namespace lumora::engine
