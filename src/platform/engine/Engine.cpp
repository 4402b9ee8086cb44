/*
 * Sets up the single engine, drives its frames and takes everything down in a fixed order. Systems
 * register a factory by name, and findSystem() creates each one when it is first asked for; the
 * constructor asks for all of them. A frame alternates between phases of the systems and steps of
 * the world, then saves the settings. Teardown ends the world's objects first, then runs the
 * hooks, and deletes the systems before the world.
 */
#include "platform/engine/Engine.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/StaticHeld.h"
#include "platform/base/TypeName.h"
#include "platform/device/Device.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/World.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

struct SystemType {
    const std::type_info* type;
    System* (*create)();
};

// By name, so that the order does not depend on the linker.
std::map<std::string, SystemType>& systemTypes()
{
    // The map is local to the function so that it exists for registrations that run during static
    // initialization, whatever their order.
    static std::map<std::string, SystemType> types;
    return types;
}

Engine* currentEngine = nullptr;

} // namespace

bool registerSystem(const char* name, const std::type_info& type, System* (*create)())
{
    // A name that is already taken keeps its first registration, and the result is false.
    return systemTypes().emplace(name, SystemType{&type, create}).second;
}

Engine::Engine(EngineOptions options)
    : m_options(std::move(options))
{
    if (currentEngine)
        throw Fault("An engine is already running");
    currentEngine = this;
    Device::returnLargeBlocksWhenFreed();
    Device::shareFewArenasAmongThreads();

    Time::restart(m_options.clock ? *m_options.clock : Clock::system());
    if (m_options.seed)
        Random::seed(*m_options.seed);
    Settings::open(m_options.storageFolder.empty() ? "" : Files::joinPath(m_options.storageFolder, "settings.json"));
    m_world = new World;
    try {
        for (const auto& [name, system] : systemTypes())
            findSystem(*system.type);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the cleanup is done here.
        // Without it `currentEngine` would stay set and no later engine could start.
        shutDown();
        throw;
    }
}

Engine::~Engine()
{
    shutDown();
}

void Engine::shutDown()
{
    m_world->announceQuit();
    // Raised after the quit announcement, so its handlers can still have systems created. It must
    // precede the destruction below, where StoreSheet::onDestroy() reads it to avoid reporting a
    // cancelled purchase; from here on findSystem() creates nothing.
    m_shuttingDown = true;
    m_world->destroyEverything();
    Settings::save();

    // A reset may clear stored settings too, which quitting must not, so from here on they are in memory only.
    Settings::open("");
    for (const auto* hooks : {&resetHooks(), &shutdownHooks()}) {
        for (const ResetHook& hook : *hooks)
            guarded(hook.className.c_str(), hook.reset);
    }
    // A second pass removes whatever objects were created since the first one, for instance by a
    // hook.
    m_world->destroyEverything();
    // While the world still stands: a target let go of here is deleted now.
    letGoOfDestroyedStaticTargets();

    // The system added last goes first, and each leaves the list before it is deleted, so a lookup
    // made by its destructor cannot find it.
    while (!m_systems.empty())
        delete m_systems.takeAt(m_systems.count() - 1);
    delete m_world;
    Time::restart(Clock::system());
    currentEngine = nullptr;
}

bool Engine::exists()
{
    return currentEngine != nullptr;
}

Engine& Engine::current()
{
    if (!currentEngine)
        throw Fault("No engine is running");
    return *currentEngine;
}

System& Engine::findSystem(const std::type_info& type)
{
    for (System* system : m_systems) {
        // The match is on the exact dynamic type; asking for a base class does not find a system
        // derived from it.
        if (typeid(*system) == type)
            return *system;
    }
    for (const auto& [name, system] : systemTypes()) {
        // A system joins the list only after its factory returns. If A's constructor asks for B, B
        // is listed first and therefore deleted after A.
        if (*system.type == type && !m_shuttingDown)
            return *m_systems.emplace_back(system.create());
    }
    throw Fault("The system " + typeName(type) + " is not available");
}

void Engine::frame()
{
    Time::beginFrame();
    LogOutput::deliverPending();
    runSystems(&System::beginFrame);
    m_world->update();
    runSystems(&System::animate);
    m_world->lateUpdate();
    runSystems(&System::render);
    m_world->endFrame();
    runSystems(&System::endFrame);
    Settings::save();
}

void Engine::runSystems(void (System::*phase)())
{
    for (System* system : m_systems)
        guarded("the platform", [&] { (system->*phase)(); });
}

bool Engine::isBusy()
{
    // Counting asks every system, even after one has reported that it is busy.
    return std::ranges::count_if(m_systems, &System::isBusy) > 0;
}

void Engine::setPaused(bool paused)
{
    // The exchange yields the previous state, so repeating the same value neither announces nor
    // saves anything.
    if (std::exchange(m_paused, paused) == paused)
        return;
    m_world->announcePause(paused);
    Settings::save();
}

} // namespace platform
