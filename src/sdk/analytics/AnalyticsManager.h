#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "services/startup/InitializationManager.h"

namespace casino {

/// The game's side of the analytics service. On a share of the runs that the server sets ("MOBILE_PERF_PERCENT"), it
/// builds the analytics package and feeds it every frame: whether a loading screen is up, the game phase, the memory
/// in use and the frame's duration, with a heart beat every 30 seconds. It passes on pauses, and forgets the package
/// when the game resets.
class AnalyticsManager : public Counted, public IDependencyInitializer {
public:
    static Shared<AnalyticsManager> Instance();

    List<std::string> GetDependencies() const override { return {"QdkManager", "AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& initMgr) override;
    std::string description() const override { return "AnalyticsManager"; }

    static void onAppPausedOrResumed(bool isPaused);
    static void resetStaticClassData();

private:
    Routine perFrame();
    void trackFrameTimeAndDoHeartbeat();
    static void getPhaseInfo(sdk::analytics::GamePhase& phase, std::string& phaseExtraInfo);

    platform::TimeSpan callHeartBeatPeriod = platform::TimeSpan::fromSeconds(30);
    platform::DateTime lastHeartBeat;
    sdk::analytics::GamePhase gamePhase = sdk::analytics::GamePhase::InLoading;
    std::string gamePhaseInfo = "loading";
    bool wasLoading = true;

    static inline Shared<AnalyticsManager> _instance;
};

} // namespace casino
