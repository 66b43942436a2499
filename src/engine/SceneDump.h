#pragma once

#include <string>

namespace lumora::engine {

class Audio;
class Letterbox;
class Node;
class Screen;

// A node tree as JSON: name, kind, visible, position, size, rect (the box on
// the output in pixels, top-left origin: [x, y, w, h]), clips (nodes that
// cut their children to their box), text (labels only) and children,
// nested.
std::string dumpTree(const Node& root, const Screen& screen, const Letterbox& view);

// What is heard: {"music": name or null, "effects": [names started since
// the previous dump]}. Takes the effects from the journal.
std::string dumpAudio(Audio& audio);

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace lumora::engine
