/*
 * Turns SDL events into layout points and actions, and drives buttons, scroll views and the key
 * focus with them. Mouse and touch share _pointer, which lives from beginPointer to pointerUp;
 * keys and pad buttons pass through actionDown and actionUp, which pair a press with its release
 * in _held. Both paths use topmostTarget to find what lies on top. The focus is the latest entry
 * of _focusTrail that keys can still reach, and refreshFocus puts the ring on it while _focusShown
 * is set.
 */
#include "engine/Input.h"

#include <SDL.h>

#include <algorithm>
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
    if (handler) {
        const auto copy = handler;
        copy();
    }
}

// Resolves the reference anew on each call, so callers ask again after a handler has run, as it
// may have removed the node or its button.
Button* buttonOf(const NodeRef& ref) {
    Node* node = ref.get();
    return node ? node->getComponent<Button>() : nullptr;
}

}  // namespace

Input::Input(RootsProvider roots, NodeFinder finder)
    : _roots(std::move(roots)), _finder(std::move(finder)) {}

void Input::setView(const Letterbox& view, Vec2 windowToPixels) {
    _view = view;
    // Built from the game's box, not the whole output, so layout coordinates leave out the bars.
    _screen = Screen(view.game().w, view.game().h);
    _windowToPixels = windowToPixels;
}

namespace {
// First half of a Holder. It keeps key codes and pad button numbers apart where they coincide:
// backspace and the right stick button are both 8 in SDL.
constexpr int kKeyHolder = 0;
constexpr int kPadHolder = 1;
}  // namespace

void Input::bindAction(Action action, std::vector<std::string> controlNames) {
    // Replaces the names bound earlier to this action; it does not add to them.
    _bindings[action] = std::move(controlNames);
}

Node* Input::topmostTarget(Vec2 point) const {
    // The roots come topmost first, so the first hit wins and lower trees are not asked.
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

Vec2 Input::windowToLayout(float x, float y) const {
    // Window units become output pixels first, because the letterbox is measured in pixels: at a
    // scale of 2, window x 100 is pixel 200.
    return _screen.toLayout(_view.toGame({x * _windowToPixels.x, y * _windowToPixels.y}));
}

// Fingers arrive as fractions of the whole output, bars included.
Vec2 Input::fingerToLayout(float x, float y) const {
    return _screen.toLayout(_view.toGame({x * static_cast<float>(_view.outputWidth()),
                                          y * static_cast<float>(_view.outputHeight())}));
}

bool Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A dropped event still returns true, since it was an input event. A second press
            // while a pointer is down is dropped too, so it cannot replace the control being held.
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
                // SDL reports flipped wheels with the sign reversed, so a preciseY of -1 becomes
                // one notch of +1 here.
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                          ? -event.wheel.preciseY
                                          : event.wheel.preciseY;
                wheel(windowToLayout(event.wheel.mouseX, event.wheel.mouseY), notches);
            }
            return true;
        case SDL_FINGERDOWN:
            // SDL_MOUSE_TOUCHID marks touches that SDL makes out of mouse events; the mouse cases
            // have already dealt with those.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && !_pointer) {
                beginPointer(Source::Finger, event.tfinger.fingerId,
                             fingerToLayout(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only the finger that began the pointer moves or ends it; lifting a second finger
            // changes nothing.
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
            // The back key is recognised by its scancode here and in the key up case alike. The
            // key code is part of the holder, so a different mapping on release would leave the
            // control held.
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

void Input::pointerDown(Vec2 point) {
    if (!_pointer) {
        // Counts as the mouse, so real mouse events can go on to move and release this pointer.
        beginPointer(Source::Mouse, 0, point);
    }
}

void Input::beginPointer(Source source, SDL_FingerID finger, Vec2 point) {
    hideFocus();
    Pointer pointer;
    pointer.source = source;
    pointer.finger = finger;
    pointer.downAt = point;
    pointer.last = point;
    Node* target = topmostTarget(point);
    if (target != nullptr) {
        if (target->getComponent<Button>() != nullptr) {
            pointer.control = target->ref();
        }
        // Remembered even when a button was hit, so a press that starts on a row's button can
        // still turn into a drag of the list.
        if (Node* scroll = enclosingScrollView(target)) {
            pointer.scrollView = scroll->ref();
        }
    }
    // Stored before onPress runs, so the handler already sees the pointer as down.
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
    if (scroll == nullptr) {
        pointer.last = point;
        return;
    }
    if (pointer.dragging) {
        // Layout y points up and a positive scrollBy goes towards the end of the list: a pointer
        // going from y 100 to 110 scrolls by 10 and the content follows it.
        scroll->scrollBy(point.y - pointer.last.y);
        pointer.last = point;
        return;
    }
    if (std::abs(point.y - pointer.downAt.y) > ScrollView::kDragThreshold) {
        // The drag starts here, so the list does not jump by the threshold.
        pointer.dragging = true;
        pointer.last = point;
        // Taken off the pointer before the handler runs, so the later pointerUp finds no button
        // and sends neither a second release nor a click.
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
    // Copied and reset before any handler runs, so handlers see the pointer as up and may begin a
    // new one.
    const Pointer pointer = *_pointer;
    _pointer.reset();
    Button* button = buttonOf(pointer.control);
    if (button == nullptr || !button->interactable) {
        return;
    }
    // Decided before the release handler runs: it may hide the control.
    const bool over = topmostTarget(point) == pointer.control.get();
    call(button->onRelease);
    // Looked up again because onRelease may have destroyed, disabled or hidden the control; a
    // click then must not follow.
    button = buttonOf(pointer.control);
    if (over && button != nullptr && button->interactable && pointer.control->activeInHierarchy()) {
        call(button->onClick);
    }
}

void Input::wheel(Vec2 point, float notches) {
    hideFocus();
    Node* scrollNode = enclosingScrollView(topmostTarget(point));
    if (scrollNode == nullptr) {
        return;
    }
    auto* scroll = scrollNode->getComponent<ScrollView>();
    // A positive notch scrolls towards the start of the list, hence the minus sign.
    scroll->scrollBy(-notches * scroll->wheelStep);
}

// A key acts as a press on its control, so whatever would take a tap at the
// control's middle instead (a modal backdrop, or a list or a control of a
// window above it) takes the key as well.
bool Input::isCovered(const Node& control) const {
    const LayoutRect rect = worldRect(control);
    const Node* hit =
        topmostTarget({(rect.left + rect.right) * 0.5f, (rect.bottom + rect.top) * 0.5f});
    // With no target at the middle, nothing lies over the control, so it is not covered.
    // isReachable is stricter and turns such a control down.
    if (hit == nullptr) {
        return false;
    }
    // The hit may be a child of the control, so the walk goes up from it; meeting the control on
    // the way means the press would land inside it.
    for (const Node* node = hit; node != nullptr; node = node->parent()) {
        if (node == &control) {
            return false;
        }
    }
    return true;
}

void Input::keyDown(SDL_Keycode key, bool repeat, Uint16 modifiers) {
    actionDown({kKeyHolder, static_cast<int>(key)}, actionOfKey(key, modifiers), repeat);
}

void Input::keyUp(SDL_Keycode key) {
    actionUp({kKeyHolder, static_cast<int>(key)});
}

void Input::gamepadDown(SDL_GameControllerButton button) {
    actionDown({kPadHolder, static_cast<int>(button)}, actionOfGamepadButton(button));
}

void Input::gamepadUp(SDL_GameControllerButton button) {
    actionUp({kPadHolder, static_cast<int>(button)});
}

Node* Input::controlFor(Action action) const {
    const auto binding = _bindings.find(action);
    if (binding == _bindings.end()) {
        return nullptr;
    }
    for (const std::string& name : binding->second) {
        Node* node = _finder(name);
        // Whether the button is interactable is not asked: a disabled one still takes the action,
        // which keeps it from later names and from onUnclaimed.
        if (node != nullptr && node->activeInHierarchy() &&
            node->getComponent<Button>() != nullptr && !isCovered(*node)) {
            return node;
        }
    }
    return nullptr;
}

namespace {

bool movesFocus(Action action) {
    switch (action) {
        case Action::FOCUS_UP:
        case Action::FOCUS_DOWN:
        case Action::FOCUS_LEFT:
        case Action::FOCUS_RIGHT:
        case Action::FOCUS_PREVIOUS:
        case Action::FOCUS_NEXT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Only the focus follows a held key; a control is pressed once a press.
void Input::actionDown(Holder holder, Action action, bool repeat) {
    // Repeats are dropped here, before the full-screen case, so holding that key switches only
    // once.
    if (action == Action::NONE || (repeat && !movesFocus(action))) {
        return;
    }
    if (action == Action::FULLSCREEN) {
        call(onFullscreen);
        return;
    }
    if (movesFocus(action)) {
        moveFocus(action);
        return;
    }
    // A second down without an up between must not overwrite the entry, or the control pressed
    // first would lose its release.
    if (_held.contains(holder)) {
        return;
    }
    // PRIMARY tries its own bindings first and then acts as CONFIRM: the control with the focus if
    // the focus is showing, else the controls bound to CONFIRM. Other actions use only their own
    // bindings.
    Node* node = action == Action::PRIMARY ? controlFor(Action::PRIMARY) : nullptr;
    if (node == nullptr && (action == Action::CONFIRM || action == Action::PRIMARY)) {
        node = _focusShown ? focusedControl() : nullptr;
        if (node == nullptr) {
            node = controlFor(Action::CONFIRM);
        }
    } else if (node == nullptr) {
        node = controlFor(action);
    }
    // Set only after the choice above, which depends on whether the focus was showing before this
    // key.
    _focusShown = true;
    if (node != nullptr) {
        pressControl(holder, *node);
    } else if (onUnclaimed) {
        onUnclaimed(action);
    }
}

void Input::pressControl(Holder holder, Node& node) {
    Button* button = node.getComponent<Button>();
    if (button == nullptr) {
        return;  // a list with the focus: nothing to press
    }
    // Recorded before onPress and for a disabled button too, so the key counts as held until
    // actionUp removes the entry.
    _held[holder] = node.ref();
    if (button->interactable) {
        call(button->onPress);
    }
}

void Input::actionUp(Holder holder) {
    const auto down = _held.find(holder);
    // Normal for keys that moved the focus, switched full screen or found no control: they were
    // never recorded.
    if (down == _held.end()) {
        return;
    }
    // Copied and erased before the handlers run, so they find the key already released.
    const NodeRef control = down->second;
    _held.erase(down);
    Button* button = buttonOf(control);
    if (button == nullptr || !button->interactable) {
        return;
    }
    call(button->onRelease);
    button = buttonOf(control);
    // Unlike pointerUp there is no hit test: a key click only needs the control to be still active
    // and interactable after its release.
    if (button != nullptr && button->interactable && control->activeInHierarchy()) {
        call(button->onClick);
    }
}

// Focus.

namespace {

void collectControls(Node& node, std::vector<Node*>& out) {
    // Leaves out the whole subtree, since children of an inactive or doomed node cannot take the
    // focus either.
    if (!node.activeSelf() || node.destroyRequested()) {
        return;
    }
    if (const Button* button = node.getComponent<Button>();
        button != nullptr && button->focusable && button->interactable) {
        out.push_back(&node);
    }
    // Counted after the node's own entry, so the test below sees only controls found among its
    // descendants.
    const std::size_t before = out.size();
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        collectControls(node.child(i), out);
    }
    // A list with no control of its own to focus is a stop itself, so keys
    // can scroll through what it shows.
    if (const auto* list = node.getComponent<ScrollView>();
        list != nullptr && out.size() == before && list->maxOffset() > 0.0f) {
        out.push_back(&node);
    }
}

// A node counts as within itself, and a null node is within nothing, so a hit test that found no
// target fails the check.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

Vec2 centreOf(const LayoutRect& rect) {
    return {(rect.left + rect.right) * 0.5f, (rect.bottom + rect.top) * 0.5f};
}

}  // namespace

std::vector<Node*> Input::focusCandidates() const {
    std::vector<Node*> controls;
    for (Node* root : _roots()) {
        if (root != nullptr) {
            collectControls(*root, controls);
        }
    }
    // Controls under a backdrop drop out here, which is what keeps the focus in the topmost layer.
    std::erase_if(controls, [this](Node* control) { return !isReachable(*control); });
    return controls;
}

// A control keys can reach is one a tap at its middle would reach: on the
// screen and under no backdrop or other control. A row of a list may lie
// scrolled out of view; it counts when its list is reachable, and moving the
// focus there scrolls it in.
bool Input::isReachable(Node& control) const {
    Vec2 probe = centreOf(worldRect(control));
    Node* list = enclosingScrollView(&control);
    if (list != nullptr) {
        const LayoutRect view = worldRect(*list);
        // Moves the probe to at least one unit inside the list: in a view from 100 to 500, a row
        // centred at 40 is probed at 101. The inner max keeps the upper bound from falling below
        // the lower one in a very thin view, which std::clamp does not allow.
        probe.x =
            std::clamp(probe.x, view.left + 1.0f, std::max(view.left + 1.0f, view.right - 1.0f));
        probe.y =
            std::clamp(probe.y, view.bottom + 1.0f, std::max(view.bottom + 1.0f, view.top - 1.0f));
    }
    // Layout coordinates have their origin at the screen's centre, so a layout 600 wide runs from
    // -300 to 300.
    const Vec2 half = _screen.layoutSize() * 0.5f;
    if (std::abs(probe.x) > half.x || std::abs(probe.y) > half.y) {
        return false;
    }
    const Node* hit = topmostTarget(probe);
    // For a row scrolled out of view the probe lands on some other part of the list, so a hit
    // anywhere in the list is enough.
    return isWithin(hit, control) || (list != nullptr && isWithin(hit, *list));
}

Node* Input::focusAmong(const std::vector<Node*>& candidates) {
    const auto isCandidate = [&candidates](const Node* node) {
        return std::find(candidates.begin(), candidates.end(), node) != candidates.end();
    };
    // A node marked for destruction is gone already, though its memory lasts
    // to the end of the frame.
    const auto gone = [](const FocusMark& mark) {
        const Node* node = mark.node.get();
        return node == nullptr || node->isDestroyed();
    };
    // First tie marks of vanished nodes to their replacements, then drop those that found none,
    // then search from the latest mark back.
    for (FocusMark& mark : _focusTrail) {
        if (!gone(mark)) {
            continue;
        }
        // In layout units on each axis: a mark at (0, 120) accepts a node of the same name at
        // (0.4, 119.5), but not one at (0, 60).
        constexpr float kSamePlace = 1.0f;
        for (Node* node : candidates) {
            const Vec2 centre = centreOf(worldRect(*node));
            if (node->name() == mark.name && std::abs(centre.x - mark.centre.x) < kSamePlace &&
                std::abs(centre.y - mark.centre.y) < kSamePlace) {
                mark.node = node->ref();
                break;
            }
        }
    }
    std::erase_if(_focusTrail, gone);
    for (std::size_t i = _focusTrail.size(); i-- > 0;) {
        if (Node* node = _focusTrail[i].node.get(); isCandidate(node)) {
            // Drops the marks above the one found: with A, B, C in the trail and only B reachable,
            // A and B remain. If no mark is reachable, the trail stays as it is.
            _focusTrail.resize(i + 1);
            // Kept up to date while the node lives, since this is the place a rebuilt row is
            // matched against.
            _focusTrail.back().centre = centreOf(worldRect(*node));
            return node;
        }
    }
    // The default is returned without being marked, and only if keys can reach it; a disabled or
    // unfocusable default gives null.
    Node* fallback = controlFor(Action::CONFIRM);
    return isCandidate(fallback) ? fallback : nullptr;
}

Node* Input::focusedControl() {
    return _focusShown ? focusAmong(focusCandidates()) : nullptr;
}

void Input::moveFocus(Action action) {
    const std::vector<Node*> candidates = focusCandidates();
    Node* from = focusAmong(candidates);
    // Read before the flag is set, because a first key press with a known focus only reveals it.
    const bool wasShown = _focusShown;
    _focusShown = true;
    if (candidates.empty()) {
        refreshFocus();
        return;
    }
    Node* to = nullptr;
    if (from == nullptr) {
        // Nothing marked in this layer yet: its first control in reading order.
        std::vector<LayoutRect> rects;
        for (Node* node : candidates) {
            rects.push_back(worldRect(*node));
        }
        // The rectangles keep the order of the candidates, so an index from readingOrder or
        // nextFocus is valid for both lists.
        to = candidates[readingOrder(rects).front()];
    } else if (!wasShown) {
        // The first key only shows where the focus is.
        refreshFocus();
        return;
    } else {
        const bool sideways = action == Action::FOCUS_LEFT || action == Action::FOCUS_RIGHT;
        // Left and right change the value of such a button instead of moving on; previous, next,
        // up and down still leave it.
        if (const Button* button = from->getComponent<Button>();
            sideways && button != nullptr && button->onAdjust) {
            const auto adjust = button->onAdjust;
            adjust(action == Action::FOCUS_RIGHT ? 1 : -1);
            refreshFocus();
            return;
        }
        // A list with the focus scrolls until its end, then lets it go on.
        if (auto* list = from->getComponent<ScrollView>();
            list != nullptr && (action == Action::FOCUS_UP || action == Action::FOCUS_DOWN)) {
            const float before = list->offset();
            list->scrollBy(action == Action::FOCUS_DOWN ? list->keyStep : -list->keyStep);
            // An unchanged offset means the list was already at that end, so the key goes on to
            // move the focus.
            if (list->offset() != before) {
                refreshFocus();
                return;
            }
        }
        std::vector<LayoutRect> rects;
        for (Node* node : candidates) {
            rects.push_back(worldRect(*node));
        }
        // Always a valid index, because focusAmong returns only candidates or null, and null was
        // handled above.
        const auto index = static_cast<std::size_t>(
            std::find(candidates.begin(), candidates.end(), from) - candidates.begin());
        // Stands for FOCUS_RIGHT and FOCUS_NEXT, which reach the default case below;
        // FOCUS_PREVIOUS shares LEFT with FOCUS_LEFT.
        FocusMove move = FocusMove::RIGHT;
        switch (action) {
            case Action::FOCUS_UP:
                move = FocusMove::UP;
                break;
            case Action::FOCUS_DOWN:
                move = FocusMove::DOWN;
                break;
            case Action::FOCUS_LEFT:
            case Action::FOCUS_PREVIOUS:
                move = FocusMove::LEFT;
                break;
            default:
                break;
        }
        to = candidates[nextFocus(rects, index, move)];
    }
    // An older mark of the same control goes first, so the trail names it once, at the end.
    std::erase_if(_focusTrail, [to](const FocusMark& mark) { return mark.node.get() == to; });
    // The centre starts empty and is filled by focusAmong when refreshFocus looks the mark up.
    _focusTrail.push_back({to->ref(), to->name(), {}});
    refreshFocus();
}

void Input::hideFocus() {
    _focusShown = false;
    // With the marks gone, the next key starts from the layer's default control rather than from
    // where the focus was. Keys in _held are untouched and still get their release.
    _focusTrail.clear();
    _ringControl = {};
    _ring.hide();
}

void Input::scrollIntoView(Node& control) const {
    // The search starts at the parent, so a list that has the focus itself is brought into view
    // within an outer list, not within itself.
    Node* list = enclosingScrollView(control.parent());
    if (list == nullptr) {
        return;
    }
    auto* scroll = list->getComponent<ScrollView>();
    // The whole row the control belongs to comes into view, not only the
    // control: a button inside a row is read with the row.
    const Node* row = &control;
    // Climbs to the direct child of the list's content; for a button two levels down in a row,
    // that is the row.
    while (row->parent() != nullptr && row->parent() != scroll->content() &&
           row->parent() != list) {
        row = row->parent();
    }
    const LayoutRect view = worldRect(*list);
    const LayoutRect rect = worldRect(*row);
    // Room for the ring, so it is not drawn over what lies beside the list.
    const auto ringRoom = [this](float limit) {
        const FocusRingStyle& style = _ring.style();
        return std::min(limit, style.gap + style.thickness + 2.0f * style.outlineThickness);
    };
    // At most half of the spare height: a row of 390 in a view of 400 leaves 5 on either side. A
    // row taller than the view gets none, as the max stops at 0.
    const float slack =
        ringRoom(std::max(0.0f, (view.top - view.bottom - (rect.top - rect.bottom)) * 0.5f));
    // With the view's top at 500, the row's top at 520 and a slack of 5, this scrolls by -25,
    // towards the start. If the row sticks out at both ends, its top is the one shown.
    if (rect.top + slack > view.top) {
        scroll->scrollBy(-(rect.top + slack - view.top));
    } else if (rect.bottom - slack < view.bottom) {
        // With the view's bottom at 100, the row's bottom at 70 and a slack of 5, this scrolls by
        // 35, towards the end.
        scroll->scrollBy(view.bottom - (rect.bottom - slack));
    }
}

void Input::refreshFocus() {
    Node* control = focusedControl();
    if (control == nullptr) {
        _ringControl = {};
        _ring.hide();
        return;
    }
    // Scrolls only when the ring goes to another control; doing so on each per-frame call would
    // undo any other scrolling of the list.
    if (_ringControl.get() != control) {
        _ringControl = control->ref();
        scrollIntoView(*control);
    }
    // Measured after scrollIntoView, which may just have moved the control.
    _ring.show(worldRect(*control));
}

}  // namespace lumora::engine
