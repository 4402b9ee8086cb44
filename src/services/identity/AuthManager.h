#pragma once

#include "services/startup/IDependencyInitializer.h"

namespace casino {

/// Builds the SDK's packages and logs the device in anonymously, which gives the game its first session.
class AuthManager : public Counted, public IDependencyInitializer {
public:
    static Shared<AuthManager> Instance();
    static void resetStaticClassData();

    List<std::string> GetDependencies() const override { return {"QdkManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "AuthManager"; }

    void Authenticate();
    void InitCompleted();

private:
    void connectFinished(bool isSuccessful);

    Ref<InitializationManager> initMgr;
    /// Tells the present login from one that a game reset has left behind.
    int attempt = 0;
};

} // namespace casino
