#pragma once

#include <memory>
#include <optional>

#include "engine/App.h"
#include "platform/LocalAdService.h"
#include "services/Services.h"

namespace lumora::game {

class DesktopShare;

// Builds the long-lived services for one application and holds them, and
// what they are built from, until it is destroyed. The game and every test
// fixture build their services through this one class, so a service added
// here is in all of them.
class ServiceContext {
  public:
    // Registers the overlay templates the services place; call before the
    // application starts.
    ServiceContext(engine::App& app, AdFillMode ads);
    ServiceContext(const ServiceContext&) = delete;
    ServiceContext& operator=(const ServiceContext&) = delete;
    // Releases every service; must run before the application is destroyed.
    ~ServiceContext();

    // Builds the services once the application has started (its resources,
    // audio and platform exist) and before the first scene. False after a
    // message on standard error naming what could not be built.
    bool open();

    // The services; throws std::logic_error before open() succeeded, so a
    // scene built too early is a start-up failure and never a silent skip.
    Services& services();

  private:
    void build();

    engine::App& _app;
    AdFillMode _ads;
    std::unique_ptr<LocalAdService> _adService;
    std::unique_ptr<DesktopShare> _share;
    std::optional<Services> _services;
};

}  // namespace lumora::game
