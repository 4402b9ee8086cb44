#include "app/startup/InitializationManager.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/tracking/MobileEconomyListenerProxy.h"
#include "sdk/services/QorvexConstants.h"
#include "store/EconomyManager.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The game's own purchase manager starting the economy library, as it does where the library is configured.
class EconomyTasksInGameTest : public GameTest {
public:
    EconomyTasksInGameTest()
    {
        startToLobby();
        closeDialogs();
        economy::EconomyLog::EnableLogging();
        sdk::QorvexConstants::TruvoAndroidClientId = 77;
        EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    }

    ~EconomyTasksInGameTest() override
    {
        sdk::QorvexConstants::TruvoAndroidClientId = 0;
        economy::EconomyLog::DisableLogging();
    }
};

TEST_F(EconomyTasksInGameTest, TheGamesSyncIntervalsAreRaisedToTheLibrarysFloors)
{
    // The game asks for a sync every five minutes of both kinds; the library syncs no more often than every 10 and 30.
    const Ref<SceneObject> host = economy::EconomyManager::GetInstance().GetSceneObject();
    const Ref<economy::PeriodicSync> sync = host->component<economy::PeriodicSync>();
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->interval(), 600);
    EXPECT_EQ(sync->fullSyncInterval(), 1800);
    EXPECT_EQ(timesLogged("Player Data Sync Interval can't be less than 10 minutes. Adjusting to 10 minutes."), 1);
    EXPECT_EQ(timesLogged("Full Sync Interval can't be less than 30 minutes. Adjusting to 30 minutes."), 1);
    EXPECT_TRUE(host->component<economy::MobileEconomyListenerProxy>());
}

} // namespace
} // namespace casino
