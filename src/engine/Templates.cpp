/*
 * Keeps node factories by name and runs one on each request, putting a named empty node in place
 * of a missing result.
 */
#include "engine/Templates.h"

#include "base/Log.h"
#include "engine/Node.h"

namespace lumora::engine {

void TemplateRegistry::add(std::string name, TemplateFactory factory) {
    // Adding a name again replaces its earlier factory.
    _factories[std::move(name)] = std::move(factory);
}

bool TemplateRegistry::contains(std::string_view name) const {
    return _factories.contains(name);
}

std::unique_ptr<Node> TemplateRegistry::instantiate(std::string_view name) const {
    const auto it = _factories.find(name);
    // Calling an empty std::function throws, so it is tested first.
    std::unique_ptr<Node> node = it != _factories.end() && it->second ? it->second() : nullptr;
    if (!node) {
        log::error("template '", name, "' is not registered or built nothing");
        node = std::make_unique<Node>(std::string(name));
    }
    return node;
}

}  // namespace lumora::engine
