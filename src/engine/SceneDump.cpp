#include "engine/SceneDump.h"

#include <cstdio>
#include <sstream>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Letterbox.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

namespace lumora::engine {

namespace {

void writeString(std::ostringstream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out << "\\\"";
                break;
            case '\\':
                out << "\\\\";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\r':
                out << "\\r";
                break;
            case '\t':
                out << "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out << escaped;
                } else {
                    out << c;
                }
        }
    }
    out << '"';
}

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

void writeNumber(std::ostringstream& out, float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    out << buffer;
}

struct Placement {
    const Screen& screen;
    const Letterbox& view;
};

void writeRect(std::ostringstream& out, const Node& node, const WorldTransform& transform,
               const Placement& placement) {
    const LayoutRect box = worldRect(node, transform);
    const Vec2 topLeft = placement.view.toOutput(placement.screen.toPixels({box.left, box.top}));
    const Vec2 bottomRight =
        placement.view.toOutput(placement.screen.toPixels({box.right, box.bottom}));
    out << ", \"rect\": [";
    writeNumber(out, topLeft.x);
    out << ", ";
    writeNumber(out, topLeft.y);
    out << ", ";
    writeNumber(out, bottomRight.x - topLeft.x);
    out << ", ";
    writeNumber(out, bottomRight.y - topLeft.y);
    out << "]";
}

void writeNode(std::ostringstream& out, const Node& node, const WorldTransform& transform,
               const Placement& placement, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out << indent << "{\"name\": ";
    writeString(out, node.name());
    out << ", \"kind\": \"" << kindOf(node)
        << "\", \"visible\": " << (node.activeInHierarchy() ? "true" : "false")
        << ", \"position\": [";
    writeNumber(out, node.position.x);
    out << ", ";
    writeNumber(out, node.position.y);
    out << "], \"size\": [";
    writeNumber(out, node.size.x);
    out << ", ";
    writeNumber(out, node.size.y);
    out << "]";
    writeRect(out, node, transform, placement);
    if (node.clipChildren) {
        out << ", \"clips\": true";
    }
    if (node.label) {
        out << ", \"text\": ";
        writeString(out, node.label->text);
    }
    out << ", \"children\": [";
    bool first = true;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        if (child.destroyRequested()) {
            continue;
        }
        out << (first ? "\n" : ",\n");
        first = false;
        writeNode(out, child, childTransform(transform, child), placement, depth + 1);
    }
    if (!first) {
        out << '\n' << indent;
    }
    out << "]}";
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::ostringstream out;
    writeString(out, text);
    return out.str();
}

std::string dumpAudio(Audio& audio) {
    std::ostringstream out;
    out << "{\"music\": ";
    if (audio.isMusicPlaying()) {
        writeString(out, audio.musicName());
    } else {
        out << "null";
    }
    out << ", \"effects\": [";
    const auto effects = audio.takeStartedEffects();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        out << (i == 0 ? "" : ", ");
        writeString(out, effects[i]);
    }
    out << "]}";
    return out.str();
}

std::string dumpTree(const Node& root, const Screen& screen, const Letterbox& view) {
    std::ostringstream out;
    const WorldTransform base = root.parent() ? worldTransformOf(*root.parent()) : WorldTransform{};
    writeNode(out, root, childTransform(base, root), {screen, view}, 0);
    out << '\n';
    return out.str();
}

}  // namespace lumora::engine
