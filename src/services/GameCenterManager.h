#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// The link to the device's game services.
class GameCenterManager : public Counted, public IDependencyInitializer {
public:
    // TODO(services): achievements and leaderboards.
    static void reportProgress(const std::string& achievementId, double percent) {}
    static void reportPlayerWinnings(int64_t amount) {}
    static Shared<GameCenterManager> Instance()
    {
        static const auto instance = makeShared<GameCenterManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "GameCenterManager"; }
    static void checkAndAuth() {}
};

} // namespace casino
