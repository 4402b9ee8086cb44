/*
 * Follows the economy facade through its life: initialize, start up, sync, demand a new sync, and
 * close. The base fixture has already initialized the facade; each test then stores an account if
 * it needs one, calls start and answers the start-up request by hand. Being initialized, having
 * data and having started are separate states, and account operations work only in the last of
 * them.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyExceptions.h"
#include "economy/model/TransactionRecord.h"
#include "economy/tasks/PeriodicTasksManager.h"
#include "economy/tracking/MobileEconomyListenerProxy.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/scene/Scenes.h"
#include "tests/economy/StartupTest.h"

#include <stdexcept>

namespace economy {
namespace {

class EconomyManagerLifecycleTest : public StartupTest {};

TEST_F(EconomyManagerLifecycleTest, OnlyTheFirstInitializeCountsAndCloseLetsItRunAgain)
{
    EXPECT_TRUE(economy.HasInitialized());
    EXPECT_EQ(economy.GetClientReceiptKey(), key);
    EXPECT_EQ(PeriodicTasksManager::GetInstance().TaskCount(), 5);
    // A second call is ignored as a whole, so neither the version "2.0" nor the key "other" gets
    // in.
    economy.Initialize(std::make_shared<HostListener>(), "2.0", 9, 9, PurchaseProcessingMode::Simulated, "other");
    EXPECT_EQ(economy.GetApplicationVersion(), "1.0");
    EXPECT_EQ(economy.GetClientReceiptKey(), key);

    economy.Close();
    EXPECT_FALSE(economy.HasInitialized());
    // An empty version and an empty key are both refused, and a refused call leaves the facade
    // uninitialized, so the valid call after it still takes effect.
    EXPECT_THROW(economy.Initialize(host, "", 1, 2, PurchaseProcessingMode::Simulated, key), std::invalid_argument);
    EXPECT_THROW(economy.Initialize(host, "1.0", 1, 2, PurchaseProcessingMode::Simulated, ""), std::invalid_argument);
    EXPECT_FALSE(economy.HasInitialized());
    economy.Initialize(host, "3.0", 7, 8, PurchaseProcessingMode::Simulated, key);
    EXPECT_EQ(economy.GetApplicationVersion(), "3.0");
    EXPECT_EQ(economy.GetGameId(), 7);
}

TEST_F(EconomyManagerLifecycleTest, TheLibrarysObjectsAreFoundByNameAndLastAcrossLoads)
{
    const auto object = economy.GetSceneObject();
    EXPECT_EQ(object->name(), "EconomyManager");
    EXPECT_EQ(object->tag(), "Persistent");
    EXPECT_TRUE(object->component<MobileEconomyListenerProxy>());
    // The lookup goes by name, so a second call must return the same object and not a twin.
    EXPECT_EQ(economy.GetSceneObject().get(), object.get());
    EXPECT_TRUE(platform::Scenes::find("StoreFrontListener"));

    // An object of the app's that bears the name is taken as it is.
    const auto mine = platform::SceneObject::create("Mine");
    EXPECT_EQ(economy.GetSceneObject("Mine").get(), mine.get());
    EXPECT_EQ(mine->tag(), "");
    // With persistence off, a newly made object gets no "Persistent" tag. The setting belongs to
    // the shared facade and is therefore switched back on at the end.
    economy.SetPersistSceneObject(false);
    EXPECT_EQ(economy.GetSceneObject("Other")->tag(), "");
    economy.SetPersistSceneObject(true);
}

TEST_F(EconomyManagerLifecycleTest, AccountOperationsRefuseUntilTheAccountIsSyncedAndAgainWhenItMustBeSyncedAgain)
{
    int needed = 0;
    int synced = 0;
    economy.OnAccountSyncNeeded.add(EconomyManager::AccountSyncNeededHandler([&] { ++needed; }));
    economy.OnAccountSynced.add(EconomyManager::AccountSyncedHandler([&] { ++synced; }));
    // The event is raised even though no account has been synced yet in this test.
    economy.NeedToResyncPlayerData();
    EXPECT_EQ(needed, 1);
    EXPECT_THROW(economy.GetVirtualBalance("coins"), AccountDataNotAvailableException);

    // A stored account lets start finish the sync before the server has answered.
    storeAccount(100, true);
    start();
    EXPECT_EQ(synced, 1);
    EXPECT_TRUE(economy.HasStarted());
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 100);
    EXPECT_EQ(economy.GetVirtualBalances().valueOr("coins", -1), 100);
    EXPECT_EQ(economy.GetFullInventory().count(), 0);
    // A good that the player does not own gives a default DateTime and no error.
    EXPECT_EQ(economy.GetInventoryExpiry("hat"), platform::DateTime());
    // Synced again by the answer of the same start-up: nothing more is raised.
    service->succeed(startupRequests()[0], startupData(120, 3));
    // The answer brings a balance of 120, yet the synced event stays at one for this start-up.
    EXPECT_EQ(synced, 1);

    // Asking for a new sync keeps the data but closes access to it: HasData stays true, while
    // HasStarted turns false and the getters throw.
    economy.NeedToResyncPlayerData();
    EXPECT_EQ(needed, 2);
    EXPECT_TRUE(economy.HasData());
    EXPECT_FALSE(economy.HasStarted());
    EXPECT_THROW(economy.GetCatalog(), AccountDataNotAvailableException);
    EXPECT_THROW(economy.GetVirtualBalances(), AccountDataNotAvailableException);
    // The handlers capture the local counters by reference, so they must be removed before those
    // go out of scope.
    economy.OnAccountSyncNeeded.clear();
    economy.OnAccountSynced.clear();
}

TEST_F(EconomyManagerLifecycleTest, DisallowingOfflineCreationForgetsTheGrants)
{
    // The grants are given and then withdrawn. With no offline account to fall back on, the 500
    // answer leaves the facade without data and the listener hears an error.
    economy.AllowOfflineAccountCreation({"coins"}, {{"coins", 50}}, {}, true);
    economy.DisallowOfflineAccountCreation();
    start();
    EXPECT_FALSE(economy.HasStarted());
    service->fail(startupRequests()[0], 500, "down");
    EXPECT_FALSE(economy.HasData());
    EXPECT_EQ(startup->take(), "error ServerCommunicationError down;");
}

TEST_F(EconomyManagerLifecycleTest, SettingTheHoldingsReplacesThemInOneSetTransactionAndGivesAnUnnamedCurrencyNothing)
{
    EXPECT_THROW(economy.SetBalancesAndInventory({{"coins", 5}}, std::nullopt, std::nullopt, false),
        AccountDataNotAvailableException);
    storeAccount(100, true);
    // Adds gems so that there is a holding which the next call does not name.
    storage.SetBalances({{"coins", 100}, {"gems", 9}});
    start();

    // Coins go from 100 to 40, gems drop to 0 because they are not named, and rubies are ignored
    // because no such currency is known.
    economy.SetBalancesAndInventory({{"coins", 40}, {"rubies", 3}}, {{{"hat", 2}}}, std::nullopt, true);
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 40);
    EXPECT_EQ(economy.GetVirtualBalance("gems"), 0);
    EXPECT_FALSE(economy.GetVirtualBalances().contains("rubies"));
    EXPECT_EQ(economy.GetQuantityInInventory("hat"), 2);

    // The record may be waiting in either list, so both are joined before counting.
    auto records = EconomyTransactionManager::GetInstance().QueuedRecords();
    records.append(EconomyTransactionManager::GetInstance().IncurredRecords());
    ASSERT_EQ(records.count(), 1);
    EXPECT_TRUE(records[0]->IsMigration());
    // Two adjustments, for coins and gems; the unknown rubies add none.
    EXPECT_EQ(records[0]->CurrencyAdjustmentRecords().count(), 2);

    // The same again as a sync, with a negative balance: refused before anything is committed.
    EXPECT_THROW(
        economy.SetBalancesAndInventory({{"coins", -1}}, std::nullopt, std::nullopt, false), std::invalid_argument);
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 40);
}

} // namespace
} // namespace economy
