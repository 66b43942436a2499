#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceContext.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "support/TestDatabase.h"

namespace lumora::game::testing {

// The real title scene in a headless application, on a private copy of the
// shipped database that each test seeds first, with the long-lived services
// the title needs. Sound effects played are collected in `effects`.
class TitleSceneFixture : public ::testing::Test {
  protected:
    TitleSceneFixture();
    ~TitleSceneFixture() override;

    // Builds the services and the title scene and runs its first frames.
    void startTitle();
    // Runs frames of 1/60 s, so delayed calls and sounds happen.
    void frames(int count);

    engine::Node& node(const std::string& name) const;
    template <class Component>
    Component& component(const std::string& nodeName) const {
        Component* found = node(nodeName).template getComponent<Component>();
        EXPECT_NE(found, nullptr) << nodeName;
        return *found;
    }
    bool shown(const std::string& name) const { return node(name).activeInHierarchy(); }
    std::string text(const std::string& name) const;
    // The alert type of the dialog on screen, 0 when it is hidden.
    int dialogOnScreen() const;
    bool played(const std::string& effect) const;
    engine::App& app() { return *_app; }
    Services& services() { return _services->services(); }

    test::TestDatabase db;
    std::vector<std::string> effects;
    // Objects taken out of the layout before startTitle wires its
    // controllers, as a faulty layout would lack them.
    std::vector<std::string> missingObjects;

  private:
    std::unique_ptr<engine::App> _app;
    std::unique_ptr<ServiceContext> _services;
};

// The player's row, made from the template, with that much gold.
std::string seedGold(int gold);

}  // namespace lumora::game::testing
