#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"
#include "sdk/services/ServiceSession.h"

namespace casino {

/// Holds the device's SDK session.
class QdkManager : public Counted, public IDependencyInitializer {
public:
    // TODO(identity): log in. Until then these members answer as an inactive feature would.
    static Shared<QdkManager> Instance()
    {
        static const auto instance = makeShared<QdkManager>();
        return instance;
    }
    sdk::SessionPtr Qsession() const { return session; }
    void setQsession(sdk::SessionPtr value) { session = std::move(value); }
    List<std::string> GetDependencies() const override { return {"ClientVersionCheck"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "QdkManager"; }

private:
    sdk::SessionPtr session;
};

} // namespace casino
