/*
 * Finds buttons that an advertising banner covers, so that a test can expect an empty list for a
 * screen. The banners showing are collected first; then the tree under the given root is walked
 * once per banner, carrying the visible area down and intersecting it with each active button's
 * rectangle. The result names button and banner, so a button under both banners is listed twice.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Transform.h"

namespace lumora::test {

// The advertising banners on screen now.
inline std::vector<const engine::Node*> bannersShown(engine::App& app) {
    std::vector<const engine::Node*> shown;
    for (const char* name : {"imgBannerTop", "imgBannerBottom"}) {
        if (const engine::Node* banner = app.find(name); banner && banner->activeInHierarchy()) {
            shown.push_back(banner);
        }
    }
    return shown;
}

// The controls shown under `root` that a banner on screen covers, where a tap
// would open the ad instead.
inline std::vector<std::string> controlsUnderBanners(engine::App& app, const engine::Node& root) {
    std::vector<std::string> covered;
    // The overlap of two rectangles, not clamped when there is none: spans 0 to 10 and 20 to 30
    // give left 20 and right 10. Further cuts keep such a result empty, since they only raise the
    // left and lower the right.
    const auto cut = [](const engine::LayoutRect& a, const engine::LayoutRect& b) {
        return engine::LayoutRect{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                                  std::min(a.right, b.right), std::min(a.top, b.top)};
    };
    for (const engine::Node* banner : bannersShown(app)) {
        const engine::LayoutRect ad = engine::worldRect(*banner);
        // What a clipping node (a scrolled list) cuts off is not drawn there.
        const auto walk = [&](const engine::Node& node, std::optional<engine::LayoutRect> clip,
                              const auto& self) -> void {
            // An inactive node ends the walk for its whole subtree.
            if (!node.activeInHierarchy()) {
                return;
            }
            const engine::LayoutRect own = engine::worldRect(node);
            if (node.getComponent<engine::Button>() != nullptr) {
                const engine::LayoutRect r = cut(clip ? cut(own, *clip) : own, ad);
                // Strict comparisons, so a button that merely touches the banner's edge does not
                // count as covered.
                if (r.left < r.right && r.bottom < r.top) {
                    covered.push_back(node.name() + " under " + banner->name());
                }
            }
            // Narrowed after the node's own check, because a node clips its children and not
            // itself. The clip is passed by value, so siblings are unaffected.
            if (node.clipChildren) {
                clip = clip ? cut(*clip, own) : own;
            }
            for (std::size_t i = 0; i < node.childCount(); ++i) {
                self(node.child(i), clip, self);
            }
        };
        walk(root, std::nullopt, walk);
    }
    return covered;
}

}  // namespace lumora::test
