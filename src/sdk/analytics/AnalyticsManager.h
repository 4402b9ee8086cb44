#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// Drives the analytics service.
class AnalyticsManager : public Counted, public IDependencyInitializer {
public:
    // TODO(analytics): not built yet; these members answer as an inactive feature would.
    static Shared<AnalyticsManager> Instance()
    {
        static const auto instance = makeShared<AnalyticsManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"QdkManager", "AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "AnalyticsManager"; }
    void onAppPausedOrResumed(bool isPaused) {}
};

} // namespace casino
