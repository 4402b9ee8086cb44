#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyManager.h"
#include "economy/core/JsonText.h"
#include "economy/model/Catalog.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/FileUtil.h"
#include "economy/storage/LocalStorage.h"
#include "platform/device/Device.h"
#include "platform/net/WebRequest.h"
#include "sdk/services/QorvexConstants.h"
#include "services/identity/SocialMember.h"
#include "services/startup/InitializationManager.h"
#include "store/EconomyManager.h"
#include "tests/store/EconomyGameTest.h"
#include "tests/support/EconomyClaims.h"
#include "tests/support/NetworkLogin.h"

namespace casino {
namespace {

using economy::TransactionStatus;

/// What the economy library keeps on the device, in the running game against the stand-in's economy service: the
/// host starts the library as a build with a client id does, and the game stops and starts over the same data folder.
class EconomyStorageGameTest : public EconomyGameTest {
public:
    /// A grant of coins, confirmed by the service; under the game's own identifier when it gives one.
    std::string grant(int64_t coins, const std::string& ownId = {})
    {
        const std::string id = beginClaim(server, coins, ownId);
        library().CommitTransaction(id);
        waitFor("the confirmation", [&id] {
            const auto record = storage().GetTransactionRecord(id);
            return record && record->Status == TransactionStatus::Finished;
        });
        return id;
    }

    /// The request ids of the purchases that the store has begun and not ended.
    static std::vector<std::string> queuedPurchases()
    {
        std::vector<std::string> ids;
        const economy::JsonMap queue =
            economy::FileUtil::GetInstance().ReadOne(economy::FileUtil::DatabaseType::PurchaseQueue);
        for (const auto& [id, entry] : *queue)
            ids.push_back(id);
        return ids;
    }

    /// Leaves a purchase of the library's catalog on the store's sheet.
    void beginPurchase()
    {
        EconomyManager::startPurchase(
            EconomyManager::getQorvexEconomyItemByPackageName("coins_5"), std::string("purchase-package-coins_5"));
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        seconds(1);
    }

    /// Everything the device holds of the player, as text to compare.
    struct Holdings {
        int64_t coins = 0;
        size_t catalogItems = 0;
        std::vector<std::string> purchases;
        size_t events = 0;
        std::string counters;
        bool operator==(const Holdings&) const = default;
    };

    static Holdings holdings()
    {
        Holdings held;
        held.coins = storage().GetBalanceAmount("coins");
        held.catalogItems = storage().GetCatalog() ? storage().GetCatalog()->Items().size() : 0;
        held.purchases = queuedPurchases();
        held.events = storage().GetAllEvents().size();
        if (const auto counters = storage().GetCountersCollection())
            held.counters = economy::JsonText::Write(counters->ToDictionary());
        return held;
    }
};

TEST_F(EconomyStorageGameTest, ARestartKeepsBalancesCatalogQueuedPurchasesRecordsCountersAndEvents)
{
    startToLobby();
    closeDialogs();
    switchOn();
    const std::string granted = grant(50);
    library().IncrementCounter("spins", 3);
    beginPurchase();
    EXPECT_TRUE(storage().ActiveCountersExist());
    const Holdings before = holdings();
    EXPECT_EQ(before.coins, 50);
    EXPECT_GT(before.catalogItems, 0u);
    EXPECT_EQ(before.purchases.size(), 1u);
    EXPECT_GT(before.events, 0u);

    // The sheet is left open: the app stops with the purchase begun, and the counter and events not yet sent.
    relaunch();
    const Holdings after = holdings();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.catalogItems, before.catalogItems);
    EXPECT_EQ(after.purchases, before.purchases);
    EXPECT_EQ(after.events, before.events);
    EXPECT_NE(after.counters.find("spins"), std::string::npos) << after.counters;
    // A virtual transaction that the service confirmed is in the balance and leaves the stored records; those that
    // wait for it are kept, as the transactions' own tests show.
    EXPECT_FALSE(storage().GetTransactionRecord(granted));
    EXPECT_EQ(library().GetVirtualBalance("coins"), 50);
}

TEST_F(EconomyStorageGameTest, ALoginAsSomeoneElseEmptiesEveryStoreButTheUsedIdsAndTheGameConfig)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    const std::string first = SlotsPlayer::instance()->socialMember->qId;
    switchOn();
    const std::string granted = grant(50, "daily-bonus-1");
    library().IncrementCounter("spins", 3);
    beginPurchase();
    const Holdings before = holdings();
    ASSERT_EQ(before.purchases.size(), 1u);
    ASSERT_GT(before.events, 0u);
    const std::string gameConfig = economy::JsonText::Write(storage().GetGameConfig().RawData());

    // Back to a guest, who is someone else, and the game starts again on this device.
    closeDialogs();
    SlotsPlayer::facebookLogout();
    waitFor("the login screen", [] { return isShown("Login Panel") && !Loading::isLoading(); });
    reachLobby();
    ASSERT_NE(SlotsPlayer::instance()->socialMember->qId, first);
    relaunch();
    const Holdings after = holdings();
    EXPECT_EQ(after.coins, 0) << "the other player's own account";
    EXPECT_TRUE(after.purchases.empty());
    EXPECT_EQ(after.events, 0u);
    EXPECT_TRUE(after.counters.empty() || after.counters.find("spins") == std::string::npos) << after.counters;
    EXPECT_GT(after.catalogItems, 0u) << "fetched again for this player";
    EXPECT_FALSE(storage().IsTransactionIdDistinct(granted)) << "a used transaction id stays used";
    EXPECT_EQ(economy::JsonText::Write(storage().GetGameConfig().RawData()), gameConfig);
}

TEST_F(EconomyStorageGameTest, AnotherDeviceLanguageKeepsTheDataAndFetchesCatalogAndGoodsAgain)
{
    // The start-up requests, with the catalog and goods dates that they carry.
    std::vector<std::string> startups;
    const auto listen = [&startups] {
        WebRequest::setInterceptor([&startups](WebRequest& request) {
            if (request.url().find("VirtualGoods/getStartupData") != std::string::npos)
                startups.push_back(request.requestBody());
        });
    };
    const auto fetchedAfresh = [&startups] {
        return !startups.empty() && startups.back().find(R"("lastCatalogFetchDate":null)") != std::string::npos
            && startups.back().find(R"("lastGoodsFetchDate":null)") != std::string::npos;
    };
    startToLobby();
    closeDialogs();
    listen();
    switchOn();
    grant(50);
    const Holdings first = holdings();

    // The same language asks only for what changed since the dates it keeps.
    restart();
    closeDialogs();
    listen();
    switchOn();
    EXPECT_FALSE(fetchedAfresh()) << startups.back();

    restart();
    closeDialogs();
    listen();
    platform::Device::facts().localeCode = "fr_FR";
    switchOn();
    platform::Device::facts().localeCode = "en_US";
    EXPECT_EQ(economy::EconomyConfiguration::GetInstance().DeviceLanguage(), "fr");
    EXPECT_TRUE(fetchedAfresh()) << startups.back();
    const Holdings second = holdings();
    EXPECT_EQ(second.coins, first.coins);
    EXPECT_EQ(second.catalogItems, first.catalogItems);
    WebRequest::setInterceptor(nullptr);
}

} // namespace
} // namespace casino
