#pragma once

#include "services/startup/IDependencyInitializer.h"

namespace casino {

/// Takes the app from the player's choice of login to the lobby.
class GameLoader : public Counted, public IDependencyInitializer {
public:
    static Shared<GameLoader> Instance();
    /// Registers for the server's events, before any manager starts.
    static void init();

    List<std::string> GetDependencies() const override { return {"SocialManager", "BasicInfoLoader"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "GameLoader"; }

    /// Resets the game when the global or the login data is missing.
    static bool isValidSession(const std::string& message);

private:
    void beginGameStartup();
    static void login();
    static void LoginCallback();
    /// Runs finishLoading(), and tells the player if a fault ends it before the lobby is on its way.
    static Routine finishLoadingOrFail();
    static Routine finishLoading();

    Ref<InitializationManager> initMgr;
};

} // namespace casino
