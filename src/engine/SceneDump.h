#pragma once

#include <string>

namespace lumora::engine {

class Audio;
class Node;

// A node tree as JSON: name, kind, visible, position, size, text (labels
// only) and children, nested.
std::string dumpTree(const Node& root);

// What is heard: {"music": name or null, "effects": [names started since
// the previous dump]}. Takes the effects from the journal.
std::string dumpAudio(Audio& audio);

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace lumora::engine
