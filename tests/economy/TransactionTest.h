/*
 * Puts the economy singletons into a known state for each test and clears them afterwards, and
 * turns the host's transaction callbacks into one line of text. A test derives from the fixture,
 * makes transactions through commitGrant or the manager, answers them with maps built by
 * playerBlock and confirmation, and then reads the listener's text. Those maps are signed with the
 * same Parser functions that build the receipts, so they hold up when signatures are checked.
 * Storage, manager and configuration are shared by the whole process, so a setting added to the
 * constructor needs its counterpart in the destructor.
 */
#pragma once

#include "economy/core/EconomyListener.h"
#include "economy/core/JsonText.h"
#include "economy/model/Currency.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "economy/transactions/EconomyTransaction.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/EnumNames.h"
#include "tests/economy/EconomyManagerTestAccess.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/economy/RequestEngine.h"
#include "tests/economy/StorageTest.h"

#include <string>

namespace economy {

/// Writes down what the host hears of transactions.
class RecordingEconomyListener : public EconomyListener {
public:
    // Entries are appended in the order the calls come, each closed by ";", so one comparison
    // checks kind, order and number at once: two finished transactions read "finished a;finished
    // b;".
    std::string heard;

    void OnTransactionFailed(
        std::shared_ptr<TransactionRecord>, EconomyErrorCode code, const std::string& message) override
    {
        heard += "failed " + std::string(platform::enumName(code)) + " " + message + ";";
    }
    void OnTransactionWarning(std::shared_ptr<TransactionRecord> record) override
    {
        heard += "warning " + record->TransactionIdentifier.value_or("") + ";";
    }
    void OnTransactionFinished(std::shared_ptr<TransactionRecord> record) override
    {
        heard += "finished " + record->TransactionIdentifier.value_or("") + ";";
    }
    void OnRestoreNonConsumablePurchasesInitiated() override {}
    void OnRestoreNonConsumablePurchasesError(EconomyErrorCode, const std::string&) override {}
    void OnPurchaseCancel(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseWarning(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseSuccessPendingGrant(const std::string&, const AdditionalDetails&) override {}
    void OnPurchaseError(const std::string&, EconomyErrorCode, const std::string&, const AdditionalDetails&) override {}
    // Answers false for whatever purchase comes and leaves heard alone, so purchase callbacks
    // cannot disturb the text a transaction test expects.
    bool HandlePurchase(std::shared_ptr<RealMoneyPurchase>, const std::string&, const AdditionalDetails&) override
    {
        return false;
    }
    void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase>) override {}
    void OnSyncFailed(EconomyErrorCode, const std::string&) override {}
    void OnSync(bool) override {}
    void OnPurchasePendingApproval(const std::string&) override {}
};

/// A started account of 100 coins and 5 gems with two hats, a double of the economy service, and the host's
/// listener.
class TransactionTest : public StorageTest {
public:
    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // singletons are fetched and outlives the service double and the listener.
    RequestEngine engine{folder};
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EconomyTransactionManager& manager = EconomyTransactionManager::GetInstance();
    RemoteServiceReset reset;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    std::shared_ptr<RecordingEconomyListener> listener = std::make_shared<RecordingEconomyListener>();
    std::shared_ptr<EconomyPlayer> player = std::make_shared<EconomyPlayer>();

    TransactionTest()
    {
        // The storage may still be open from earlier use in the same process, so it is disposed
        // before Startup opens it for player-1.
        storage.OnDispose();
        EXPECT_TRUE(storage.Startup("player-1"));
        // Coins first, gems second: playerBlock and confirmation rely on this order, because the
        // service's balances carry no currency names. A currency added here must be added there
        // too.
        storage.SetCurrencies(
            {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins")),
                std::make_shared<Currency>(std::string("gems"), std::string("Gem"), std::string("Gems"))});
        storage.SetBalances({{"coins", 100}, {"gems", 5}});
        storage.SetInventory({{"hat", 2}});
        EconomyConfiguration::GetInstance().SetEconomyPlayer(player);
        EconomyManagerTestAccess::synced(listener);
        // Started last, when the player, the balances and the listener are already in place.
        manager.Startup();
    }

    ~TransactionTest() override
    {
        // Transactions are cleared first, while the player and the storage are still there.
        manager.Clear();
        // A test may override the batch size, the send trigger and the initial status; putting the
        // defaults back keeps its values from reaching the next test.
        manager.OverrideTransactionMaxBatchSize(DefaultRuntimeValues::TRANSACTION_MAX_BATCH_SIZE);
        manager.OverrideTransactionQueueSendTrigger(DefaultRuntimeValues::TRANSACTION_QUEUE_SEND_TRIGGER);
        EconomyTransaction::SetInitialStatus(TransactionStatus::Pending);
        EconomyManagerTestAccess::reset();
        EconomyConfiguration::GetInstance().SetEconomyPlayer(nullptr);
        storage.OnDispose();
    }

    /// Game config flags, with the service's signatures not checked unless a test says so.
    void config(std::initializer_list<JsonObject::Entry> entries, bool checkSignatures = false)
    {
        // The skip flag is the text "true", not a boolean, and joins the caller's entries before
        // the configuration is built from the map.
        JsonMap raw = newJsonMap(entries);
        if (!checkSignatures)
            raw->set("skip_checksums", std::string("true"));
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData(raw, std::nullopt));
    }

    /// Begins a transaction with a grant of that many coins and commits it; gives its identifier.
    std::string commitGrant(int64_t coins)
    {
        // The identifier from EconomyManager ties the grant and the commit to the same
        // transaction. The outcome is not returned: a test reads it from the listener or the
        // manager.
        const std::string id = EconomyManager::GetInstance().BeginVirtualTransaction("test");
        manager.GrantVirtualCurrency(id, "coins", coins);
        manager.CommitTransaction(id);
        return id;
    }

    /// The service's player block: balances in currency order, and no goods.
    static JsonMap playerBlock(int64_t coins, int64_t gems)
    {
        // Amounts are told apart by position alone: playerBlock(110, 5) writes "balance":[110,5],
        // which is 110 coins and 5 gems.
        JsonMap block = JsonText::ReadMap(R"({"balance":[)" + std::to_string(coins) + "," + std::to_string(gems)
            + R"(],"inventory":{},"inventory_expiries":{}})");
        // Signed over the same two amounts in the same order as the list above; changing one
        // without the other breaks the match.
        block->set("balance_signature", Parser::CheckSum(Parser::BalanceReceipt({coins, gems})));
        block->set("inventory_signature", Parser::CheckSum(""));
        block->set("inventory_expiries_signature", Parser::CheckSum(""));
        return block;
    }

    /// The service's answer to one transaction: the transaction as sent, signed, and the player's data.
    static JsonMap confirmation(const JsonMap& sent, int64_t coins, int64_t gems)
    {
        // Writing the map out and reading it back gives a separate copy, so the fields set below
        // do not appear in the map that was sent.
        JsonMap transaction = JsonText::ReadMap(JsonText::Write(sent));
        transaction->set("checkpoint", int64_t(-1));
        transaction->set("track", int64_t(0));
        auto record = Parser::ParseTransactionData(transaction, {"coins", "gems"});
        // Computed last, from the parsed record and not from the raw map, since the receipt is
        // built from the identifier and the adjustments of currencies and goods.
        transaction->set("transaction_verification_signature",
            Parser::CheckSum(Parser::TransactionReceipt(
                record->TransactionIdentifier, record->CurrencyAdjustmentRecords(), record->GoodAdjustmentRecords())));
        return newJsonMap({{"virtual_transaction", transaction}, {"player", playerBlock(coins, gems)}});
    }

    /// The identifiers of the records in the list.
    static std::string ids(const EconomyTransactionManager::RecordList& records)
    {
        std::string text;
        // Records "a" and "b" give "a b", and an empty list gives an empty text. A record without
        // an identifier adds no text of its own.
        for (const auto& record : records)
            text += (text.empty() ? "" : " ") + record->TransactionIdentifier.value_or("");
        return text;
    }
};

} // namespace economy
