#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Purchase.h"
#include "economy/tasks/PeriodicEventSender.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/tracking/MobileEconomyListenerProxy.h"
#include "platform/device/StoreBilling.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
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

    /// The purchase tracking events that the service has received, by their type.
    std::string serviceEvents()
    {
        std::string types;
        server.withPlayer([&](standin::Player& player) {
            for (const DataNode& event : player.world.notes("economy_event"))
                types += event.get("event_type").asString() + " ";
        });
        return types;
    }

    /// The counts that the service has received, as kingdom/phylum.
    std::string serviceCounts()
    {
        std::string counts;
        server.withPlayer([&](standin::Player& player) {
            for (const DataNode& count : player.world.notes("economy_count"))
                counts += count.get("kingdom").asString() + "/" + count.get("phylum").asString() + " ";
        });
        return counts;
    }

    /// Buys the package on a store that answers at once, with that outcome.
    void buy(platform::ServiceOutcome outcome)
    {
        platform::StoreBilling& billing = platform::StoreBilling::current();
        billing.asksPlayer = false;
        billing.outcome = outcome;
        EconomyManager::startPurchase(
            EconomyManager::getQorvexEconomyItemByPackageName("coins_5"), "purchase-package-coins_5");
        waitFor("the store's answer", [] { return !EconomyManager::isPurchaseInProgress(); });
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

TEST_F(EconomyTasksInGameTest, TheTasksRunOnceTheAccountIsSyncedAndACancelAndAFailureReachTheServiceWithinAMinute)
{
    waitFor("the library's packages",
        [] { return EconomyManager::getQorvexEconomyItemByPackageName("coins_5") != nullptr; });
    const Ref<SceneObject> host = economy::EconomyManager::GetInstance().GetSceneObject();
    EXPECT_TRUE(host->component<economy::PeriodicEventSender>()->isRunning());
    EXPECT_TRUE(host->component<economy::PeriodicSync>()->isRunning());

    buy(platform::ServiceOutcome::Cancel);
    EXPECT_EQ(timesLogged("EconomyManager::OnPurchaseCancel - Package: coins_5"), 1);
    expectError("EconomyManager::OnPurchaseError - Error: coins_5");
    buy(platform::ServiceOutcome::Fail);
    // Both reached the game through the proxy; their events wait for the event sender's next cycle.
    EXPECT_EQ(serviceEvents(), "");
    seconds(60);
    const std::string events = serviceEvents();
    EXPECT_NE(events.find("payment_cancelled"), std::string::npos) << events;
    EXPECT_NE(events.find("payment_failed"), std::string::npos) << events;
    // The purchases were counted too, in batches, the last of which may still wait for more.
    const std::string counts = serviceCounts();
    EXPECT_NE(counts.find("realMoneyPurchase/initiated"), std::string::npos) << counts;
    EXPECT_NE(counts.find("realMoneyPurchase/cancelled"), std::string::npos) << counts;
}

TEST_F(EconomyTasksInGameTest, APurchaseTheServiceNeverListsIsGivenUpAfterTwelvePolls)
{
    waitFor("the library's packages",
        [] { return EconomyManager::getQorvexEconomyItemByPackageName("coins_5") != nullptr; });
    auto paid = std::make_shared<economy::RealMoneyPurchase>(std::string("coins_5"), std::nullopt,
        platform::DateTime(2026, 3, 1), std::nullopt, std::string("never-booked"), std::nullopt, nullptr, std::nullopt);
    economy::EconomyManager::GetInstance().HandleNonGrantedPurchase(paid, "never-booked");
    seconds(59);
    EXPECT_EQ(timesLogged("Attempting to fetch real money history from server."), 12);
    EXPECT_EQ(timesLogged("EconomyManager::OnPurchaseWarning - Item: coins_5"), 0);
    seconds(3);
    EXPECT_EQ(timesLogged("Obtained a list of real money purchases from the server."), 12);
    EXPECT_EQ(timesLogged("Unable to find transaction record after 12 attempts. Calling OnPurchaseWarning.."), 1);
    EXPECT_EQ(timesLogged("EconomyManager::OnPurchaseWarning - Item: coins_5"), 1);
}

} // namespace
} // namespace casino
