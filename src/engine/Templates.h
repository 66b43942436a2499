#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lumora::engine {

class Node;

// Builds a fresh subtree, components included, every time it is called.
using TemplateFactory = std::function<std::unique_ptr<Node>()>;

// Node templates by resource name ("Prefabs/Spinner").
class TemplateRegistry {
  public:
    void add(std::string name, TemplateFactory factory);
    bool contains(std::string_view name) const;
    // A new subtree; for an unknown name, an empty node of that name after
    // an error line, so the caller goes on.
    std::unique_ptr<Node> instantiate(std::string_view name) const;

  private:
    std::map<std::string, TemplateFactory, std::less<>> _factories;
};

}  // namespace lumora::engine
