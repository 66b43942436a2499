// An idle screen is skipped by comparing frame signatures, so a change that
// the signature misses would leave a stale picture on screen.
#include <gtest/gtest.h>

#include "engine/FrameSignature.h"
#include "engine/Node.h"

namespace lumora::engine {
namespace {

struct Tree {
    Tree() {
        label = &root.createChild("label");
        label->setText("1 / 0");
        panel = &root.createChild("panel");
        hiddenChild = &panel->createChild("hidden");
        hiddenChild->setActive(false);
    }
    Node root{"root"};
    Node* label;
    Node* panel;
    Node* hiddenChild;
};

TEST(FrameSignature, EveryVisibleChangeChangesItAndNothingElseDoes) {
    Tree tree;
    const std::uint64_t before = frameSignature(tree.root, 0);
    EXPECT_EQ(frameSignature(tree.root, 0), before);

    const struct {
        const char* what;
        void (*change)(Tree&);
    } visible[] = {
        {"text", [](Tree& t) { t.label->setText("1 / 287"); }},
        {"position", [](Tree& t) { t.panel->position.y -= 15.0f; }},
        {"scale",
         [](Tree& t) {
             t.panel->scale = {0.85f, 0.85f};
         }},
        {"tint", [](Tree& t) { t.label->color.a = 0.5f; }},
        {"group alpha", [](Tree& t) { t.panel->groupAlpha = 0.0f; }},
        {"shown", [](Tree& t) { t.hiddenChild->setActive(true); }},
        {"hidden", [](Tree& t) { t.label->setActive(false); }},
        {"new child", [](Tree& t) { t.panel->createChild("more"); }},
    };
    for (const auto& c : visible) {
        Tree changed;
        const std::uint64_t unchanged = frameSignature(changed.root, 0);
        c.change(changed);
        EXPECT_NE(frameSignature(changed.root, 0), unchanged) << c.what;
    }

    // Inside a hidden node nothing draws, so nothing there may force a redraw.
    tree.hiddenChild->position.x = 99.0f;
    tree.hiddenChild->setText("unseen");
    EXPECT_EQ(frameSignature(tree.root, 0), before);
}

}  // namespace
}  // namespace lumora::engine
