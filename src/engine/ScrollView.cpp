#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace lumora::engine {

ScrollView::ScrollView(Node& content) : _content(content.ref()) {}

float ScrollView::maxOffset() const {
    const Node* content = _content.get();
    if (content == nullptr) {
        return 0.0f;
    }
    const float contentHeight = std::abs(content->size.y * content->scale.y);
    return std::max(0.0f, contentHeight - node().size.y);
}

void ScrollView::setOffset(float offset) {
    _offset = std::clamp(offset, 0.0f, maxOffset());
    placeContent();
}

void ScrollView::awake() {
    node().clipChildren = true;
    setOffset(_offset);
}

// The content may grow or shrink at any time (rows added by the game), so
// the clamp and the placement are renewed every frame.
void ScrollView::update(float /*dt*/) {
    setOffset(_offset);
}

void ScrollView::placeContent() {
    Node* content = _content.get();
    if (content == nullptr) {
        return;
    }
    const float contentHeight = std::abs(content->size.y * content->scale.y);
    content->position.y = node().size.y * 0.5f - contentHeight * 0.5f + _offset;
}

}  // namespace lumora::engine
