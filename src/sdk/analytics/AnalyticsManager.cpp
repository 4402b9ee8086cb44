/*
 * Decides by a random draw whether this run reports analytics, and if so builds the service,
 * starts it and feeds it from a coroutine. Initialize() publishes the package in
 * Packages::Analytics, which the other methods consult: without it they do nothing, and when it is
 * replaced or dropped the coroutine ends. The manager keeps the loading state, phase and last
 * heart beat from one frame to the next.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayingState.h"
#include "core/game/DialogRequests.h"
#include "core/game/LoadingScreen.h"
#include "core/game/ScreenShown.h"
#include "platform/base/Reset.h"
#include "platform/device/Process.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/AnalyticsPackage.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/facades/QdkLogServiceWrapper.h"
#include "sdk/analytics/facades/QdkTrackServiceWrapper.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/logging/remote/LogServicePackage.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/ServiceSession.h"
#include "services/identity/QdkManager.h"

namespace casino {

namespace {

using namespace sdk::analytics;
using sdk::Packages;
using sdk::facades::Implementations::QdkLogServiceWrapper;
using sdk::facades::Implementations::QdkTrackServiceWrapper;

// Binary megabytes: 104857600 bytes are reported as 100.
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;

// Null on runs that were not drawn and after a reset, so callers have to test the result.
std::shared_ptr<AnalyticsServiceBase> service()
{
    return Packages::Analytics ? Packages::Analytics->AnalyticsService() : nullptr;
}

} // namespace

REGISTER_RESET(AnalyticsManager);

// Built on first use, and anew after a reset.
Shared<AnalyticsManager> AnalyticsManager::Instance()
{
    if (!_instance)
        _instance = makeShared<AnalyticsManager>();
    return _instance;
}

void AnalyticsManager::Initialize(InitializationManager& initMgr)
{
    // Without live data the share is 0, which turns analytics off.
    const float percent = Data::liveData ? Data::liveData->getFloat("MOBILE_PERF_PERCENT", 0) : 0.0f;
    const float draw = Random::range(0.0f, 99.999f);
    // The draw is at least 0 and stays below 100, so 0 percent never enables analytics and 100
    // always does. At 25, draws below 25 enable it, about a quarter of the runs.
    const bool enable = percent > draw;
    Crittercism::LeaveBreadcrumb(std::string("AnalyticsManager::Initialize(), enable=") + (enable ? "True" : "False"));

    // From here on the device reports these as unknown, whether or not analytics runs.
    sdk::DeviceInfo::OverrideConnectionType = sdk::DeviceInfo::UnknownValue;
    sdk::DeviceInfo::OverrideCarrierName = sdk::DeviceInfo::UnknownValue;

    if (enable) {
        auto trackFacade = std::make_shared<QdkTrackServiceWrapper>(
            Packages::ServicesCommon->Client(), QdkManager::Instance()->QTrack());
        AnalyticsSettings settings(
            sdk::QorvexConstants::AppId, sdk::QorvexConstants::GameSkuVersion, false, Environment::Production, true);
        const auto package = std::make_shared<AnalyticsPackage>(
            std::move(settings), std::move(trackFacade), Packages::EnginePrefs.get());
        // Has to be in place before perFrame() starts, since that loop ends as soon as
        // Packages::Analytics isn't the package it began with.
        Packages::Analytics = package;
        package->Service()->LogServiceWrapper = std::make_shared<QdkLogServiceWrapper>(Packages::LogService->Service());

        const auto& analytics = package->Service();
        analytics->OnAppStarted();
        const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
        // Without a session the user is reported as anonymous.
        analytics->OnUserAuthenticated(session ? session->Snid : sdk::Snid::Anonymous);

        RoutineRunner::instance()->StartCoroutine(perFrame());
    }
    // Reported on runs without analytics too, as being left out of the draw is no failure.
    initMgr.InitializationComplete(this);
}

Routine AnalyticsManager::perFrame()
{
    // Holds the manager for as long as it runs. A reset drops the package, and so ends it, even when a new manager
    // has built another by then.
    const Shared<AnalyticsManager> self(this);
    const std::shared_ptr<AnalyticsPackage> package = Packages::Analytics.get();
    while (Packages::Analytics && Packages::Analytics.get() == package) {
        trackFrameTimeAndDoHeartbeat();
        co_yield nextFrame;
    }
}

void AnalyticsManager::trackFrameTimeAndDoHeartbeat()
{
    const std::shared_ptr<AnalyticsServiceBase> analytics = service();
    if (!analytics)
        return;

    const bool isLoading = LoadingScreen::isLoading();
    // Only changes are reported. As wasLoading begins as true, a loading screen in the first frame
    // reports nothing, and the first frame without one starts the interactive time.
    if (isLoading != wasLoading) {
        if (isLoading)
            analytics->OnStopInteractive();
        else
            analytics->OnStartInteractive();
    }
    wasLoading = LoadingScreen::isLoading();

    getPhaseInfo(gamePhase, gamePhaseInfo);

    // The profiler counts bytes; the reports speak of megabytes.
    if (const uint64_t usedHeap = platform::Process::usedHeapBytes(); usedHeap != 0)
        sdk::DeviceInfo::OverrideCurrentMemoryMB = static_cast<double>(usedHeap) / bytesPerMegabyte;

    // From seconds to milliseconds: 0.016 becomes 16.
    analytics->DoTrackFrameTime(gamePhase, gamePhaseInfo, static_cast<double>(Time::delta()) * 1000.0);

    const platform::DateTime now = Time::utcNow();
    if (now - lastHeartBeat > callHeartBeatPeriod) {
        analytics->OnHeartBeat();
        // Counted from now and not from the time it was due, so a long gap brings one heart beat
        // and not a burst.
        lastHeartBeat = now;
    }
}

// The first match wins, so the order matters: a dialog over the lobby counts as a dialog, and a
// bonus game goes before the game it may belong to.
void AnalyticsManager::getPhaseInfo(GamePhase& phase, std::string& phaseExtraInfo)
{
    if (LoadingScreen::isLoading()) {
        phase = GamePhase::InLoading;
        phaseExtraInfo = "loading";
    } else if (DialogRequests::isShowing()) {
        phase = GamePhase::InDialog;
        phaseExtraInfo = DialogRequests::currentTypeKey();
    } else if (ScreenShown::lobbyScroll()) {
        phase = GamePhase::InMainMenu;
        phaseExtraInfo = "Lobby";
    } else if (ScreenShown::vipLobbyScroll()) {
        phase = GamePhase::InMainMenu;
        phaseExtraInfo = "VIPLobby";
    } else if (const std::optional<std::string> bonusGame = ScreenShown::bonusGame()) {
        phase = GamePhase::InGame;
        phaseExtraInfo = *bonusGame;
    } else if (PlayingState::isInGame()) {
        phase = GamePhase::InGame;
        phaseExtraInfo = PlayingState::gameKey();
    } else {
        phase = GamePhase::InCoreLoop;
        phaseExtraInfo = "undefined";
    }
    // Every branch has assigned the text afresh, so the suffix doesn't pile up from frame to
    // frame. A loading screen at 60 gives "loading targetFPS=60".
    phaseExtraInfo += " targetFPS=" + std::to_string(Screen::targetFrameRate());
}

void AnalyticsManager::onAppPausedOrResumed(bool isPaused)
{
    if (const std::shared_ptr<AnalyticsServiceBase> analytics = service()) {
        if (isPaused)
            analytics->OnAppPaused();
        else
            analytics->OnAppResumed();
    }
}

void AnalyticsManager::resetStaticClassData()
{
    if (Packages::Analytics)
        Packages::Analytics = nullptr;
    // The next Instance() starts with fresh loading and heart beat state.
    _instance = nullptr;
}

} // namespace casino
