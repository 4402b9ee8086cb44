#pragma once

#include "platform/base/List.h"
#include "platform/engine/System.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Clock;
class World;

/// What the platform is given from outside.
struct EngineOptions {
    /// The system's clock if null; otherwise it must outlive the engine.
    const Clock* clock = nullptr;
    std::optional<uint64_t> seed;

    /// Holds the stored settings and every other file that the game writes.
    std::string storageFolder;

    /// No window and no sound card.
    bool headless = false;
    int width = 1280;
    int height = 720;

    std::string serverUrl;
    std::string launchUrl;
};

/// Owns the scene and the systems, and runs them a frame at a time. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists();

    /// A Fault if there is none.
    static Engine& current();

    template <typename T>
    static T& system()
    {
        return static_cast<T&>(current().findSystem(typeid(T)));
    }

    const EngineOptions& options() const { return m_options; }

    void frame();
    bool isBusy();

    /// The app goes to the background or comes back; components hear of it through onPause().
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    /// Asks the main loop to end.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// True while the engine is taking the scene down for good.
    bool isShuttingDown() const { return m_shuttingDown; }

private:
    System& findSystem(const std::type_info& type);
    void runSystems(void (System::*phase)());
    void shutDown();

    EngineOptions m_options;
    World* m_world = nullptr;
    List<System*> m_systems;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_shuttingDown = false;
};

} // namespace platform
