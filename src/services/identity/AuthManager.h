#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// Logs the device in anonymously.
class AuthManager : public Counted, public IDependencyInitializer {
public:
    // TODO(identity): not built yet; these members answer as an inactive feature would.
    static Shared<AuthManager> Instance()
    {
        static const auto instance = makeShared<AuthManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"QdkManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "AuthManager"; }
};

} // namespace casino
