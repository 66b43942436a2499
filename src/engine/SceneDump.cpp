#include "engine/SceneDump.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Letterbox.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {

namespace {

// Keys in the order they are added, which readers of a dump rely on; numbers
// as floats, so a position prints as 12.5 and not as the double nearest it.
using DumpJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;

// The first match wins: a button that also has an image and a label is a "button". Its text is
// still written, because nodeJson looks at the label separately.
const char* kindOf(const Node& node) {
    if (node.getComponent<Button>() != nullptr) {
        return "button";
    }
    if (node.getComponent<ScrollView>() != nullptr) {
        return "scroll";
    }
    if (node.label) {
        return "text";
    }
    if (node.image) {
        return "image";
    }
    return "node";
}

// Holds references, so it must not outlive the screen and the letterbox it was made from; here it
// lives for one dump.
struct Placement {
    const Screen& screen;
    const Letterbox& view;
};

// Layout y points up and pixel y down, so the top edge gets the smaller pixel y and the height
// comes out positive. On a 1080x1920 screen (2 pixels per unit) left -10, top 20, right 30, bottom
// -5 become (520, 920) and (600, 970): 80 by 50 before the letterbox is applied.
DumpJson rectOf(const Node& node, const WorldTransform& transform, const Placement& placement) {
    const LayoutRect box = worldRect(node, transform);
    const Vec2 topLeft = placement.view.toOutput(placement.screen.toPixels({box.left, box.top}));
    const Vec2 bottomRight =
        placement.view.toOutput(placement.screen.toPixels({box.right, box.bottom}));
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

DumpJson nodeJson(const Node& node, const WorldTransform& transform, const Placement& placement) {
    DumpJson json = {{"name", node.name()},
                     {"kind", kindOf(node)},
                     {"visible", node.activeInHierarchy()},
                     {"position", {node.position.x, node.position.y}},
                     {"size", {node.size.x, node.size.y}},
                     {"rect", rectOf(node, transform, placement)}};
    if (node.clipChildren) {
        json["clips"] = true;
    }
    if (node.image && !node.image->sprite.name.empty()) {
        // The picture by its asset path, so a check can tell which one shows.
        json["picture"] = node.image->sprite.name;
    }
    if (node.label) {
        json["text"] = node.label->text;
        // The pixel size the renderer asks the font for, so a check sees
        // what a player reads on this screen.
        json["fontPx"] = std::lround(node.label->fontSize * placement.screen.pixelsPerUnit() *
                                     std::abs(transform.scale.y));
    }
    DumpJson children = DumpJson::array();
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        if (!child.destroyRequested()) {
            children.push_back(nodeJson(child, childTransform(transform, child), placement));
        }
    }
    json["children"] = std::move(children);
    return json;
}

// A root that has a parent starts from the parent's world transform, so its rect is right even
// when it is not the top of its tree.
DumpJson treeJson(const Node& root, const Placement& placement) {
    const WorldTransform base = root.parent() ? worldTransformOf(*root.parent()) : WorldTransform{};
    return nodeJson(root, childTransform(base, root), placement);
}

DumpJson audioJson(Audio& audio) {
    return {{"music", audio.isMusicPlaying() ? DumpJson(audio.musicName()) : DumpJson(nullptr)},
            {"effects", audio.takeStartedEffects()}};
}

}  // namespace

// Unlike dumpScenes, adds no newline after the JSON.
std::string dumpAudio(Audio& audio) {
    return audioJson(audio).dump(-1, ' ', false, DumpJson::error_handler_t::replace);
}

std::string dumpScenes(const Scene* current, const Node& persistent, Audio* audio,
                       const Screen& screen, const Letterbox& view, FocusDump focus) {
    const Placement placement{screen, view};
    const PixelRect& game = view.game();
    const DumpJson json = {
        {"scene", current ? current->name() : std::string()},
        {"output", {view.outputWidth(), view.outputHeight()}},
        {"game", {game.x, game.y, game.w, game.h}},
        {"root", current ? treeJson(current->root(), placement) : DumpJson(nullptr)},
        {"persistent", treeJson(persistent, placement)},
        {"audio", audio ? audioJson(*audio) : DumpJson(nullptr)},
        {"focus", focus.control && focus.ring && focus.ring->activeSelf()
                      ? DumpJson{{"control", focus.control->name()},
                                 {"ring", treeJson(*focus.ring, placement)}}
                      : DumpJson(nullptr)}};
    // A text that is not UTF-8 (a damaged row) is dumped with U+FFFD in its
    // place instead of ending the run.
    return json.dump(-1, ' ', false, DumpJson::error_handler_t::replace) + "\n";
}

}  // namespace lumora::engine
