#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// Reports installs and milestones for attribution.
class UAWrapper : public Counted, public IDependencyInitializer {
public:
    // TODO(attribution): report these. Until then these members answer as an inactive feature would.
    static Shared<UAWrapper> Instance()
    {
        static const auto instance = makeShared<UAWrapper>();
        return instance;
    }
    void OnRegistration() {}
    void OnGameUpdated() {}
    List<std::string> GetDependencies() const override { return {"QdkManager", "BasicInfoLoader", "AuthManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "UAWrapper"; }
    void PauseHandler(bool isPaused) {}
    void OnFTUECompleted() {}
    // TODO(attribution): report the purchase's revenue.
    void TrackPurchase(float amount, const std::string& currency, const std::string& transactionId,
        const std::string& receiptId, const std::string& receiptSignature)
    {
    }
};

} // namespace casino
