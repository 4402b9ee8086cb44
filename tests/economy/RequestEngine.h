#pragma once

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

#include <memory>
#include <string>

namespace economy {

/// A running engine without a window for a test that has no scene of its own: the library's requests put their
/// listeners on its objects. It keeps its settings in the test's folder, so the test's stored settings stay its own.
class RequestEngine {
public:
    explicit RequestEngine(const std::string& folder)
        : engine(std::make_unique<platform::Engine>(
              platform::EngineOptions{.clock = &clock, .seed = 1, .storageFolder = folder, .headless = true}))
    {
    }

    /// One frame, at whose end what was destroyed in it is gone.
    void frame()
    {
        clock.advance(1.0 / 60);
        engine->frame();
    }

private:
    platform::VirtualClock clock{1'780'000'000};
    std::unique_ptr<platform::Engine> engine;
};

} // namespace economy
