/*
 * Starts a session in two phases. Creation records the install time on a first run and sets up the
 * persistent objects and the game loader; the start phase then registers the managers, sets the
 * dependency graph going and checks the network. Faults thrown in the start phase are logged there
 * and go no further.
 */
#include "app/startup/CasinoStartup.h"

#include "app/Glb.h"
#include "app/lifecycle/URLStartupManager.h"
#include "app/startup/BasicInfoLoader.h"
#include "app/startup/ClientVersionCheck.h"
#include "app/startup/GameLoader.h"
#include "app/startup/StartupPrompts.h"
#include "core/data/PersistentObject.h"
#include "platform/base/DateTime.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/analytics/UAWrapper.h"
#include "services/GameCenterManager.h"
#include "services/ads/QADEAdManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/identity/AuthManager.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/startup/InitializationManager.h"
#include "services/support/HelpShift.h"
#include "store/NewEconomyManager.h"

namespace casino {

namespace {

// Each manager brings its own list of dependencies, named by description, as ClientVersionCheck
// does with "BasicInfoLoader". A new manager belongs before the StartInitialization call, so that
// the graph knows it when it starts.
void startManagers()
{
    const Shared<InitializationManager> graph = InitializationManager::Instance();
    graph->AddDependency(AnalyticsManager::Instance());
    graph->AddDependency(AuthManager::Instance());
    graph->AddDependency(BasicInfoLoader::Instance());
    graph->AddDependency(ClientVersionCheck::Instance());
    graph->AddDependency(NewEconomyManager::Instance());
    graph->AddDependency(ExperimentManager::Instance());
    graph->AddDependency(GameCenterManager::Instance());
    graph->AddDependency(HelpShift::Instance());
    graph->AddDependency(GameLoader::Instance());
    graph->AddDependency(NotificationManager::Instance());
    graph->AddDependency(StatsManager::Instance());
    graph->AddDependency(UAWrapper::Instance());
    graph->AddDependency(URLStartupManager::Instance());
    graph->AddDependency(QADEAdManager::Instance());
    graph->AddDependency(QdkManager::Instance());
    graph->AddDependency(SocialManager::Instance());
    graph->StartInitialization();
}

void checkNetwork()
{
    // Any kind of connection is enough. Otherwise the player gets a prompt that leads to a reset,
    // although the managers have already been started by then.
    if (Device::reachability() != Reachability::NotReachable)
        return;
    logError("No internet connection DAMMIT");
    StartupPrompts::showAndReset(
        "INTERNET CONNECTION", "PLEASE CHECK YOUR INTERNET CONNECTION!", "No internet connection detected.");
}

} // namespace

REGISTER_COMPONENT(CasinoStartup, RuxoCoroutineBehaviour);

void CasinoStartup::describe(Description<CasinoStartup>& type)
{
    type.field("persistentObjects", &CasinoStartup::persistentObjects)
        .field("updateDependencyList", &CasinoStartup::updateDependencyList);
}

void CasinoStartup::onCreate()
{
    // No stored start time means the app runs here for the first time, so the install time becomes
    // the present local time. The breadcrumb below reads that time and therefore has to follow.
    if (Settings::getString("firstAppStartTime").empty()) {
        NotificationManager::DayZero = true;
        Settings::remove("firstAppStartTime");
        Glb::setInstallDateTime(Time::utcNow().toLocalTime());
    }
    Crittercism::LeaveBreadcrumb("Installed on: " + Glb::installDateTime().toString());
    PersistentObject::registerObject(persistentObjects);
    GameLoader::init();
}

void CasinoStartup::onStart()
{
    // Both calls share one try block, so a fault while starting the managers also skips the
    // network check.
    try {
        startManagers();
        checkNetwork();
    } catch (const Fault& fault) {
        logError(std::string("Failed to init the app due to: ") + fault.what());
        logException(fault);
    }
}

void CasinoStartup::update()
{
    // Works as a one-shot switch: the order is copied once and the flag drops back, so it must be
    // set again for a fresh copy. Elsewhere than on a development host the flag has no effect.
    if (updateDependencyList && Device::isDevelopmentHost()) {
        dependencyOrder = InitializationManager::Instance()->dependencyOrder;
        updateDependencyList = false;
    }
}

} // namespace casino
