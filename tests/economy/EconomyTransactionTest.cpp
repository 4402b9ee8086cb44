#include "economy/core/DateUtils.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Item.h"
#include "economy/store/CryptoUtils.h"
#include "tests/economy/TransactionTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace economy {
namespace {

using testing::HasSubstr;

class EconomyTransactionTest : public TransactionTest {
public:
    std::shared_ptr<EconomyTransaction> begin(bool isSet = false)
    {
        return manager.BeginTransaction(std::string("test"), -1, 0, isSet);
    }
};

TEST_F(EconomyTransactionTest, AReductionOrRemovalMustBeCoveredUnlessTheGameConfigAllowsOtherwise)
{
    struct Case {
        const char* name;
        std::function<void(EconomyTransaction&)> adjust;
        const char* allowing;
        const char* failure;
    };
    const Case cases[] = {
        {"all of the coins", [](auto& t) { t.ReduceVirtualCurrency("coins", 100); }, nullptr, nullptr},
        {"one coin more", [](auto& t) { t.ReduceVirtualCurrency("coins", 101); }, "allow_negative_balances",
            "InsufficientCurrency"},
        {"two reductions summed",
            [](auto& t) {
                t.ReduceVirtualCurrency("gems", 3);
                t.ReduceVirtualCurrency("gems", 3);
            },
            "allow_negative_balances", "InsufficientCurrency"},
        {"a grant folded into a reduction",
            [](auto& t) {
                t.GrantVirtualCurrency("coins", 50);
                t.ReduceVirtualCurrency("coins", 130);
            },
            nullptr, nullptr},
        {"a hat too many", [](auto& t) { t.RemoveGood("hat", 3); }, "allow_negative_goods", "InsufficientGoods"},
    };
    for (const Case& c : cases) {
        for (const bool allowed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (allowed ? ", allowed" : ""));
            config({{c.allowing && allowed ? c.allowing : "none", std::string("true")}});
            listener->heard.clear();
            auto transaction = begin();
            const std::string id = transaction->TransactionIdentifier();
            c.adjust(*transaction);
            const bool covered = !c.failure || allowed;
            EXPECT_EQ(transaction->CheckBalance(), covered);
            EXPECT_EQ(transaction->IncurTransaction(), covered);
            EXPECT_EQ(storage.GetTransactionRecord(id) != nullptr, covered);
            EXPECT_EQ(listener->heard, covered ? "" : std::string("failed ") + c.failure + " " + c.failure + ";");
            EXPECT_FALSE(manager.HasActiveTransaction(id));
            manager.Clear();
            storage.SetBalances({{"coins", 100}, {"gems", 5}});
            storage.SetInventory({{"hat", 2}});
            warnings();
        }
    }
}

TEST_F(EconomyTransactionTest, TwentyAdjustmentsAreIncurredAndATwentyFirstDiscardsAllButASetTransaction)
{
    for (const auto& [count, isSet, incurred] :
        {std::tuple{20, false, true}, std::tuple{21, false, false}, std::tuple{21, true, true}}) {
        SCOPED_TRACE(std::to_string(count) + (isSet ? " set" : ""));
        auto transaction = begin(isSet);
        for (int i = 0; i < count; ++i)
            transaction->GrantGood("good" + std::to_string(i), 1);
        EXPECT_EQ(transaction->TransactionRecord()->AdjustmentRecords.size(), static_cast<size_t>(count));
        EXPECT_EQ(transaction->IncurTransaction(), incurred);
        if (!incurred)
            EXPECT_THAT(warnings(), HasSubstr("Transaction is too large (max 20 adjustments per transaction)."));
    }
    EXPECT_EQ(storage.GetInventoryQuantity("good20"), 1);

    // Nothing but zeros is empty, for a set transaction too.
    for (const bool isSet : {false, true}) {
        auto transaction = begin(isSet);
        transaction->GrantVirtualCurrency("coins", 0);
        transaction->GrantGood("hat", 0);
        EXPECT_FALSE(transaction->IncurTransaction());
        EXPECT_THAT(warnings(), HasSubstr("Transaction is empty."));
    }
}

TEST_F(EconomyTransactionTest, CallerMistakesThrowAndAddNothing)
{
    struct Case {
        const char* message;
        std::function<void(EconomyTransaction&)> call;
    };
    const Case cases[] = {
        {"amount must be greater than zero", [](auto& t) { t.ReduceVirtualCurrency("coins", 0); }},
        {"amount must be greater than zero", [](auto& t) { t.GrantVirtualCurrency("coins", -1); }},
        {"quantity must be greater than zero", [](auto& t) { t.RemoveGood("hat", 0); }},
        {"quantity must be greater than zero", [](auto& t) { t.GrantGood("hat", -1); }},
        {"Invalid currency code: stars", [](auto& t) { t.GrantVirtualCurrency("stars", 1); }},
        {"Cannot call transfer method on non-transfer transaction", [](auto& t) { t.TransferCurrency("coins", 1); }},
        {"beginTransaction() called twice",
            [](auto& t) { t.BeginTransaction(nullptr, "again", -1, 0, Snid::None, std::nullopt, false, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto transaction = begin();
        try {
            c.call(*transaction);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(transaction->TransactionRecord()->AdjustmentRecords.empty());
        manager.Clear();
    }

    auto transfer = manager.BeginTransferTransaction(std::string("gift"), -1, 0, Snid::Facebook, std::string("friend"));
    EXPECT_THROW(transfer->ReduceVirtualCurrency("coins", 1), std::invalid_argument);
    transfer->TransferCurrency("coins", 5);

    auto done = begin();
    done->GrantGood("hat", 1);
    ASSERT_TRUE(done->IncurTransaction());
    EXPECT_THROW(done->IncurTransaction(), std::logic_error);
    try {
        done->GrantGood("hat", 1);
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tried to apply an account adjustment without calling beginTransaction() first");
    }
}

TEST_F(EconomyTransactionTest, TheAdjustmentsTextAndDigestAreWhatTheServiceRecomputes)
{
    struct Case {
        std::function<void(EconomyTransaction&)> adjust;
        const char* text;
    };
    const Case cases[] = {
        {[](auto& t) {
             t.GrantVirtualCurrency("coins", 50);
             t.GrantGood("hat", 2);
         },
            "50,0---hat,2"},
        {[](auto& t) {
             t.ReduceVirtualCurrency("gems", 3);
             t.RemoveGood("hat", 1);
         },
            "0,-3---hat,-1"},
        {[](auto& t) { t.GrantGoodForDuration("hat", 3600); }, "0,0---hat,3600"},
        {[](auto&) {}, "0,0---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto transaction = begin();
        c.adjust(*transaction);
        EXPECT_EQ(transaction->GetAdjustmentsStringForReceipt(), c.text);
        const std::string receipt = transaction->TransactionIdentifier() + "---"
            + DateUtils::DateToISO8601(transaction->TransactionRecord()->Date).value_or("") + "---" + c.text;
        EXPECT_EQ(transaction->GetEconomyDigestForVirtualTransaction(),
            CryptoUtils::HmacForKeyAndData(StorageTest::key, receipt));
        manager.Clear();
    }
}

/// An item of 10 coins each that grants a hat.
std::shared_ptr<Item> hatItem(Stereotype stereotype = Stereotype::Purchasable)
{
    auto item = std::make_shared<Item>();
    item->Sku = "sku.hat";
    item->Code = "hat_item";
    item->Stereotype = stereotype;
    item->Adjustments = {std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantGood, "hat", 1)};
    item->VirtualPrices = PriceList{std::make_shared<Price>(sdk::Decimal::parse("10.75"), std::string("coins"))};
    return item;
}

TEST_F(EconomyTransactionTest, AnItemIsPaidAtItsWholePriceAndCommittedAtOnceWithoutCheckpoints)
{
    config({{"batch_virtual_transactions", std::string("true")}});
    const std::string id = manager.PurchaseVirtual(hatItem(), std::string("coins"), 3, -1, 0);
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 70);
    EXPECT_EQ(storage.GetInventoryQuantity("hat"), 5);
    EXPECT_EQ(ids(manager.QueuedRecords()), id);
    EXPECT_EQ(manager.OngoingCount(), 0u);
    EXPECT_EQ(storage.GetTransactionRecord(id)->Reason, "purchasable");

    // With a checkpoint the record waits among the incurred ones.
    const std::string waiting = manager.PurchaseVirtual(hatItem(), std::string("coins"), 1, 2, 0);
    EXPECT_EQ(ids(manager.IncurredRecords()), waiting);
    // A gift belongs to no checkpoint.
    const std::string gift = manager.PurchaseVirtualGift(hatItem(), std::string("coins"), 1, 7, 0, Snid::Facebook, "f");
    EXPECT_EQ(storage.GetTransactionRecord(gift)->Checkpoint, -1);
    EXPECT_EQ(storage.GetInventoryQuantity("hat"), 6);

    EXPECT_THROW(manager.RewardVirtual(hatItem(), 1, -1, 0), std::invalid_argument);
    EXPECT_THROW(manager.PurchaseVirtual(hatItem(), std::string("gems"), 1, -1, 0), std::invalid_argument);
    EXPECT_EQ(manager.OngoingCount(), 0u);
    EXPECT_FALSE(manager.CheckBalance(hatItem(), std::string("coins"), 6));
    EXPECT_TRUE(manager.CheckBalance(hatItem(Stereotype::Reward), std::nullopt, 1));
    EXPECT_THROW(manager.CheckBalance(hatItem(), std::nullopt, 1), std::invalid_argument);
}

TEST_F(EconomyTransactionTest, IncurredRecordsAreCommittedUpToACheckpointInCheckpointOrder)
{
    config(
        {{"batch_virtual_transactions", std::string("true")}, {"suppress_virtual_transactions", std::string("true")}});
    EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    std::string byCheckpoint[5];
    for (const int checkpoint : {3, 1, 4, 2}) {
        auto transaction = manager.BeginTransaction(std::string("test"), checkpoint, 0, false);
        transaction->GrantGood("hat", 1);
        ASSERT_TRUE(transaction->IncurTransaction());
        byCheckpoint[checkpoint] = transaction->TransactionIdentifier();
    }
    manager.CommitIncurredTransactions(3, true);
    EXPECT_EQ(ids(manager.QueuedRecords()), byCheckpoint[1] + " " + byCheckpoint[2] + " " + byCheckpoint[3]);
    EXPECT_EQ(ids(manager.IncurredRecords()), byCheckpoint[4]);
    EXPECT_EQ(storage.GetTransactionRecord(byCheckpoint[2])->Status, TransactionStatus::Pending);
    EXPECT_EQ(storage.GetTransactionRecord(byCheckpoint[4])->Status, TransactionStatus::Incurred);

    manager.CommitTransaction(byCheckpoint[4]);
    EXPECT_THAT(warnings(), HasSubstr("No ongoing transaction found with id " + byCheckpoint[4]));
}

TEST_F(EconomyTransactionTest, AHostIdentifierIsTakenOnce)
{
    EXPECT_TRUE(EconomyManager::GetInstance().BeginVirtualTransaction("host-1", "test"));
    EXPECT_FALSE(EconomyManager::GetInstance().BeginVirtualTransaction("host-1", "test"));
    EXPECT_TRUE(manager.HasActiveTransaction("host-1"));
}

} // namespace
} // namespace economy
