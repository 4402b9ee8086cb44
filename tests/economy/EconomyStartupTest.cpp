/*
 * Starts the economy manager against a fake service and checks what the start-up listener and the
 * host hear, and which account is served, before and after the service answers. The table test
 * prepares the device, starts, answers the one request and compares a text at each stage; the
 * other tests follow longer sequences such as a relaunch, an offline account, overlapping starts,
 * merges and a discard. Requests are picked by index from startupRequests(), which keeps the
 * answered ones, so a second start is found at index 1. Reading what a listener heard also empties
 * it, so the order of the expectations matters.
 */
#include "economy/model/Catalog.h"
#include "tests/economy/StartupTest.h"

namespace economy {
namespace {

/// What the device holds when the library starts.
enum class Device { Cache, CacheWithoutGoodsOrItems, EmptyOfflineEarly, EmptyOffline, Empty };

// One row of the table. Both texts have the form that heard() builds, listener|host|state:
// "ok;||synced" means that the listener succeeded, the host heard nothing and the account is in
// use.
struct Situation {
    Device device;
    bool dataArrive;
    /// What the start-up listener and the host have heard, and the account's state, at once and after the answer.
    std::string atOnce;
    // Holds only what was heard after the answer, because comparing atOnce has emptied both
    // listeners; the state part is read afresh. A cached account therefore ends with "|OnSync
    // full;|synced", without a second "ok;".
    std::string afterwards;

    // GoogleTest finds this by argument lookup and uses it to describe a failing row. The device
    // is shown as its enum number, so "3 with data" is EmptyOffline answered with data.
    friend void PrintTo(const Situation& situation, std::ostream* out)
    {
        *out << static_cast<int>(situation.device) << (situation.dataArrive ? " with data" : " without data");
    }
};

class EconomyStartupTableTest : public StartupTest, public testing::WithParamInterface<Situation> {
public:
    // Goes through hostHeard() rather than host->take(), since the host is told a frame after the
    // library has synced and a direct read would still be empty.
    std::string heard() { return startup->take() + "|" + hostHeard() + "|" + state(); }

    std::string state()
    {
        // The two marks are independent: an offline account counts as started too, which gives
        // "synced offline".
        return std::string(economy.HasStarted() ? "synced" : "waiting")
            + (economy.DidOfflineAccountCreation() ? " offline" : "");
    }
};

// The host's side of fail(request, 500, "down"): status 500 arrives as ServerCommunicationError
// with the service's message.
constexpr const char* DOWN = "OnSyncFailed ServerCommunicationError down;";

TEST_P(EconomyStartupTableTest, TheStartUpEndsAsTheDeviceAndTheServiceAllow)
{
    const Situation& situation = GetParam();
    switch (situation.device) {
    case Device::Cache:
        // The flag says whether goods and items are stored with the balance. Without them the
        // cache is not enough to serve the player, and the start-up waits for the service.
        storeAccount(100, true);
        break;
    case Device::CacheWithoutGoodsOrItems:
        storeAccount(100, false);
        break;
    case Device::EmptyOfflineEarly:
        // The last argument makes the offline account at once, before the service answers. Without
        // it, as in the next case, the account is made only when the request has failed.
        economy.AllowOfflineAccountCreation({"coins", "gems"}, {{"coins", 50}}, {{"hat", 1}}, true);
        break;
    case Device::EmptyOffline:
        economy.AllowOfflineAccountCreation({"coins", "gems"}, {{"coins", 50}}, {{"hat", 1}});
        break;
    case Device::Empty:
        break;
    }
    start();
    EXPECT_EQ(heard(), situation.atOnce);
    // One request goes out whatever the device holds, even if the cache has already served the
    // player. The assertion ends the test here, before element 0 of an empty list could be read.
    ASSERT_EQ(startupRequests().size(), 1u);
    if (situation.dataArrive)
        service->succeed(startupRequests()[0], startupData(120, 3));
    else
        service->fail(startupRequests()[0], 500, "down");
    EXPECT_EQ(heard(), situation.afterwards);
}

// Only the early offline account hears "ok;" twice when data arrive: once for the local account
// and once for the service's account that replaces it, which also drops the offline mark. DOWN is
// a plain pointer, so the text before it is wrapped in std::string to make the + possible.
INSTANTIATE_TEST_SUITE_P(EachSituation, EconomyStartupTableTest,
    testing::Values(Situation{Device::Cache, true, "ok;||synced", "|OnSync full;|synced"},
        Situation{Device::Cache, false, "ok;||synced", std::string("|") + DOWN + "|synced"},
        Situation{Device::CacheWithoutGoodsOrItems, true, "||waiting", "ok;|OnSync full;|synced"},
        Situation{Device::CacheWithoutGoodsOrItems, false, "||waiting", std::string("ok;|") + DOWN + "|synced"},
        Situation{Device::EmptyOfflineEarly, true, "ok;||synced offline", "ok;|OnSync full;|synced"},
        Situation{Device::EmptyOfflineEarly, false, "ok;||synced offline", std::string("|") + DOWN + "|synced offline"},
        Situation{Device::EmptyOffline, true, "||waiting", "ok;|OnSync full;|synced"},
        Situation{Device::EmptyOffline, false, "||waiting", std::string("ok;|") + DOWN + "|synced offline"},
        Situation{Device::Empty, true, "||waiting", "ok;|OnSync full;|synced"},
        // Nothing can serve the player: the listener hears why, rather than nothing at all.
        Situation{Device::Empty, false, "||waiting",
            std::string("error ServerCommunicationError down;|") + DOWN + "|waiting"}));

class EconomyStartupTest : public StartupTest {};

// The first launch has nothing stored and depends on the answer; the second has what that answer
// left behind.
TEST_F(EconomyStartupTest, AFirstLaunchWaitsForTheDataAndASecondIsServedFromTheCacheAtOnceAndRefreshed)
{
    start();
    EXPECT_FALSE(economy.HasStarted());
    service->succeed(startupRequests()[0], startupData(120, 3, {"a", "b"}));
    EXPECT_EQ(startup->take(), "ok;");
    // The host hears of the sync a frame after the library made it, not before.
    EXPECT_EQ(host->take(), "");
    EXPECT_EQ(hostHeard(), "OnSync full;");
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 120);
    EXPECT_EQ(economy.GetCatalog()->Items().count(), 2);
    ASSERT_EQ(economy.GetGoods().count(), 1);

    // A new process: the device's records are read back from the stored settings.
    storage.OnDispose();
    // Storage is disposed of first, so the second start can find the account only in what was
    // written to the settings.
    restartEngine();
    initialize();
    auto second = std::make_shared<StartupHeard>();
    start(second);
    EXPECT_EQ(second->take(), "ok;");
    // Still the first launch's 120, read before the second request is answered; the 140 below is
    // the refresh.
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 120);
    EXPECT_EQ(economy.GetCatalog()->Items().count(), 2);
    ASSERT_EQ(startupRequests().size(), 2u);
    service->succeed(startupRequests()[1], startupData(140, 3, {"a", "b", "c"}));
    // The listener was told "ok;" from the cache, so the refresh is reported to the host alone.
    EXPECT_EQ(second->take(), "");
    EXPECT_EQ(hostHeard(), "OnSync full;");
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 140);
    EXPECT_EQ(economy.GetCatalog()->Items().count(), 3);
}

TEST_F(EconomyStartupTest, AnOfflineAccountIsMadeFromTheHostsGrantsAndTheNextSendAsksTheServiceAgain)
{
    economy.AllowOfflineAccountCreation({"coins", "gems"}, {{"coins", 50}}, {{"hat", 1}});
    start();
    service->fail(startupRequests()[0], 500, "down");
    ASSERT_TRUE(economy.DidOfflineAccountCreation());
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 50);
    EXPECT_EQ(economy.GetQuantityInInventory("hat"), 1);
    // The host handed over identifiers only, so the currency has a generated name.
    EXPECT_EQ(economy.GetCurrency("gems")->PluralName(), "currency-1");
    EXPECT_FALSE(economy.GetCatalog()->Items().empty());
    EXPECT_EQ(startup->take(), "ok;");
    EXPECT_EQ(hostHeard(), DOWN);

    // The service has never seen this account, so the transaction waits and the start-up is tried again.
    const std::string id = economy.BeginVirtualTransaction("bonus");
    economy.GrantVirtualCurrency(id, "coins", 5);
    economy.CommitTransaction(id);
    // Committing sends no transaction while the account is offline; it makes a second start-up
    // request instead.
    EXPECT_TRUE(service->of("CreateVirtualTransaction").empty());
    ASSERT_EQ(startupRequests().size(), 2u);
    service->succeed(startupRequests()[1], startupData(120, 3));
    EXPECT_FALSE(economy.DidOfflineAccountCreation());
    EXPECT_EQ(startup->take(), "");
    EXPECT_EQ(hostHeard(), "OnSync full;");

    // An account the service knows is not retried.
    economy.RetryStartup();
    // The count is still 2: RetryStartup() does nothing once the service's data have replaced the
    // offline account.
    EXPECT_EQ(startupRequests().size(), 2u);
}

TEST_F(EconomyStartupTest, AFailedStartUpWithNothingToServeLetsTheNextOneRun)
{
    start();
    service->fail(startupRequests()[0], 404, "missing");
    // Status 404 is heard as DeveloperError, unlike the 500 used elsewhere.
    EXPECT_EQ(startup->take(), "error DeveloperError missing;");
    auto second = std::make_shared<StartupHeard>();
    // The failure must end the running start-up, or this one would be ignored like a start during
    // another.
    start(second);
    ASSERT_EQ(startupRequests().size(), 2u);
    service->succeed(startupRequests()[1], startupData(120, 3));
    EXPECT_EQ(second->take(), "ok;");
    EXPECT_TRUE(economy.HasStarted());
}

TEST_F(EconomyStartupTest, AStartUpWhileOneRunsIsIgnoredAndEveryAnswerIsHandledOnce)
{
    auto ignored = std::make_shared<StartupHeard>();
    start();
    start(ignored);
    ASSERT_EQ(startupRequests().size(), 1u);
    service->succeed(startupRequests()[0], startupData(120, 3));
    EXPECT_EQ(startup->take(), "ok;");
    // The listener of an ignored start is dropped, not queued: it stays silent even when the
    // running start succeeds.
    EXPECT_EQ(ignored->take(), "");
    EXPECT_EQ(hostHeard(), "OnSync full;");

    // Started again without a stop in between: the answer still reaches its handlers once.
    start();
    ASSERT_EQ(startupRequests().size(), 2u);
    // Heard before the second answer, because the first one filled the cache.
    EXPECT_EQ(startup->take(), "ok;");
    service->succeed(startupRequests()[1], startupData(130, 3));
    EXPECT_EQ(hostHeard(), "OnSync full;");
    EXPECT_EQ(startup->take(), "");
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 130);
}

TEST_F(EconomyStartupTest, AFailedMergeLeavesTheStoredAccountAsItWas)
{
    storeAccount(100, true);
    // Offline creation is allowed on purpose: a failed merge must not fall back to it. If it did,
    // the checks below would find 50 coins and one hat instead of the stored 100 and none.
    economy.AllowOfflineAccountCreation({"coins", "gems"}, {{"coins", 50}}, {{"hat", 1}});
    start();
    startup->take();
    auto merge = std::make_shared<StartupHeard>();
    economy.Merge(Snid::Facebook, "qid-2", "p-2", "token-2", merge);
    ASSERT_EQ(service->of("MergePlayerData").size(), 1u);
    service->fail(service->of("MergePlayerData")[0], 500, "down");
    EXPECT_EQ(merge->take(), "error ServerCommunicationError down;");
    EXPECT_FALSE(economy.DidOfflineAccountCreation());
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 100);
    EXPECT_EQ(storage.GetCurrency("coins")->SingularName(), "Coin");
    EXPECT_EQ(storage.GetInventoryQuantity("hat"), 0);
}

TEST_F(EconomyStartupTest, AMergeLoadsTheMergedAccountLikeStartUpData)
{
    storeAccount(100, true);
    start();
    startup->take();
    auto merge = std::make_shared<StartupHeard>();
    economy.Merge(Snid::Facebook, "qid-2", "p-2", "token-2", merge);
    // The old account is out of use as soon as the merge is asked for, not when its answer comes.
    EXPECT_FALSE(economy.HasStarted());
    service->succeed(service->of("MergePlayerData")[0], startupData(250, 3));
    EXPECT_EQ(merge->take(), "ok;");
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 250);
}

TEST_F(EconomyStartupTest, DataWhoseSignaturesFailAreNotStoredAndFailTheStartUp)
{
    JsonMap forged = startupData(120, 3);
    forged->set("game_config_signature", std::string("0000"));
    start();
    service->succeed(startupRequests()[0], forged);
    EXPECT_EQ(startup->take(), "error ServerCommunicationError could not verify data signature;");
    EXPECT_FALSE(economy.HasData());

    JsonMap badPlayer = startupData(120, 3);
    // GetDictionary() gives the map held inside badPlayer, so the change reaches the answer. The
    // game config's signature stays valid, which takes this answer one step further than the
    // first.
    DictionaryUtils::GetDictionary(badPlayer, "player")->set("balance_signature", std::string("0000"));
    start();
    service->succeed(startupRequests()[1], badPlayer);
    EXPECT_EQ(startup->take(), "error ServerCommunicationError could not verify data signature;");
    // The game config was taken before the player's data failed; nothing else was.
    EXPECT_TRUE(storage.GetGameConfig().RawData()->contains("duplicate_create_iap"));
    EXPECT_FALSE(economy.HasData());
}

TEST_F(EconomyStartupTest, TheCheckpointsOfNewTransactionsFollowTheLastSyncedOne)
{
    // The 5 is the last synced checkpoint. Giving one makes new transactions begin as Incurred
    // rather than Pending.
    economy.Startup(Snid::Anonymous, "snuid-1", "token-1", "qid-1", "p-1", 600000, 1800000, 5, startup);
    EXPECT_EQ(economy.GetCurrentCheckpoint(), 5);
    EXPECT_EQ(economy.GetSnuid(), "snuid-1");
    service->succeed(startupRequests()[0], startupData(120, 3));
    EXPECT_EQ(EconomyTransaction::InitialStatus(), TransactionStatus::Incurred);
    economy.Stop();

    start();
    // A start without a checkpoint goes back to -1 and Pending, and the identifier of the earlier
    // session is gone as well.
    EXPECT_EQ(economy.GetCurrentCheckpoint(), -1);
    EXPECT_EQ(EconomyTransaction::InitialStatus(), TransactionStatus::Pending);
    EXPECT_FALSE(economy.GetSnuid());
}

TEST_F(EconomyStartupTest, DiscardingLocalTransactionsStartsAgainFromTheServicesAccount)
{
    economy.Startup(Snid::Anonymous, "snuid-1", "token-1", "qid-1", "p-1", 600000, 1800000, 0, startup);
    service->succeed(startupRequests()[0], startupData(120, 3));
    startup->take();
    const std::string id = economy.BeginVirtualTransaction("bonus");
    economy.GrantVirtualCurrency(id, "coins", 5);
    economy.IncurTransaction(id);
    // 120 from the service plus the 5 incurred: the grant counts locally although nothing has been
    // sent.
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 125);

    auto discarded = std::make_shared<StartupHeard>();
    economy.DiscardLocalTransactions(4, discarded);
    EXPECT_FALSE(economy.HasStarted());
    ASSERT_EQ(startupRequests().size(), 2u);
    service->succeed(startupRequests()[1], startupData(130, 3));
    EXPECT_EQ(discarded->take(), "ok;");
    EXPECT_EQ(economy.GetLastSyncedCheckpoint(), 4);
    // The service's 130 as it stands, not 135, so the incurred grant is gone.
    EXPECT_EQ(economy.GetVirtualBalance("coins"), 130);
    EXPECT_EQ(economy.GetSnuid(), "snuid-1");
}

} // namespace
} // namespace economy
