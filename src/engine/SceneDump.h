#pragma once

#include <string>

namespace lumora::engine {

class Node;

// A node tree as JSON: name, kind, visible, position, size, text (labels
// only) and children, nested.
std::string dumpTree(const Node& root);

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace lumora::engine
