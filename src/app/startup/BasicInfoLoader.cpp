/*
 * Runs the two opening fetches of start-up one after the other in a coroutine and reports
 * completion to the InitializationManager only when both have set their data flags. If either
 * fetch fails, the routine ends without reporting, so managers that depend on this one are not
 * released.
 */
#include "app/startup/BasicInfoLoader.h"

#include "app/Glb.h"
#include "app/startup/LoadBasicData.h"
#include "app/startup/LoadGlobalData.h"
#include "app/startup/StartupRoutines.h"
#include "core/data/Data.h"
#include "dialogs/DialogType.h"
#include "platform/routines/RuxoCoroutine.h"
#include "sdk/analytics/StatsManager.h"
#include "services/startup/InitializationManager.h"

namespace casino {

Shared<BasicInfoLoader> BasicInfoLoader::Instance()
{
    static const auto instance = makeShared<BasicInfoLoader>();
    return instance;
}

void BasicInfoLoader::Initialize(InitializationManager& mgr)
{
    // Kept before the routine starts, since the routine reports through it at its end.
    initManager = &mgr;
    StartupRoutines::start(basicDataLoop());
}

// A fetch that fails has told the player already, and the answer resets the game.
Routine BasicInfoLoader::basicDataLoop()
{
    DialogType::populateAll();

    co_yield StartupRoutines::start(LoadBasicData::getBasicGameData());
    if (!Data::isBasicDataSet)
        co_return;
    // Must wait for the basic data, because reading that sets the URL of the global data.
    co_yield StartupRoutines::start(LoadGlobalData::getGlobalData());
    if (!Data::isGlobalDataSet)
        co_return;

    Glb::memoryCleanup();
    StatsManager::Instance()->LogLoadTimeStart("BIL_InitComplete");
    if (initManager)
        initManager->InitializationComplete(this);
    else
        logError("BasicInfoLoader::initManager is NULL. Could not inform IntializationManager of successful "
                 "initialization.");
    StatsManager::Instance()->LogLoadTimeEnd("BIL_InitComplete");
}

} // namespace casino
