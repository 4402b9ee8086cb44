#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// Shows the advertisements of our other games.
class QADEAdManager : public Counted, public IDependencyInitializer {
public:
    // TODO(ads): not built yet; these members answer as an inactive feature would.
    static Shared<QADEAdManager> Instance()
    {
        static const auto instance = makeShared<QADEAdManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"AuthManager", "ExperimentManager", "GameLoader"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "QADEAdManager"; }
};

} // namespace casino
