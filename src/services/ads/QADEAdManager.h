#pragma once

#include "core/Prelude.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

class InitializationManager;

/// The advertisements of our other games. Here it only takes its place in the start-up.
class QADEAdManager : public Counted, public IDependencyInitializer {
public:
    static Shared<QADEAdManager> Instance();

    List<std::string> GetDependencies() const override { return {"AuthManager", "ExperimentManager", "GameLoader"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "QADEAdManager"; }
    void PerformInit() {}
};

} // namespace casino
