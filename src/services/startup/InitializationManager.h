#pragma once

#include "services/startup/IDependencyInitializer.h"

namespace casino {

/// The only scheduler of start-up: it starts each manager once those that it depends on have reported completion.
class InitializationManager : public Counted {
public:
    /// A reset empties this one object instead of replacing it, so a manager may keep its address.
    static Shared<InitializationManager> Instance();
    static void resetStaticClassData();

    /// Refuses, with an error, a second manager of a type and one that would close a cycle.
    void AddDependency(Shared<IDependencyInitializer> dependency);
    void StartInitialization();
    void InitializationComplete(const IDependencyInitializer* dependency);

    bool ContainsDependency(const IDependencyInitializer* dependency) const;
    Shared<IDependencyInitializer> GetDependencyForType(const std::string& type) const;

    /// The order in which the managers were started, kept on a development host only.
    List<std::string> dependencyOrder;
    int initializationRound = 0;

private:
    struct InitializationState {
        Shared<IDependencyInitializer> manager;
        bool started = false;
        bool initialized = false;
        float startTime = 0;
        float endTime = 0;
    };

    int indexOfType(const std::string& type) const;
    bool DoAnyTypesDependOnType(const List<std::string>& depTypes, const std::string& testType) const;
    bool isBlocked(const InitializationState& state) const;
    void InitializeUnblockedDependencies();

    /// In the order of registration.
    List<InitializationState> dependencies;
};

} // namespace casino
