/*
 * Checks the device storage of the game economy: what it keeps over a restart, what a change of
 * player or language drops, and how transactions, events and the catalog move through it. Most
 * tests call launch() to start the storage for a player, fill() to put something in every store,
 * and launch() again to read it back, with held() summing up the state as one line. The storage is
 * a singleton, so the fixture disposes of it before and after each test. The last test covers the
 * web storage, which keeps far less.
 */
#include "economy/core/JsonText.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Catalog.h"
#include "economy/model/Cohort.h"
#include "economy/model/Counter.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/DefaultLocalStorage.h"
#include "economy/storage/FileUtil.h"
#include "economy/storage/WebLocalStorage.h"
#include "platform/engine/Time.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/economy/StorageTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using platform::TimeSpan;
using testing::HasSubstr;

class LocalStorageTest : public StorageTest {
public:
    // The storage counts its start-ups; the double keeps them, where the gateway transport would batch them across
    // tests and send a batch with no engine to carry it.
    RemoteServiceReset reset;
    // Declared after the reset object and so destroyed before it, as members go in reverse order.
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // Tells launch() whether there is a started storage whose transactions have to be saved first.
    bool running = false;

    // The singleton may still hold what an earlier test left in memory.
    LocalStorageTest() { storage.OnDispose(); }
    ~LocalStorageTest() override
    {
        storage.OnDispose();
        WebLocalStorage::GetInstance().OnDispose();
        // The configuration outlives the test, and the catalog test switches goods off.
        EconomyConfiguration::GetInstance().SetDisableGoods(false);
    }

    /// Starts the game again as the given player, on a device set to the given language.
    void launch(const std::string& player, const std::string& language = "en")
    {
        // Saving has to come before OnDispose(), which ends the running storage. On the first
        // launch there is nothing to save yet.
        if (running)
            storage.SaveTransactionsToDisk();
        storage.OnDispose();
        restart();
        // The language is set before Startup(), where a change from the stored language takes
        // effect.
        EconomyConfiguration::GetInstance().SetDeviceLanguage(language);
        ASSERT_TRUE(storage.Startup(player));
        running = true;
    }

    /// A little of everything the library keeps.
    void fill()
    {
        storage.SetCurrencies(
            {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins")),
                std::make_shared<Currency>(std::string("gems"), std::string("Gem"), std::string("Gems"))});
        storage.SetInventory({{"key", 2}});
        storage.SetCohorts({std::make_shared<Cohort>(std::string("whales"), std::string("Whales"))});
        storage.UpdateCatalog(catalogWith("coins_1"), true, DateTime(2026, 2, 1));
        storage.UpdateGoods({std::make_shared<Good>(
                                std::string("key"), std::string("Key"), nullptr, true, std::string("custom"), false)},
            true, DateTime(2026, 2, 2));
        storage.AddItemPurchaseToQueue("request-1", R"({"variantCode":"v","tracking_id":"track-1"})");
        // T1 takes 200 coins and is already incurred, which gives the tests a transaction that
        // must not be counted a second time on loading.
        auto record = std::make_shared<TransactionRecord>(
            std::string("T1"), DateTime(2026, 2, 3), TransactionStatus::Incurred, nullptr, std::string("spend"));
        record->AdjustmentRecords = {std::make_shared<AccountAdjustmentRecord>(ReduceCurrency, "coins", 200)};
        storage.AddVirtualTransactionRecord(record, false);
        // The account is then set as the service gives it.
        storage.SetBalances({{"coins", 1000}, {"gems", 5}});
        // Marks the id as used, so that IsTransactionIdDistinct("T1") is false from here on.
        storage.InsertDistinctTransactionId("T1");
        storage.AddCounter(Counter("spins", 3, DateTime(2026, 2, 3)));
        storage.PrepareCountersForSync();
        storage.PersistCountersCollection();
        storage.SetPlayerMessages({std::make_shared<PlayerMessage>(std::string("m1"), PlayerMessageType::GlobalGrant,
            DateTime(2026, 2, 1), std::string("Hi"), std::string("text"), Snid::None, std::nullopt, std::nullopt,
            std::nullopt, false, std::nullopt)});
        storage.SetTrack(4);
        purchaseEvent("first")->AddEventToQueue();
    }

    // Makes a catalog of one original item whose sku is the code with "sku." in front: "coins_1"
    // gives "sku.coins_1", the sku that the purchases and events in these tests refer to.
    static std::shared_ptr<Catalog> catalogWith(const std::string& code)
    {
        auto item = std::make_shared<Item>();
        item->Code = code;
        item->Sku = "sku." + code;
        item->IsOriginal = true;
        item->CategoryCode = std::string("coins");
        return std::make_shared<Catalog>(CategoryList{std::make_shared<Category>(
                                             std::string("coins"), nullptr, std::string("Coins"), std::string(""))},
            CampaignList{}, ItemList{item}, ItemList{}, ExperimentList{});
    }

    // Events made here differ in nothing but id and timestamp. They belong to one purchase in one
    // phase, so the queue is expected to merge them.
    static std::shared_ptr<PurchaseTrackingEvent> purchaseEvent(const std::string& id, const char* timestamp = nullptr)
    {
        return std::make_shared<PurchaseTrackingEvent>(std::string("purchase-1"), EventType::ScreenOn, id, nullptr,
            std::string("coins_1"), std::nullopt, std::string("sku.coins_1"),
            timestamp ? Text(timestamp) : Text("2026-02-03T10:00:00Z"), std::nullopt, std::nullopt, 1, 1, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    }

    // Puts one figure from every store into a single line, so that one comparison covers the whole
    // state and a mismatch shows which store is off. A missing catalog counts as 0 items, and a
    // purchase that is not queued shows as "-".
    std::string held()
    {
        std::string text = std::to_string(storage.GetNumberOfCurrencies()) + " currencies, ";
        text += "coins " + std::to_string(storage.GetBalanceAmount("coins")) + ", ";
        text += "key " + std::to_string(storage.GetInventoryQuantity("key")) + ", ";
        text += std::to_string(storage.GetCohorts().size()) + " cohorts, ";
        const auto catalog = storage.GetCatalog();
        text += std::to_string(catalog ? catalog->Items().size() : 0) + " items, ";
        text += std::to_string(storage.GetGoods().size()) + " goods, ";
        text += "queue " + storage.GetPurchaseVariantCode("request-1").value_or("-") + ", ";
        text += std::to_string(storage.GetIncurredVirtualTransactions().size()) + " incurred, ";
        text += (storage.IsCountersCollectionEmpty() ? "no" : "some") + std::string(" counters, ");
        text += std::to_string(storage.GetAllPlayerMessages().size()) + " messages, ";
        text += std::to_string(storage.GetAllEvents().size()) + " events, ";
        text += "track " + std::to_string(storage.GetTrack());
        return text;
    }
};

// The state that fill() leaves behind, in the form held() writes it; a change to either of them
// has to be made here too.
constexpr const char* everything =
    "2 currencies, coins 1000, key 2, 1 cohorts, 1 items, 1 goods, queue v, 1 incurred, some counters, 1 messages, "
    "1 events, track 4";
// The state of an emptied storage. The track reads -1 and not 0 when none is set.
constexpr const char* nothing =
    "0 currencies, coins 0, key 0, 0 cohorts, 0 items, 0 goods, queue -, 0 incurred, no counters, 0 messages, "
    "0 events, track -1";

TEST_F(LocalStorageTest, EveryCallerGetsTheOneDeviceStorage)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EXPECT_EQ(&storage, &LocalStorageFactory::GetInstance());
    // The cast gives the base class address, which is the one the factory returns and so the one
    // to compare.
    EXPECT_EQ(&storage, static_cast<LocalStorage*>(&DefaultLocalStorage::GetInstance()));
}

TEST_F(LocalStorageTest, AStoredGameConfigCountsWhileItsSignatureHolds)
{
    const JsonMap raw = newJsonMap({{"event_send_interval", int64_t(42000)}, {"retry_handle_iap", "true"}});
    // The signature is the checksum of the receipt text made from the raw config, so it holds only
    // for these very values.
    const std::string signature = Parser::CheckSum(Parser::GameConfigReceipt(raw));
    ASSERT_TRUE(storage.SetGameConfig(EconomyGameConfigData(raw, signature)));
    // The config is read back with no Startup() in between, so it does not depend on a player.
    restart();
    EXPECT_EQ(JsonText::Write(storage.GetGameConfig().RawData()), JsonText::Write(raw));
    EXPECT_EQ(storage.GetGameConfig().GameConfigSignature(), signature);
    EXPECT_EQ(warnings(), "");

    // A wrong signature, or none stored at all, gives way to the packaged config.
    const EconomyGameConfigData packaged =
        Parser::ParseGameConfig(FileUtil::GetInstance().ReadResource("QorvexEconomyGameConfigData"));
    // If the packaged config were empty, the comparisons below would prove little.
    ASSERT_FALSE(packaged.RawData()->empty());
    // The first signature has the right length but is shifted by one character; the second is
    // absent. The absent one has to come last, because the check after the loop expects the store
    // to hold the config without a signature.
    for (const Text& wrong : {Text(signature.substr(1) + "0"), Text()}) {
        storage.SetGameConfig(EconomyGameConfigData(raw, wrong));
        restart();
        const EconomyGameConfigData config = storage.GetGameConfig();
        EXPECT_EQ(JsonText::Write(config.RawData()), JsonText::Write(packaged.RawData()));
        // 60000 is the packaged interval; the rejected config asked for 42000.
        EXPECT_EQ(config.EventSerderInterval(), 60000);
        EXPECT_NE(warnings().find("Could not parse game config.  Incorrect Signature"), std::string::npos);
    }
    // The packaged one is not written over the stored one.
    EXPECT_EQ(JsonText::Write(FileUtil::GetInstance().ReadOne(FileUtil::DatabaseType::GameConfigData)),
        JsonText::Write(EconomyGameConfigData(raw, std::nullopt).ToDictionary()));
}

TEST_F(LocalStorageTest, TheBuildVersionComesWithTheGame)
{
    // Neither launch() nor Startup() has run here, so the version has to be available from a
    // storage that is not started.
    EXPECT_EQ(LocalStorageFactory::GetInstance().GetEconomySDKVersion(), Text("1.0.0"));
}

TEST_F(LocalStorageTest, ANewInstallStartsEmptyAndTheSamePlayerKeepsEverythingAcrossARestart)
{
    launch("player-1");
    EXPECT_THAT(warnings(), testing::IsEmpty());
    // A first start logs no warning about missing stores and reports that it has no data.
    EXPECT_FALSE(storage.HasData());
    fill();
    EXPECT_EQ(held(), everything);
    EXPECT_TRUE(storage.HasData());
    EXPECT_EQ(storage.GetLoginIdentification(), "player-1");

    launch("player-1");
    // These values have been through the store: launch() saved the transactions, disposed of the
    // storage and started it again.
    EXPECT_EQ(held(), everything);
    EXPECT_EQ(storage.GetCatalogTimestamp(), DateTime(2026, 2, 1));
    EXPECT_EQ(storage.GetGoodsTimestamp(), DateTime(2026, 2, 2));
    EXPECT_EQ(storage.GetTrackingId("request-1"), "track-1");
    // The list of used ids is stored as well, so T1 still counts as used after the restart.
    EXPECT_FALSE(storage.IsTransactionIdDistinct("T1"));
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(LocalStorageTest, AnotherLanguageKeepsTheDataAndFetchesCatalogAndGoodsAgain)
{
    launch("player-1", "en");
    fill();
    // Only the language differs from the last start. The data stays, but the dates of the catalog
    // and the goods are cleared.
    launch("player-1", "de");
    EXPECT_EQ(held(), everything);
    // No date is kept as none and reads back as none, so the next sync asks for both again.
    EXPECT_EQ(storage.GetCatalogTimestamp(), DateTime());
    EXPECT_EQ(storage.GetGoodsTimestamp(), DateTime());
    // A further start in the same language must not bring the old dates back, so the cleared ones
    // have to have been stored.
    launch("player-1", "de");
    EXPECT_EQ(storage.GetCatalogTimestamp(), DateTime());
    EXPECT_EQ(storage.GetGoodsTimestamp(), DateTime());
    EXPECT_EQ(held(), everything);
}

TEST_F(LocalStorageTest, AnotherPlayerEmptiesEveryStoreButTheUsedIdsAndTheGameConfig)
{
    launch("player-1");
    fill();
    const JsonMap raw = newJsonMap({{"event_send_interval", int64_t(30000)}});
    // The config is signed, since it would be replaced by the packaged one after the restart
    // otherwise.
    storage.SetGameConfig(EconomyGameConfigData(raw, Parser::CheckSum(Parser::GameConfigReceipt(raw))));
    launch("player-2");
    EXPECT_EQ(held(), nothing);
    EXPECT_EQ(storage.GetLoginIdentification(), "player-2");
    // Used transaction ids are kept for the whole device, so an id spent by the first player stays
    // spent for the second.
    EXPECT_FALSE(storage.IsTransactionIdDistinct("T1"));
    EXPECT_EQ(storage.GetGameConfig().EventSerderInterval(), 30000);
    // Starting once more shows that the stores were emptied too, and not just the copy in memory.
    launch("player-2");
    EXPECT_EQ(held(), nothing);

    // A provisional identification on either side empties nothing.
    fill();
    // The data goes from player-2 by way of the provisional name to player-3 and is kept at both
    // steps, although a direct change from player-2 to player-3 would empty it.
    launch("UNKNOWN-device");
    EXPECT_EQ(held(), everything);
    launch("player-3");
    EXPECT_EQ(held(), everything);
}

TEST_F(LocalStorageTest, ASecondStartupChangesNothingUntilTheStorageIsDisposed)
{
    launch("player-1");
    storage.SetBalances({{"coins", 5}});
    // The call reports success but changes neither the player nor the balances, since the storage
    // is already started.
    EXPECT_TRUE(storage.Startup("player-2"));
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 5);
    EXPECT_EQ(storage.GetLoginIdentification(), "player-1");
    // Unlike launch(), this path does not call SaveTransactionsToDisk(), and the 5 coins set above
    // read as 0 after the new start.
    storage.Initialize();
    restart();
    EXPECT_TRUE(storage.Startup("player-1"));
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 0);
}

TEST_F(LocalStorageTest, ATransactionTheServiceHasNotConfirmedStillCountsInTheBalancesAfterARestart)
{
    launch("player-1");
    fill();
    auto record = std::make_shared<TransactionRecord>(
        std::string("T2"), DateTime(2026, 2, 4), TransactionStatus::Pending, nullptr, std::string("bonus"));
    // The transaction is pending and moves the account at once: gems go from 5 to 12 and keys from
    // 2 to 1.
    record->AdjustmentRecords = {std::make_shared<AccountAdjustmentRecord>(GrantCurrency, "gems", 7),
        std::make_shared<AccountAdjustmentRecord>(RemoveGood, "key", 1)};
    storage.AddVirtualTransactionRecord(record, false);
    EXPECT_EQ(storage.GetBalanceAmount("gems"), 12);

    launch("player-1");
    EXPECT_EQ(storage.GetPendingVirtualTransactions().size(), 1u);
    // Pending amounts count once after loading: 12 gems and not 19. The coins stay at 1000 and not
    // 800, since the incurred T1 is not applied again.
    EXPECT_EQ(storage.GetBalanceAmount("gems"), 12);
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 1000);
    EXPECT_EQ(storage.GetInventoryQuantity("key"), 1);
}

TEST_F(LocalStorageTest, AStoredRecordThatNamesNoKnownValueIsLeftOutAndTheRestStillLoad)
{
    // Without checksums an edited entry is read as it stands.
    skipChecksums(true);
    launch("player-1");
    fill();
    auto record = std::make_shared<TransactionRecord>(
        std::string("T2"), DateTime(2026, 2, 4), TransactionStatus::Pending, nullptr, std::string("bonus"));
    storage.AddVirtualTransactionRecord(record, false);
    // Everything is written out before the stored text is edited by hand below.
    storage.SaveTransactionsToDisk();
    storage.OnDispose();
    // Keeps the next launch() from saving the intact transactions in memory over the edited ones.
    running = false;
    // Replaces the first match in one stored text. The assertion makes sure the text is there to
    // replace, so a changed storage format fails here and does not leave the entry undamaged
    // unnoticed.
    const auto damage = [](FileUtil::DatabaseType type, const std::string& from, const std::string& to) {
        const std::string key = FileUtil::GetInstance().GetDatabaseFile(type);
        std::string stored = platform::Settings::getString(key);
        ASSERT_NE(stored.find(from), std::string::npos) << stored;
        stored.replace(stored.find(from), from.size(), to);
        platform::Settings::setString(key, stored);
        platform::Settings::save();
    };
    damage(FileUtil::DatabaseType::TransactionHistory, R"("status":"Pending")", R"("status":"Lost")");
    damage(FileUtil::DatabaseType::EventTrackingEvent, R"("event_id")", R"("lost_id")");
    damage(FileUtil::DatabaseType::Catalog, R"("stereotype":"Purchasable")", R"("stereotype":"Lost")");
    // Reads off what has been logged so far, so that the check after the launch looks at the
    // warnings of that load.
    warnings();

    launch("player-1");
    EXPECT_THAT(warnings(), HasSubstr("Could not read a stored record: Unknown value of status: Lost"));
    EXPECT_TRUE(storage.GetPendingVirtualTransactions().empty());
    EXPECT_EQ(storage.GetIncurredVirtualTransactions().size(), 1u) << "The other transaction is kept.";
    // The event has lost its id key and is dropped in the same way as the transaction with an
    // unknown status.
    EXPECT_TRUE(storage.GetAllEvents().empty());
    EXPECT_TRUE(storage.GetCatalog()->Items().empty()) << "The catalog is fetched again.";
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 1000);
}

TEST_F(LocalStorageTest, OnePurchasesRepeatedPhaseStaysOneQueuedEvent)
{
    launch("player-1");
    // Three reports of one phase, with restarts between them, end as one event: the count is 3,
    // the first time is 10:00 and the last 10:09, and the id is that of the first report.
    purchaseEvent("id-1", "2026-02-03T10:00:00Z")->AddEventToQueue();
    purchaseEvent("id-2", "2026-02-03T10:05:00Z")->AddEventToQueue();
    launch("player-1");
    purchaseEvent("id-3", "2026-02-03T10:09:00Z")->AddEventToQueue();
    launch("player-1");
    const TrackingEventList events = storage.GetAllEvents();
    ASSERT_EQ(events.size(), 1u);
    // The cast to a reference throws if the queue gave back an event of another type, which ends
    // the test there.
    const auto& event = dynamic_cast<const PurchaseTrackingEvent&>(*events[0]);
    EXPECT_EQ(event.Count, 3);
    EXPECT_EQ(event.OccurredFirst, "2026-02-03T10:00:00Z");
    EXPECT_EQ(event.OccurredLast, "2026-02-03T10:09:00Z");
    EXPECT_EQ(event.EventIdentifier, "id-1");

    // With events switched off they are not kept at all, and deleting still works.
    EconomyConfiguration::GetInstance().SetGameConfig(
        EconomyGameConfigData(newJsonMap({{"event_send_interval", int64_t(0)}}), std::nullopt));
    purchaseEvent("other", "2026-02-03T11:00:00Z")->AddEventToQueue();
    EXPECT_EQ(storage.GetAllEvents().size(), 1u);
    // Deleting works from the list read earlier, and the relaunch shows that the event has left
    // the store as well.
    storage.DeleteEventsFromQueue(events);
    launch("player-1");
    EXPECT_TRUE(storage.GetAllEvents().empty());
}

TEST_F(LocalStorageTest, TransactionsMoveTheAccountAndRealPurchasesAreFlushedAtOnce)
{
    launch("player-1");
    fill();
    // This is the record the storage itself holds, so the adjustments added below can be seen
    // through it.
    const auto record = storage.GetTransactionRecord("T1");
    ASSERT_TRUE(record);
    EXPECT_TRUE(
        storage.AddAdjustmentToTransaction("T1", std::make_shared<AccountAdjustmentRecord>(GrantGood, "key", 1)));
    EXPECT_TRUE(
        storage.AddAdjustmentToTransaction("T1", std::make_shared<AccountAdjustmentRecord>(GrantGood, "key", 1)));
    // The one record that both stores hold takes each adjustment once: -200 coins and 2 keys.
    ASSERT_EQ(record->AdjustmentRecords.size(), 2u);
    // The two grants of one key merge into one record of 2, next to the -200 coins that were there
    // before. The inventory goes from 2 to 4.
    EXPECT_EQ(record->AdjustmentRecords[1]->Amount(), 2);
    EXPECT_EQ(storage.GetInventoryQuantity("key"), 4);
    // An unknown transaction id is refused, and the account must not move for it.
    EXPECT_FALSE(
        storage.AddAdjustmentToTransaction("nobody", std::make_shared<AccountAdjustmentRecord>(GrantGood, "key", 1)));
    EXPECT_EQ(storage.GetInventoryQuantity("key"), 4);

    // Moves T1 on from incurred to pending. Finishing it then takes it out of both lists.
    storage.UpdateIncurredTransactionsStatus({"T1"});
    EXPECT_EQ(storage.GetPendingVirtualTransactions().size(), 1u);
    EXPECT_TRUE(storage.UpdateVirtualTransactionDigestAndStatus("T1", "digest", TransactionStatus::Finished));
    EXPECT_TRUE(storage.GetPendingOrIncurredVirtualTransactions().empty());

    auto purchase = std::make_shared<RealMoneyPurchase>(
        std::string("sku.coins_1"), std::string("v"), std::nullopt, std::nullopt, std::string("request-1"), nullptr);
    auto real = std::make_shared<TransactionRecord>(
        std::string("R1"), DateTime(2026, 2, 4), TransactionStatus::Pending, purchase, std::string("purchase"));
    EXPECT_TRUE(storage.AddRealTransactionRecord(real, false));
    EXPECT_EQ(storage.GetPendingRealTransactions().size(), 1u);
    // Real-money and virtual transactions are listed apart, so the pending R1 does not show up
    // here.
    EXPECT_TRUE(storage.GetPendingVirtualTransactions().empty());
    // A purchase that is still pending cannot be deleted.
    EXPECT_FALSE(storage.DeleteRealTransactionRecord("R1"));
    EXPECT_TRUE(storage.UpdateRealTransactionStatus("R1", TransactionStatus::Processed));
    // A restart without any other flush keeps the account and the real-money record, but not the finished one.
    storage.OnDispose();
    restart();
    ASSERT_TRUE(storage.Startup("player-1"));
    EXPECT_EQ(storage.GetProcessedRealTransactions().size(), 1u);
    // T1 was finished before the restart and is not loaded again, while the 4 keys it led to
    // remain.
    EXPECT_EQ(storage.GetTransactionRecord("T1"), nullptr);
    EXPECT_EQ(storage.GetInventoryQuantity("key"), 4);
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 1000);
}

TEST_F(LocalStorageTest, AQueuedPurchaseIsLoggedWithoutItsReceiptOrToken)
{
    launch("player-1");
    // Made before the call so that it catches the line the call logs.
    AllLines lines;
    // The three keys are spelled in three styles, in camel case, with an underscore and with a
    // capital, and none of their values may reach the log.
    storage.AddItemPurchaseToQueue("request-9",
        R"({"variantCode":"v","purchaseToken":"tok-123","receipt_data":"rcpt-456","Signature":"sig-789"})");
    EXPECT_THAT(lines.text, HasSubstr("AddItemPurchaseToQueue with id=request-9"));
    for (const char* secret : {"tok-123", "rcpt-456", "sig-789"})
        EXPECT_EQ(lines.text.find(secret), std::string::npos) << secret;
    // The queue itself keeps the whole event.
    EXPECT_EQ(storage.GetPurchaseVariantCode("request-9"), "v");
    EXPECT_THAT(
        FileUtil::GetInstance().ReadOne(FileUtil::DatabaseType::PurchaseQueue)->at("request-9").as<std::string>(),
        HasSubstr("tok-123"));
}

TEST_F(LocalStorageTest, LookupsOfWhatIsNotThereGiveTheirDefaults)
{
    launch("player-1");
    fill();
    // There are two currencies, with ordinals 0 and 1, so -1 and 2 lie just outside on either
    // side.
    EXPECT_EQ(storage.GetCurrency(-1), nullptr);
    EXPECT_EQ(storage.GetCurrency(2), nullptr);
    EXPECT_EQ(storage.GetCurrencyCode(1), "gems");
    EXPECT_EQ(storage.GetCurrencyOrdinal("gems"), 1);
    EXPECT_EQ(storage.GetCurrencyOrdinal("stars"), -1);
    EXPECT_EQ(storage.GetCurrencyCodes(), (platform::List<std::string>{"coins", "gems"}));
    EXPECT_EQ(storage.GetBalanceAmount("stars"), 0);
    EXPECT_EQ(storage.GetInventoryQuantity("lamp"), 0);
    EXPECT_EQ(storage.GetInventoryExpiry("lamp"), DateTime());
    EXPECT_EQ(storage.GetPurchaseAdditionalProperties("request-1"), nullptr);
    // The properties are JSON text inside a JSON string and are parsed a second time on reading.
    storage.AddItemPurchaseToQueue("request-2", R"({"additionalProperties":"{\"a\":1}"})");
    EXPECT_EQ(JsonText::Write(storage.GetPurchaseAdditionalProperties("request-2")), R"({"a":1})");
    storage.AddItemPurchaseToQueue("request-3", R"({"additionalProperties":"[1]"})");
    // "[1]" parses, but it is not an object, so the result is null as it is when there are no
    // properties.
    EXPECT_EQ(storage.GetPurchaseAdditionalProperties("request-3"), nullptr);
    EXPECT_TRUE(storage.AcknowledgePlayerMessage("m1"));
    EXPECT_FALSE(storage.HasUnacknowledgedPlayerMessages());
    // An acknowledged message no longer counts as unacknowledged, but it is not deleted and can
    // still be listed.
    EXPECT_EQ(storage.GetPlayerMessages(true).size(), 1u);
}

TEST_F(LocalStorageTest, CatalogAndGoodsChangeOnlyWithATimestamp)
{
    launch("player-1");
    // Without a date the update reports success and stores nothing.
    EXPECT_TRUE(storage.UpdateCatalog(catalogWith("a"), false, DateTime()));
    EXPECT_EQ(storage.GetCatalog()->Items().size(), 0u);
    storage.UpdateCatalog(catalogWith("a"), false, DateTime(2026, 1, 1));
    // With false the new items join those already there, so a and b make 2. With true, below, the
    // catalog is replaced and just c is left.
    storage.UpdateCatalog(catalogWith("b"), false, DateTime(2026, 1, 2));
    EXPECT_EQ(storage.GetCatalog()->Items().size(), 2u);
    storage.UpdateCatalog(catalogWith("c"), true, DateTime(2026, 1, 3));
    EXPECT_EQ(storage.GetCatalog()->Items().size(), 1u);
    EXPECT_EQ(storage.GetCatalogTimestamp(), DateTime(2026, 1, 3));

    // The name is given by sku, "sku.c", and reaches the item with code "c". It is stored too,
    // since it is read after a restart.
    storage.UpdateItemsFromPaymentProvider({{"sku.c", "Coins C"}}, {}, TextsBySku{});
    launch("player-1");
    EXPECT_EQ(storage.GetCatalog()->ItemByCode("c")->Name, "Coins C");

    EconomyConfiguration::GetInstance().SetDisableGoods(true);
    launch("player-1");
    auto good = std::make_shared<Good>(std::string("g"), std::string("G"), nullptr, false, std::string("x"), false);
    // With goods switched off the update still reports success, but neither the goods nor their
    // date are kept.
    EXPECT_TRUE(storage.UpdateGoods({good}, true, DateTime(2026, 1, 4)));
    EXPECT_TRUE(storage.GetGoods().empty());
    EXPECT_EQ(storage.GetGoodsTimestamp(), DateTime());
}

TEST_F(LocalStorageTest, TheOfflineCatalogFillsTheCatalogOfTheStandInsPackages)
{
    launch("player-1");
    storage.SetCurrencies(
        {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins"))});
    storage.LoadOfflineCatalog();
    const auto catalog = storage.GetCatalog();
    ASSERT_TRUE(catalog);
    // These figures, and the date below, are those of the packaged catalog and have to change
    // along with it.
    EXPECT_EQ(catalog->Items().size(), 7u);
    EXPECT_EQ(catalog->Items()[0]->LocalizedPrice->CurrencyCode, "USD");
    EXPECT_EQ(catalog->Items()[0]->GetAdjustmentAmount("coins"), 40000);
    EXPECT_EQ(storage.GetCatalogTimestamp(), DateTime(2026, 1, 1));
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(LocalStorageTest, ServerTimeIsTakenOnTheUtcClock)
{
    launch("player-1");
    // The server is put two hours behind the device. The offset is device time minus server time,
    // so it comes out as +2, and the tolerance of 0.01 hours allows 36 seconds for the test to
    // run.
    storage.SyncServerTime(platform::Time::utcNow() - TimeSpan::fromHours(2));
    const TimeSpan offset = storage.GetServerTimeOffset();
    EXPECT_NEAR(offset.totalHours(), 2.0, 0.01);
    // A default date is refused with a warning, and the offset measured before stays in force,
    // also after the restart below.
    storage.SyncServerTime(DateTime());
    EXPECT_THAT(warnings(), HasSubstr("Cannot sync server time due to invalid value"));
    EXPECT_EQ(storage.GetServerTimeOffset(), offset);
    launch("player-1");
    EXPECT_EQ(storage.GetServerTimeOffset(), offset);
}

TEST_F(LocalStorageTest, AVirtualPurchaseIsWrittenWithItsPriceOrdinalOrAsFree)
{
    launch("player-1");
    fill();
    // Makes a pending purchase of two pieces, where a null price means that none was paid.
    auto purchaseOf = [](const char* sku, std::shared_ptr<Price> price) {
        return std::make_shared<TransactionRecord>(std::string("T9"), DateTime(2026, 1, 1), TransactionStatus::Pending,
            std::make_shared<VirtualPurchase>(std::string(sku), std::string(sku), std::nullopt, std::nullopt,
                std::nullopt, 2, DateTime(), std::string("T9"), nullptr, false, std::move(price)),
            std::string("spend"));
    };
    // Gems are the second currency that fill() sets, so the ordinal is 1. The unknown "stars"
    // gives -1 below.
    const std::string priced = JsonText::Write(
        Parser::TransactionRecordToJson(*purchaseOf("sku.x", std::make_shared<Price>(sdk::Decimal(5), "gems"))));
    EXPECT_THAT(priced, HasSubstr(R"("quantity":2,"virtual_currency_price_ordinal":1,"virtual_transaction_receipt")"));
    EXPECT_THAT(JsonText::Write(Parser::TransactionRecordToJson(
                    *purchaseOf("sku.x", std::make_shared<Price>(sdk::Decimal(5), "stars")))),
        HasSubstr(R"("virtual_currency_price_ordinal":-1)"));

    // A free item of the stored catalog is marked free in text; a reward is not.
    const auto catalog = catalogWith("coins_1");
    catalog->OriginalItems()[0]->VariantCode = std::nullopt;
    storage.UpdateCatalog(catalog, true, DateTime(2026, 2, 5));
    EXPECT_THAT(JsonText::Write(Parser::TransactionRecordToJson(*purchaseOf("sku.coins_1", nullptr))),
        HasSubstr(R"("quantity":2,"free":"true","virtual_transaction_receipt")"));
    // The storage shares this item object, so the change reaches the stored catalog without
    // another UpdateCatalog().
    catalog->OriginalItems()[0]->Stereotype = Stereotype::Reward;
    const std::string reward = JsonText::Write(Parser::TransactionRecordToJson(*purchaseOf("sku.coins_1", nullptr)));
    // A reward has no price either, but it gets neither the free mark nor an ordinal.
    EXPECT_EQ(reward.find("free"), std::string::npos);
    EXPECT_EQ(reward.find("ordinal"), std::string::npos);
}

TEST_F(LocalStorageTest, StoringPlayerDataMayLeaveTheCohorts)
{
    launch("player-1");
    fill();
    // The new data holds no cohorts, which makes it visible whether the call replaces them or
    // leaves the one from fill().
    auto data = std::make_shared<EconomyPlayerData>(AmountsByCode{{"coins", 7}}, AmountsByCode{{"key", 9}},
        CohortList{}, ExpiriesByCode{}, storage.GetCurrencies(), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(storage.StorePlayerData(data, true));
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 7);
    EXPECT_EQ(storage.GetInventoryQuantity("key"), 9);
    EXPECT_EQ(storage.GetCohorts().size(), 1u);
    // The same data with false replaces the cohorts too, here with none.
    EXPECT_TRUE(storage.StorePlayerData(data, false));
    EXPECT_TRUE(storage.GetCohorts().empty());
}

TEST_F(LocalStorageTest, TheWebStorageKeepsOnlyTheTransactionHistory)
{
    WebLocalStorage& web = WebLocalStorage::GetInstance();
    ASSERT_TRUE(web.Startup("player-1"));
    EXPECT_THAT(web.GetLoginIdentification(), "");
    // The balance and the track are set to show that they do not survive the restart below.
    web.SetBalances({{"coins", 50}});
    web.SetTrack(3);
    web.AddItemPurchaseToQueue("request-1", R"({"variantCode":"v"})");
    auto purchase = std::make_shared<RealMoneyPurchase>(
        std::string("sku"), std::string("v"), std::nullopt, std::nullopt, std::string("request-1"), nullptr);
    auto real = std::make_shared<TransactionRecord>(
        std::string("R1"), DateTime(2026, 2, 4), TransactionStatus::Pending, purchase, std::string("purchase"));
    web.AddRealTransactionRecord(real, false);
    web.AddRealTransactionRecord(std::make_shared<TransactionRecord>(std::string("R2"), DateTime(2026, 2, 4),
                                     TransactionStatus::Pending, purchase, std::string("purchase")),
        false);
    // A finished purchase leaves the stored history while the one in memory keeps its status.
    EXPECT_TRUE(web.UpdateRealTransactionStatus("R1", TransactionStatus::Finished));
    // The finished status shows in the store alone: R1 is gone after the restart, while this copy
    // still reads as pending.
    EXPECT_EQ(web.GetTransactionRecord("R1")->Status, TransactionStatus::Pending);

    web.OnDispose();
    restart();
    ASSERT_TRUE(web.Startup("player-1"));
    EXPECT_EQ(web.GetBalanceAmount("coins"), 0);
    // An unset track reads 0 here, where the device storage gives -1.
    EXPECT_EQ(web.GetTrack(), 0);
    // R2 is in the stored history, and its purchase carries both "request-1" and "v", so this
    // answer does not need a stored queue.
    EXPECT_EQ(web.GetPurchaseVariantCode("request-1"), "v");
    EXPECT_EQ(web.GetTransactionRecord("R1"), nullptr);
    ASSERT_TRUE(web.GetTransactionRecord("R2"));
    EXPECT_THAT(warnings(), testing::IsEmpty());
    // Nothing but the history reached the stored settings.
    EXPECT_FALSE(platform::Settings::has("Balance.economy.db.txt"));
}

} // namespace
} // namespace economy
