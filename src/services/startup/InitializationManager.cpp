#include "services/startup/InitializationManager.h"

#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

namespace {

std::string loadTimeKey(const IDependencyInitializer& manager)
{
    return "dep_" + manager.description();
}

} // namespace

REGISTER_RESET(InitializationManager);

Shared<InitializationManager> InitializationManager::Instance()
{
    static const auto instance = makeShared<InitializationManager>();
    return instance;
}

void InitializationManager::resetStaticClassData()
{
    Instance()->dependencies.clear();
    Instance()->dependencyOrder.clear();
    Instance()->initializationRound = 0;
}

void InitializationManager::AddDependency(Shared<IDependencyInitializer> dependency)
{
    const std::string type = dependency->description();
    if (indexOfType(type) >= 0) {
        logError("A dependency of type " + type
            + " has already been added to the dependency graph.  A second dependency of this type cannot be added.");
        return;
    }
    if (DoAnyTypesDependOnType(dependency->GetDependencies(), type)) {
        logError("Cannot add dependency " + type + " because it would introduce a cycle to the dependency graph");
        return;
    }
    dependencies.push_back({.manager = std::move(dependency)});
}

void InitializationManager::StartInitialization()
{
    InitializeUnblockedDependencies();
}

void InitializationManager::InitializationComplete(const IDependencyInitializer* dependency)
{
    if (!ContainsDependency(dependency))
        return;
    InitializationState& state = dependencies[indexOfType(dependency->description())];
    // Managers outlive a reset, so this may be the late end of work that began before it.
    if (!state.started)
        return;

    state.initialized = true;
    state.endTime = Time::realTime();
    logInfo(formatText("=== Initialization Complete: {0} <Elapsed Time: {1:F3} s>", dependency->description(),
        state.endTime - state.startTime));
    StatsManager::Instance()->LogLoadTimeEnd(loadTimeKey(*dependency));
    InitializeUnblockedDependencies();
}

bool InitializationManager::ContainsDependency(const IDependencyInitializer* dependency) const
{
    return dependency && GetDependencyForType(dependency->description()).get() == dependency;
}

Shared<IDependencyInitializer> InitializationManager::GetDependencyForType(const std::string& type) const
{
    const int index = indexOfType(type);
    return index < 0 ? nullptr : dependencies[index].manager;
}

int InitializationManager::indexOfType(const std::string& type) const
{
    for (int i = 0; i < dependencies.count(); ++i) {
        if (dependencies[i].manager->description() == type)
            return i;
    }
    return -1;
}

// The search ends, because the managers that have been let in never form a cycle.
bool InitializationManager::DoAnyTypesDependOnType(const List<std::string>& depTypes, const std::string& testType) const
{
    for (const std::string& type : depTypes) {
        if (type == testType)
            return true;
        const Shared<IDependencyInitializer> manager = GetDependencyForType(type);
        if (manager && DoAnyTypesDependOnType(manager->GetDependencies(), testType))
            return true;
    }
    return false;
}

bool InitializationManager::isBlocked(const InitializationState& state) const
{
    for (const std::string& type : state.manager->GetDependencies()) {
        if (type.empty()) {
            logError(formatText(
                "InitializationManager.InitializeUnblockedDependencies(): Null depType in depTypes for {0}:{1}",
                state.manager->description(), "InitializationState"));
            continue;
        }
        const int index = indexOfType(type);
        if (index < 0) {
            logError(
                formatText("InitializationManager.InitializeUnblockedDependencies(): No instance of {0} for {1}:{2}",
                    type, state.manager->description(), "InitializationState"));
        } else if (!dependencies[index].initialized) {
            return true;
        }
    }
    return false;
}

void InitializationManager::InitializeUnblockedDependencies()
{
    // All are marked before the first is started, since one that completes at once runs a pass within this one.
    List<Shared<IDependencyInitializer>> toStart;
    for (InitializationState& state : dependencies) {
        if (state.started || isBlocked(state))
            continue;
        state.started = true;
        state.startTime = Time::realTime();
        if (Device::isDevelopmentHost())
            dependencyOrder.push_back(formatText("{0}  -  {1}", initializationRound, state.manager->description()));
        toStart.push_back(state.manager);
    }
    ++initializationRound;

    for (const Shared<IDependencyInitializer>& manager : toStart) {
        StatsManager::Instance()->LogLoadTimeStart(loadTimeKey(*manager));
        manager->Initialize(*this);
    }
}

} // namespace casino
