#pragma once

#include "engine/Component.h"
#include "engine/NodeRef.h"

namespace lumora::engine {

class Node;

// A vertical list: the node is the viewport (it clips its children) and
// `content` (one of its children) scrolls by drag and by mouse wheel. The
// content's top edge sits at the viewport's top at offset 0; the offset is
// clamped so the content never leaves a gap at the bottom. The position is
// kept for as long as the node lives.
class ScrollView : public Component {
  public:
    // Movement a press may make before it becomes a drag; below it, taps on
    // buttons inside the list still count as clicks.
    static constexpr float kDragThreshold = 12.0f;

    explicit ScrollView(Node& content);

    Node* content() const { return _content.get(); }
    float offset() const { return _offset; }
    float maxOffset() const;
    void setOffset(float offset);
    // Positive values move the content up, towards its later rows.
    void scrollBy(float delta) { setOffset(_offset + delta); }

    float wheelStep = 60.0f;  // layout units per wheel notch
    float keyStep = 120.0f;   // per arrow key while the list itself has the focus

    void awake() override;
    void update(float dt) override;

  private:
    void placeContent();

    NodeRef _content;
    float _offset = 0.0f;
};

}  // namespace lumora::engine
