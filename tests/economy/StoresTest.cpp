/*
 * Checks the stores that keep the library's data: account, transaction history, goods, currencies,
 * catalog, counters, player messages and tracking events. Where a store has both a file and an
 * in-memory class, tests often run the same calls on the two, to show that they agree or to pin
 * down where they differ. Persistence is tested by writing, calling restart() and reading through
 * a new store object. Account amounts and virtual transactions need their flush call before that
 * restart. The helper functions use fixed dates so that expected values can be written out.
 */
#include "economy/core/EconomyExceptions.h"
#include "economy/core/JsonText.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Catalog.h"
#include "economy/model/Cohort.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/CatalogDao.h"
#include "economy/storage/PlayerMessageDao.h"
#include "economy/storage/TransactionHistoryDao.h"
#include "economy/storage/UserAccountDao.h"
#include "platform/storage/Settings.h"
#include "tests/economy/StorageTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using platform::TimeSpan;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = FileUtil::DatabaseType;

class StoresTest : public StorageTest {};

// The duration is in seconds: 3600 on a record made at 12:00 gives an expiry at 13:00.
std::shared_ptr<AccountAdjustmentRecord> adjustment(
    AccountAdjustmentRecordType type, const std::string& code, int64_t amount, int64_t duration = 0)
{
    return std::make_shared<AccountAdjustmentRecord>(type, code, amount, duration);
}

// Having no purchase is what makes a record virtual; the real-money history turns such a record
// away. Expiries are counted from its fixed noon date.
std::shared_ptr<TransactionRecord> virtualRecord(const std::string& id,
    TransactionStatus status = TransactionStatus::Pending, int32_t checkpoint = -1,
    TransactionRecord::Adjustments adjustments = {})
{
    auto record =
        std::make_shared<TransactionRecord>(id, DateTime(2026, 3, 1, 12, 0, 0), status, nullptr, std::string("test"));
    record->Checkpoint = checkpoint;
    record->AdjustmentRecords = std::move(adjustments);
    return record;
}

std::shared_ptr<TransactionRecord> realRecord(const std::string& id)
{
    auto purchase = std::make_shared<RealMoneyPurchase>(
        std::string("sku.coins"), std::string("v"), std::nullopt, std::nullopt, std::string("request"), nullptr);
    // The id stands in the purchase as well as in the record, so the two have to be set alike.
    purchase->TransactionIdentifier = id;
    return std::make_shared<TransactionRecord>(
        id, DateTime(2026, 3, 1), TransactionStatus::Pending, purchase, std::string("purchase"));
}

// Puts records into one comparable text, such as "V1:Pending R1:Finished ", with a space after the
// last one too. A record without an id shows as ?.
std::string ids(const platform::List<std::shared_ptr<TransactionRecord>>& records)
{
    std::string text;
    for (const auto& record : records)
        text += record->TransactionIdentifier.value_or("?") + ":" + platform::enumName(record->Status) + " ";
    return text;
}

// ---- The user account ----

TEST_F(StoresTest, AdjustmentsAddAndSetTransactionsSetInBothAccountStores)
{
    UserAccountFileDao file;
    UserAccountInMemoryDao memory;
    // The list type is written out because braces around pointers to two different classes have no
    // common type to deduce.
    for (UserAccountDataAccessObject* store : std::initializer_list<UserAccountDataAccessObject*>{&file, &memory}) {
        store->ApplyAccountAdjustment(*adjustment(GrantCurrency, "coins", 100));
        EXPECT_EQ(store->GetBalances().valueOr("coins"), 100);
        store->ApplyAccountAdjustment(*adjustment(ReduceCurrency, "coins", 150));
        // Balances may go below zero: 100 less 150 is kept as -50 and not refused.
        EXPECT_EQ(store->GetBalances().valueOr("coins"), -50);

        // Without setting, durations do nothing; with it, balances and quantities take the amount.
        store->ApplyTransaction(*virtualRecord("add", TransactionStatus::Pending, -1,
                                    {adjustment(GrantGood, "boost", 1, 3600), adjustment(RemoveGood, "gem", 2)}),
            false);
        EXPECT_EQ(store->GetInventory().valueOr("boost"), 1);
        // No gem was held before, so removing 2 leaves -2. The boost's duration is ignored here
        // because the last argument is false.
        EXPECT_EQ(store->GetInventory().valueOr("gem"), -2);
        EXPECT_TRUE(store->GetInventoryExpiries().empty());

        store->ApplyTransaction(*virtualRecord("set", TransactionStatus::Pending, -1,
                                    {adjustment(GrantCurrency, "coins", 500), adjustment(ReduceCurrency, "gems", 20),
                                        adjustment(GrantGood, "key", 3), adjustment(GrantGood, "boost", 1, 3600)}),
            true);
        // Setting replaces the old -50, where adding would have given 450. A reduction is set as a
        // negative amount, so 20 gems off becomes -20.
        EXPECT_EQ(store->GetBalances().valueOr("coins"), 500);
        EXPECT_EQ(store->GetBalances().valueOr("gems"), -20);
        EXPECT_EQ(store->GetInventory().valueOr("key"), 3);
        // A good granted for an hour on a set expires an hour after the transaction, its quantity untouched.
        EXPECT_EQ(store->GetInventory().valueOr("boost"), 1);
        EXPECT_EQ(store->GetInventoryExpiries().valueOr("boost"), DateTime(2026, 3, 1, 13, 0, 0));
    }
}

TEST_F(StoresTest, TheStoredAccountIsWrittenByItsFlushAndReadBackAfterARestart)
{
    {
        // The block ends this store before the restart, so what is read afterwards can only come
        // from the settings file.
        UserAccountFileDao file;
        // A stored account that was never written has track -1, while the one in memory starts at
        // 0.
        EXPECT_EQ(file.GetTrack(), -1);
        file.SetBalances({{"coins", 10}, {"gems", -3}});
        file.SetInventory({{"key", 2}});
        // A default DateTime stands for no date, and it has to survive writing and reading as
        // such.
        file.SetInventoryExpiries({{"boost", DateTime(2026, 5, 1, 10, 0, 0)}, {"none", DateTime()}});
        // The stored account keeps both cohorts although their codes are equal. The one in memory
        // keeps only the last of a code.
        file.SetCohorts({std::make_shared<Cohort>(std::string("c1"), std::string("One")),
            std::make_shared<Cohort>(std::string("c1"), std::string("Again"))});
        file.SetTrack(7);
        file.SetServerTimeOffset(TimeSpan::fromMinutes(-90));
        file.SetCatalogTimestamp(DateTime());
        file.SetGoodsTimestamp(DateTime(2026, 1, 1));
        file.SetLoginIdentification(std::string("player-1"));
        file.SetLanguageInfo(std::string("de"));
        // Nothing of balances, goods or expiries is written before the flush.
        EXPECT_FALSE(JsonText::ReadMap(platform::Settings::getString("Balance.economy.db.txt")));
        // Without this flush the balances, goods and expiries set above would be missing after the
        // restart.
        file.FlushUserAccount();
    }
    restart();
    UserAccountFileDao file;
    EXPECT_EQ(file.GetBalances(), (AmountsByCode{{"coins", 10}, {"gems", -3}}));
    EXPECT_EQ(file.GetInventory(), (AmountsByCode{{"key", 2}}));
    // No date is written as none and read back as no date, not as the present moment.
    EXPECT_EQ(file.GetInventoryExpiries(), (ExpiriesByCode{{"boost", DateTime(2026, 5, 1, 10)}, {"none", DateTime()}}));
    EXPECT_EQ(file.GetCatalogTimestamp(), DateTime());
    EXPECT_EQ(file.GetGoodsTimestamp(), DateTime(2026, 1, 1));
    EXPECT_EQ(file.GetCohorts().size(), 2u);
    EXPECT_EQ(file.GetTrack(), 7);
    EXPECT_EQ(file.GetServerTimeOffset(), TimeSpan::fromMinutes(-90));
    EXPECT_EQ(file.GetLoginIdentification(), "player-1");
    EXPECT_EQ(file.GetLanguageInfo(), "de");
    // The server time offset can also be read by its property name, as span text: 90 minutes
    // behind is -01:30:00, with the sign in front of the whole.
    EXPECT_EQ(file.GetValueForProperty("serverTime"), "-01:30:00");

    // A flush with nothing changed writes nothing.
    platform::Settings::remove("Balance.economy.db.txt");
    // The entry was removed so that any write would show. A change of track does not touch the
    // balances, so the flush must not bring the entry back.
    file.SetTrack(8);
    file.FlushUserAccount();
    EXPECT_FALSE(platform::Settings::has("Balance.economy.db.txt"));

    file.WipeAll();
    EXPECT_TRUE(file.GetBalances().empty());
    EXPECT_TRUE(file.GetCohorts().empty());
    // A wipe puts the track back to its unset -1; the account in memory keeps its track instead.
    EXPECT_EQ(file.GetTrack(), -1);
    EXPECT_EQ(file.GetLoginIdentification(), std::nullopt);
}

TEST_F(StoresTest, TimeSpansKeepTheirStoredForm)
{
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The form is an optional sign, days with a dot if there are any, hours, minutes and seconds,
    // then seven fraction digits if the fraction is not zero. Minus two days, 5 seconds and
    // 1234567 ticks gives -2.00:00:05.1234567, and 250 milliseconds gives .2500000.
    for (const Case& test : {Case{TimeSpan(), "00:00:00"}, Case{TimeSpan::fromMinutes(90), "01:30:00"},
             Case{TimeSpan::fromTicks(-(2 * TimeSpan::ticksPerDay + 5 * TimeSpan::ticksPerSecond + 1234567)),
                 "-2.00:00:05.1234567"},
             Case{TimeSpan::fromMilliseconds(250), "00:00:00.2500000"}}) {
        EXPECT_EQ(UserAccountDataAccessObject::TimeSpanText(test.span), test.text);
        EXPECT_EQ(UserAccountDataAccessObject::ParseTimeSpan(test.text), test.span) << test.text;
    }
    // Refused are the empty text, a word, a missing part, hours past 23, an eighth fraction digit
    // and a day count that is no number. Each gives no value and no exception.
    for (const char* bad : {"", "soon", "1:2", "25:00:00", "00:00:00.12345678", "-x.00:00:00"})
        EXPECT_EQ(UserAccountDataAccessObject::ParseTimeSpan(bad), std::nullopt) << bad;

    UserAccountFileDao file;
    file.SetValueForProperty("serverTime", std::string("later"));
    // A stored text that cannot be read counts as no offset and leaves a warning.
    EXPECT_EQ(file.GetServerTimeOffset(), TimeSpan());
    EXPECT_THAT(warnings(), HasSubstr("Cannot parse timespan from string"));
}

TEST_F(StoresTest, TheAccountInMemoryForgetsWhoseItIsButKeepsTrackAndOffset)
{
    UserAccountInMemoryDao memory;
    EXPECT_EQ(memory.GetTrack(), 0);
    memory.SetTrack(7);
    memory.SetServerTimeOffset(TimeSpan::fromHours(1));
    memory.SetCatalogTimestamp(DateTime(2026, 1, 1));
    memory.SetLoginIdentification(std::string("p"));
    memory.SetBalances({{"coins", 1}});
    memory.SetCohorts({std::make_shared<Cohort>(std::string("c"), std::string("1")),
        std::make_shared<Cohort>(std::string("c"), std::string("2"))});
    // Cohorts are kept by code here, so the second c replaces the first.
    ASSERT_EQ(memory.GetCohorts().size(), 1u);
    EXPECT_EQ(memory.GetCohorts()[0]->Name(), "2");
    memory.WipeAll();
    EXPECT_EQ(memory.GetTrack(), 7);
    EXPECT_EQ(memory.GetServerTimeOffset(), TimeSpan::fromHours(1));
    EXPECT_EQ(memory.GetCatalogTimestamp(), DateTime());
    EXPECT_EQ(memory.GetLoginIdentification(), std::nullopt);
    EXPECT_TRUE(memory.GetBalances().empty());
    EXPECT_TRUE(memory.GetCohorts().empty());
}

TEST_F(StoresTest, AdjustmentsAndCountsFromSeveralThreadsAreNeitherLostNorDoubled)
{
    UserAccountInMemoryDao account;
    CountersInMemoryDao counters;
    const DateTime day(2026, 4, 5, 10, 0, 0);
    const auto coin = adjustment(GrantCurrency, "coins", 1);
    const auto gem = adjustment(GrantGood, "gem", 2);
    std::vector<std::thread> threads;
    // Four threads of 500 rounds add 1 coin, 2 gems and 1 spin each round, which makes 2000 coins,
    // 4000 gems and 2000 spins.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                account.ApplyAccountAdjustment(*coin);
                account.ApplyAccountAdjustment(*gem);
                counters.AddCounter(Counter("spins", 1, day));
                // Each thread prepares the counters ten times while the others go on adding. A
                // count dropped or moved twice during that step would change the total of 2000.
                if (i % 50 == 0)
                    counters.PrepareCountersForSync();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Has to come after the joins: it collects the counts added since the last preparation inside
    // the threads, which the collection would otherwise lack.
    counters.PrepareCountersForSync();
    EXPECT_EQ(account.GetBalances().valueOr("coins", 0), 2000);
    EXPECT_EQ(account.GetInventory().valueOr("gem", 0), 4000);
    EXPECT_EQ(JsonText::Write(counters.GetCountersCollection()->ToDictionary()), R"({"2026-04-05":{"spins":2000}})");
}

// ---- The transaction history ----

TEST_F(StoresTest, RealAndVirtualRecordsLandInTheirOwnEntries)
{
    TransactionHistoryFileDao file;
    // A record offered to the wrong history is not lost. It leaves a warning and goes to the
    // history of its own kind, here R1 to the real one and V1 to the virtual one.
    file.AddVirtualTransactionRecord(realRecord("R1"));
    EXPECT_THAT(warnings(), HasSubstr("Trying to add a real purcahse into virtual records"));
    file.AddRealTransactionRecord(virtualRecord("V1"));
    EXPECT_THAT(warnings(), HasSubstr("Cannot add virtual transaction to Real Transaction File"));
    file.FlushVirtualTransactions();
    restart();

    TransactionHistoryFileDao reopened;
    // Virtual records are listed before real ones, although R1 was added first.
    EXPECT_EQ(ids(reopened.GetTransactionRecords()), "V1:Pending R1:Pending ");
    ASSERT_EQ(FileUtil::GetInstance().Read(Type::TransactionHistory).size(), 1u);
    ASSERT_EQ(FileUtil::GetInstance().Read(Type::RealTransactionHistory).size(), 1u);
    // Real-money records keep their final status and stay until deleted.
    EXPECT_TRUE(reopened.UpdateRealTransactionDigestAndStatus("R1", std::string("d"), TransactionStatus::Finished));
    EXPECT_EQ(ids(reopened.GetTransactionRecords()), "V1:Pending R1:Finished ");
    EXPECT_EQ(reopened.GetTransactionRecords()[1]->EconomyDigest, "d");
    EXPECT_TRUE(reopened.DeleteRealTransactionRecord("R1"));
    EXPECT_EQ(ids(reopened.GetTransactionRecords()), "V1:Pending ");
    // Two warnings were raised earlier, but warnings() gives only what has come since it was last
    // called. Handling R1 in its own history must add none.
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(StoresTest, BothStoresShareOneRecordAndAFinishedOneLeavesOnlyTheStoredHistory)
{
    TransactionHistoryFileDao file;
    TransactionHistoryInMemoryDao memory;
    // Both stores hold a pointer to this one object, so an adjustment added through the file store
    // is seen through the other at once.
    const auto record = virtualRecord("V1");
    file.AddVirtualTransactionRecord(record);
    memory.AddVirtualTransactionRecord(record);
    EXPECT_TRUE(file.AddAdjustmentToVirtualTransaction("V1", adjustment(GrantCurrency, "coins", 5)));
    EXPECT_EQ(memory.GetTransactionRecord("V1")->AdjustmentRecords.size(), 1u);

    EXPECT_TRUE(file.UpdateVirtualTransactionDigestAndStatus("V1", std::string("digest"), TransactionStatus::Finished));
    EXPECT_TRUE(
        memory.UpdateVirtualTransactionDigestAndStatus("V1", std::string("digest"), TransactionStatus::Finished));
    file.FlushVirtualTransactions();
    // Finished virtual records are left out when the history is written, so nothing is stored any
    // more, while the store in memory still lists V1.
    EXPECT_TRUE(FileUtil::GetInstance().Read(Type::TransactionHistory).empty());
    EXPECT_EQ(ids(memory.GetTransactionRecords()), "V1:Finished ");

    // What neither entry holds is refused after the warning.
    EXPECT_FALSE(file.UpdateVirtualTransactionStatus("nobody", TransactionStatus::Processed));
    EXPECT_THAT(warnings(), HasSubstr("Trying to update status of missing vTxn"));
    EXPECT_FALSE(file.AddAdjustmentToVirtualTransaction("nobody", adjustment(GrantCurrency, "coins", 5)));
    EXPECT_FALSE(file.UpdateVirtualTransactionTrack("nobody", 1));
    // The two stores differ here: for an unknown id the file store returns false, the one in
    // memory true.
    EXPECT_TRUE(memory.UpdateVirtualTransactionTrack("nobody", 1));
}

TEST_F(StoresTest, IncurredRecordsTakeTrackUpToTheCheckpointAndGoBackToPending)
{
    TransactionHistoryFileDao file;
    TransactionHistoryInMemoryDao memory;
    for (const auto& record :
        {virtualRecord("a", TransactionStatus::Incurred, 5), virtualRecord("b", TransactionStatus::Incurred, 6),
            virtualRecord("c", TransactionStatus::Pending, 1), virtualRecord("d", TransactionStatus::Incurred, -1)}) {
        file.AddVirtualTransactionRecord(record);
        memory.AddVirtualTransactionRecord(record);
    }
    // Track 9 goes to Incurred records whose checkpoint is at most 5. That takes a at 5 and d at
    // -1, passes over b at 6, and passes over c because it is Pending.
    file.UpdateIncurredVirtualTransactionsTrack(9, 5);
    memory.UpdateIncurredVirtualTransactionsTrack(9, 5);
    std::string tracks;
    for (const auto& record : memory.GetTransactionRecords())
        tracks += std::to_string(record->Track) + " ";
    EXPECT_EQ(tracks, "9 -1 -1 9 ");
    file.UpdateIncurredVirtualTransactionsStatus({"a", "b", "c"});
    // c was Pending already and stays so; d was not in the list and remains Incurred.
    EXPECT_EQ(ids(memory.GetTransactionRecords()), "a:Pending b:Pending c:Pending d:Incurred ");
    // b is Pending by now and yet its checkpoint 6 is the answer, so the store remembers the
    // highest one it has seen. A new store starts from 0.
    EXPECT_EQ(memory.GetHighestIncurredCheckpoint(), 6);
    EXPECT_EQ(TransactionHistoryInMemoryDao().GetHighestIncurredCheckpoint(), 0);
}

TEST_F(StoresTest, TheQueueMergesInMemoryAndReplacesInTheStoredEntry)
{
    TransactionHistoryFileDao file;
    TransactionHistoryInMemoryDao memory;
    for (TransactionHistoryDataAccessObject* store :
        std::initializer_list<TransactionHistoryDataAccessObject*>{&file, &memory}) {
        // Two entries under one id: the file store replaces the first, so its variantCode is lost,
        // while the store in memory merges the two and still has v1.
        store->AddItemPurchaseToQueue("r", std::string(R"({"x":1,"variantCode":"v1"})"));
        store->AddItemPurchaseToQueue(
            "r", std::string(R"({"y":2,"additionalProperties":"{\"a\":1}","tracking_id":"t"})"));
        EXPECT_FALSE(store->GetPurchasePendingApproval("r"));
        EXPECT_TRUE(store->SetItemPurchasePendingApprovalInQueue("r"));
        // The second call finds the flag already set and returns false.
        EXPECT_FALSE(store->SetItemPurchasePendingApprovalInQueue("r"));
        EXPECT_TRUE(store->GetPurchasePendingApproval("r"));
        // The properties are a JSON text inside the entry and come back as that text, not parsed.
        EXPECT_EQ(store->GetAdditionalPropertiesFromQueue("r"), R"({"a":1})");
    }
    EXPECT_EQ(file.GetItemVariantFromQueue("r"), std::nullopt);
    EXPECT_EQ(memory.GetItemVariantFromQueue("r"), "v1");
    EXPECT_EQ(file.GetTrackingIdFromQueue("r"), "t");
    EXPECT_EQ(memory.GetTrackingId("r"), "t");

    // An unqueued purchase is refused by the stored entry and started in memory.
    EXPECT_FALSE(file.SetItemPurchasePendingApprovalInQueue("new"));
    EXPECT_TRUE(memory.SetItemPurchasePendingApprovalInQueue("new"));
    // The entry made for an unknown purchase holds the flag and nothing else.
    EXPECT_EQ(memory.GetItemPurchaseQueue().valueOr("new"), R"({"purchasePendingApproval":true})");

    // A text that is no JSON at all is the variant itself; one that is some other value gives none.
    memory.AddItemPurchaseToQueue("bare", std::string("v2"));
    EXPECT_EQ(memory.GetItemVariantFromQueue("bare"), "v2");
    memory.AddItemPurchaseToQueue("five", std::string("5"));
    EXPECT_EQ(memory.GetItemVariantFromQueue("five"), std::nullopt);
    // 5 is valid JSON but no object, so there is nowhere to put the flag and the call is refused.
    EXPECT_FALSE(memory.SetItemPurchasePendingApprovalInQueue("five"));

    restart();
    TransactionHistoryFileDao reopened;
    // No flush came before the restart, so the queue is stored as it changes. Only r is there: new
    // was refused, and bare and five were queued in memory alone.
    EXPECT_EQ(reopened.GetItemPurchaseQueue().keys(), (platform::List<std::string>{"r"}));
    EXPECT_TRUE(reopened.DeleteItemPurchaseFromQueue("r"));
    EXPECT_TRUE(reopened.GetItemPurchaseQueue().empty());
}

TEST_F(StoresTest, AWipeEmptiesTheHistoryButKeepsTheUsedIds)
{
    TransactionHistoryFileDao file;
    file.AddVirtualTransactionRecord(virtualRecord("V"));
    file.AddRealTransactionRecord(realRecord("R"));
    file.AddItemPurchaseToQueue("q", std::string("{}"));
    file.InsertDistinctTransactionId("V");
    file.FlushVirtualTransactions();
    // A store in memory starts with the used ids that the file store knows, so an id spent in an
    // earlier launch is not taken for a new one.
    TransactionHistoryInMemoryDao memory(file.GetDistinctTransactionIds());
    EXPECT_FALSE(memory.IsTransactionIdDistinct("V"));
    EXPECT_TRUE(memory.IsTransactionIdDistinct("W"));

    file.WipeAll();
    memory.WipeAll();
    // A flush after the wipe must not write the old records back.
    file.FlushVirtualTransactions();
    EXPECT_TRUE(file.GetTransactionRecords().empty());
    EXPECT_TRUE(file.GetItemPurchaseQueue().empty());
    // A used id stays used after the wipe, so it cannot serve for a second transaction.
    EXPECT_FALSE(file.IsTransactionIdDistinct("V"));
    EXPECT_FALSE(memory.IsTransactionIdDistinct("V"));
}

TEST_F(StoresTest, RecordsKeptOneByOneAreMovedIntoTheHistoryOnce)
{
    FileUtil& files = FileUtil::GetInstance();
    // Builds the layout with an index of ids and one entry per record, named transaction- and the
    // id.
    files.WriteOne(Type::TransactionIdentifiers, newJsonMap({{"a", true}, {"b", true}}));
    files.WriteOne(std::string("transaction-a"), virtualRecord("a")->ToDictionary());
    files.WriteOne(std::string("transaction-b"), realRecord("b")->ToDictionary());
    {
        // The first use of a history store moves the records, each into the history of its kind: a
        // has no purchase and goes to the virtual one, b to the real one.
        TransactionHistoryFileDao file;
        EXPECT_EQ(ids(file.GetTransactionRecords()), "a:Pending b:Pending ");
    }
    // The index and the single entries must be gone, or the next launch would move the same
    // records a second time.
    EXPECT_FALSE(files.IsDatabaseExist(Type::TransactionIdentifiers));
    EXPECT_FALSE(files.IsDatabaseExist(std::string("transaction-a")));
    EXPECT_FALSE(files.IsDatabaseExist(std::string("transaction-b")));
    EXPECT_EQ(files.Read(Type::TransactionHistory).size(), 1u);
    EXPECT_EQ(files.Read(Type::RealTransactionHistory).size(), 1u);
    restart();
    TransactionHistoryFileDao again;
    EXPECT_EQ(ids(again.GetTransactionRecords()), "a:Pending b:Pending ");
}

// ---- Catalog, currencies, goods and counters ----

TEST_F(StoresTest, GoodsAreAddedByCodeAndCurrenciesKeptInOrder)
{
    GoodsFileDao file;
    auto good = [](const char* code, const char* name) {
        return std::make_shared<Good>(
            std::string(code), std::string(name), nullptr, false, std::string("custom"), false);
    };
    file.SetGoods({good("a", "old a"), good("b", "b")});
    // A good whose code is already stored is replaced where it stands, so a stays first, and the
    // new c goes to the end.
    file.AddGoods({good("a", "new a"), good("c", "c")});
    std::string stored;
    for (const auto& each : file.GetGoods())
        stored += each->Name.value_or("") + ",";
    EXPECT_EQ(stored, "new a,b,c,");

    GoodsInMemoryDao memory;
    memory.SetGoods({good("a", "first"), good("a", "second")});
    // The store in memory keeps one good per code, and the later of two wins.
    ASSERT_EQ(memory.GetGoods().size(), 1u);
    EXPECT_EQ(memory.GetGoods()[0]->Name, "second");

    ConfigurationDataFileDao currencies;
    // The order has to survive storing, because currency grants are lists of amounts whose places
    // follow the stored currencies.
    currencies.SetCurrencies(
        {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins")),
            std::make_shared<Currency>(std::string("gems"), std::string("Gem"), std::string("Gems"))});
    restart();
    const CurrencyList read = ConfigurationDataFileDao().GetCurrencies();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->PluralName(), "Gems");
}

TEST_F(StoresTest, StoreTextsReachItemsBySkuOrOriginalSku)
{
    auto item = [](const char* sku, const char* originalSku) {
        auto made = std::make_shared<Item>();
        made->Sku = sku;
        made->OriginalSku = std::string(originalSku);
        made->Code = sku;
        made->IsOriginal = true;
        // Each price is an object of its own, so comparing pointers below shows which of the two
        // was replaced.
        made->LocalizedPrice = std::make_shared<Price>();
        made->OriginalLocalizedPrice = std::make_shared<Price>();
        return made;
    };
    const auto first = item("s1", "s0");
    // This item's original SKU is the first item's SKU, so a text for s1 concerns both items in
    // different ways.
    const auto second = item("s2", "s1");
    CatalogInMemoryDao memory;
    // With no catalog held there is nothing to update, and the call still returns true.
    EXPECT_TRUE(memory.UpdateLocalizedNameFromPaymentSource("s1", "nothing held"));
    memory.SetCatalog(std::make_shared<Catalog>(
        CategoryList{}, CampaignList{}, ItemList{first, second}, ItemList{}, ExperimentList{}));
    const auto price = std::make_shared<Price>(sdk::Decimal(3), std::string("EUR"), true);
    memory.UpdateLocalizedPriceFromPaymentSource("s1", price);
    memory.UpdateLocalizedNameFromPaymentSource("s1", "Coins!");
    EXPECT_EQ(first->LocalizedPrice, price);
    // Matching by original SKU changes only the original price. The item's own price and, as the
    // next checks show, its name stay as they were.
    EXPECT_EQ(second->OriginalLocalizedPrice, price);
    EXPECT_NE(second->LocalizedPrice, price);
    EXPECT_EQ(first->Name, "Coins!");
    EXPECT_EQ(second->Name, std::nullopt);

    CatalogFileDao file;
    // The stored catalog takes no single updates; it is replaced as a whole with SetCatalog.
    // Before the first one it reads as an empty catalog and not as null.
    EXPECT_THROW(file.UpdateLocalizedNameFromPaymentSource("s1", "x"), FeatureNotSupportedException);
    EXPECT_TRUE(file.GetCatalog()->AllItems().empty());
    file.SetCatalog(memory.GetCatalog());
    restart();
    EXPECT_EQ(CatalogFileDao().GetCatalog()->AllItems().size(), 2u);
}

TEST_F(StoresTest, CountersOfOneNameAndDayAddUpWhenPrepared)
{
    CountersInMemoryDao memory;
    const DateTime day(2026, 4, 5, 10, 0, 0);
    memory.AddCounter(Counter("spins", 2, day));
    // An hour later is still the same day, so the two counts fall under one key and make 2 + 3 =
    // 5.
    memory.AddCounter(Counter("spins", 3, day.addHours(1)));
    EXPECT_TRUE(memory.ActiveCountersExist());
    // Preparing moves the active counters into the collection, so none are active afterwards. The
    // result is the very collection the store holds, not a copy.
    const auto prepared = memory.PrepareCountersForSync();
    EXPECT_FALSE(memory.ActiveCountersExist());
    EXPECT_EQ(prepared, memory.GetCountersCollection());
    EXPECT_EQ(JsonText::Write(prepared->ToDictionary()), R"({"2026-04-05":{"spins":5}})");

    CountersFileDao file;
    file.SetCountersCollection(prepared);
    restart();
    EXPECT_EQ(
        JsonText::Write(CountersFileDao().GetCountersCollection()->ToDictionary()), R"({"2026-04-05":{"spins":5}})");
    memory.WipeAll();
    EXPECT_TRUE(memory.GetCountersCollection()->IsEmpty());
}

// ---- Player messages and tracking events ----

TEST_F(StoresTest, AcknowledgedMessagesStaySoAcrossARestart)
{
    auto message = [](const char* code, const char* title) {
        return std::make_shared<PlayerMessage>(std::string(code), PlayerMessageType::GlobalGrant, DateTime(2026, 1, 1),
            std::string(title), std::string("text"), Snid::None, std::nullopt, std::nullopt, std::nullopt, false,
            std::nullopt);
    };
    PlayerMessageFileDao file;
    file.SetPlayerMessages({message("m1", "one"), message("m2", "two")});
    EXPECT_TRUE(file.AcknowledgePlayerMessage("m2"));
    // A code that matches no message also returns true, so the result does not tell whether a
    // message was found.
    EXPECT_TRUE(file.AcknowledgePlayerMessage("nobody"));
    restart();
    const PlayerMessageList read = PlayerMessageFileDao().GetPlayerMessages();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read[0]->IsAcknowledged);
    EXPECT_TRUE(read[1]->IsAcknowledged);

    PlayerMessageInMemoryDao memory;
    memory.SetPlayerMessages({message("m", "first"), message("m", "second")});
    // One message per code in memory, the later one winning, as with goods and cohorts.
    ASSERT_EQ(memory.GetPlayerMessages().size(), 1u);
    EXPECT_EQ(memory.GetPlayerMessages()[0]->Title, "second");

    // A stored list that does not read back is dropped whole.
    FileUtil::GetInstance().Write(Type::PlayerMessage, {newJsonMap({{"type", "Nonsense"}})});
    // A list that cannot be read ends as an empty one with a warning, so the caller sees no
    // exception.
    EXPECT_TRUE(PlayerMessageFileDao().GetPlayerMessages().empty());
    EXPECT_THAT(warnings(), HasSubstr("Could not load player messages: "));
}

// Only the id and the creation time differ between these events. The queue tells events apart by
// id and orders batches by time.
std::shared_ptr<PurchaseTrackingEvent> event(const std::string& id, DateTime created)
{
    return std::make_shared<PurchaseTrackingEvent>(std::string("purchase"), EventType::ScreenOn, id, nullptr,
        std::string("coins_1"), std::nullopt, std::string("sku"), std::nullopt, std::nullopt, std::nullopt, 1, 1,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        created);
}

TEST_F(StoresTest, BatchesAreTheFirstEventsOfTheQueueInTheOrderTheyWereMade)
{
    TrackingEventInMemoryDao memory;
    EXPECT_TRUE(memory.GetEventsByNumber(20)->empty());
    const DateTime start(2026, 1, 1);
    // e0 is queued first but dated 100 seconds in, later than all the others, so queue order and
    // time order differ.
    for (int i = 0; i < 25; ++i)
        memory.AddEventToQueue(event("e" + std::to_string(i), start.addSeconds(i == 0 ? 100 : i)));
    // An event whose id is already queued is not added again, so the count stays at 25.
    memory.AddEventToQueue(event("e3", start.addSeconds(3)));
    EXPECT_EQ(memory.allEvents().size(), 25u);
    const TrackingEventList batch = *memory.GetEventsByNumber(20);
    ASSERT_EQ(batch.size(), 20u);
    // The first 20 of the queue are taken, e0 to e19, and only then sorted by time, which puts e1
    // in front and e0 last. Sorting all 25 first would have left e0 out of the batch.
    EXPECT_EQ(batch.front()->EventIdentifier, "e1");
    EXPECT_EQ(batch.back()->EventIdentifier, "e0");
    memory.DeleteEventsFromQueue(batch);
    EXPECT_EQ(memory.allEvents().size(), 5u);
}

TEST_F(StoresTest, TheStoredQueueIsReadBackAfterEachChange)
{
    TrackingEventFileDao file;
    // Asked for no events while its queue is empty, the stored queue gives no list at all, where
    // the one in memory gave an empty list.
    EXPECT_EQ(file.GetEventsByNumber(0), std::nullopt);
    file.AddEventToQueue(event("a", DateTime(2026, 1, 1)));
    file.AddEventToQueue(event("b", DateTime(2026, 1, 2)));
    // The update replaces the event of the same id in its place, so a stays first with its new
    // date.
    file.UpdateEventInQueue(event("a", DateTime(2026, 1, 3)));
    file.AddEventToQueue(event("c", DateTime(2026, 1, 4)));
    EXPECT_EQ(file.GetEventsByNumber(5)->size(), 3u);
    // The event given here has another date than the queued b; the id alone decides what is
    // deleted.
    file.DeleteEventsFromQueue({event("b", DateTime())});
    restart();
    TrackingEventFileDao reopened;
    const TrackingEventList all = reopened.GetAllEvents();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->EventIdentifier, "a");
    EXPECT_EQ(all[0]->CreationTime(), DateTime(2026, 1, 3));
    reopened.DeleteAllEvents();
    // Deleting all events leaves an empty entry behind, while wipeAll removes the entry itself.
    // Both read back as an empty queue.
    EXPECT_TRUE(FileUtil::GetInstance().IsDatabaseExist(Type::EventTrackingEvent));
    EXPECT_TRUE(reopened.GetAllEvents().empty());
    reopened.AddEventToQueue(event("d", DateTime()));
    reopened.wipeAll();
    EXPECT_FALSE(FileUtil::GetInstance().IsDatabaseExist(Type::EventTrackingEvent));
    EXPECT_TRUE(reopened.GetAllEvents().empty());
}

} // namespace
} // namespace economy
