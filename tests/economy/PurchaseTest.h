/*
 * Sets up a synced account with a catalog of one item, and builds the data that purchase tests
 * feed through it. The listener turns the game's callbacks into one line of text, so a test can
 * compare their order, number and content in a single check. A typical test reports a paid()
 * purchase to the store, answers the service's request with created(), then reads the listener's
 * text, statusOf() and events(). The helpers derive their identifiers from the one they are given,
 * so the same short id must be used throughout a test.
 */
#pragma once

#include "economy/model/Catalog.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/store/AbstractStoreFront.h"
#include "platform/base/DateTime.h"
#include "tests/economy/TransactionTest.h"

#include <string>

namespace economy {

/// Writes down what the game hears of purchases, one line each.
class RecordingPurchaseListener : public RecordingEconomyListener {
public:
    // Grows by one line and a semicolon for each callback and is not emptied here, so a check sees
    // everything since the listener was made.
    std::string purchases;
    // Holds the details of the latest callback alone. Callbacks that bring none overwrite it with
    // an empty value, so read it before the next one arrives.
    AdditionalDetails lastDetails;
    // Null until a purchase is handed over, then the latest one, kept so that a test can finish it
    // later.
    std::shared_ptr<RealMoneyPurchase> handled;

    void OnPurchaseCancel(const std::string& sku, const AdditionalDetails& details) override
    {
        note("cancel " + sku, details);
    }
    void OnPurchaseWarning(const std::string& sku, const AdditionalDetails& details) override
    {
        note("warning " + sku, details);
    }
    void OnPurchaseSuccessPendingGrant(const std::string& sku, const AdditionalDetails& details) override
    {
        note("pending-grant " + sku, details);
    }
    void OnPurchaseError(
        const std::string& sku, EconomyErrorCode code, const std::string& message, const AdditionalDetails& d) override
    {
        // The code is written as its number, as in "error example.coins_5 10 Purchase was rejected
        // by screening process;".
        note("error " + sku + " " + std::to_string(static_cast<int>(code)) + " " + message, d);
    }
    bool HandlePurchase(
        std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest, const AdditionalDetails& d) override
    {
        handled = purchase;
        note("handle " + purchase->TransactionIdentifier.value_or("") + " " + digest, d);
        // False says that the game has not taken the purchase, so it stays unfinished until the
        // test finishes it. A listener that needs the other answer overrides this method.
        return false;
    }
    void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase> purchase) override
    {
        note("finished " + purchase->TransactionIdentifier.value_or(""), {});
    }
    void OnPurchasePendingApproval(const std::string& sku) override { note("approval " + sku, {}); }
    void OnRestoreNonConsumablePurchasesInitiated() override { note("restore", {}); }
    void OnRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message) override
    {
        note("restore-error " + std::to_string(static_cast<int>(code)) + " " + message, {});
    }

private:
    void note(const std::string& line, const AdditionalDetails& details)
    {
        purchases += line + ";";
        lastDetails = details;
    }
};

/// A started account of coins and gems whose catalog sells a bag of 500 coins for 4.99 dollars, with the service's
/// double and a listener of the game's purchase callbacks.
class PurchaseTest : public TransactionTest {
public:
    static constexpr const char* sku = "example.coins_5";

    std::shared_ptr<RecordingPurchaseListener> game = std::make_shared<RecordingPurchaseListener>();
    // Made before the constructor's body runs, which puts this same item into the catalog.
    std::shared_ptr<Item> bag = bagOfCoins();

    PurchaseTest()
    {
        EconomyManagerTestAccess::synced(game);
        storage.UpdateCatalog(
            std::make_shared<Catalog>(CategoryList(), CampaignList(), ItemList{bag}, ExperimentList()), true,
            platform::DateTime(2026, 1, 1));
        config({});
    }

    // Builds a new item on each call, so a test can change its sku, prices or adjustments without
    // touching the one in the catalog.
    static std::shared_ptr<Item> bagOfCoins()
    {
        auto item = std::make_shared<Item>();
        item->Code = "coins_5";
        item->Sku = sku;
        item->IsOriginal = true;
        item->Price = std::make_shared<Price>(sdk::Decimal::parse("4.99"), std::string("USD"), true);
        // A separate object from Price with the same value, so a test can change or drop either
        // one alone.
        item->LocalizedPrice = std::make_shared<Price>(sdk::Decimal::parse("4.99"), std::string("USD"), true);
        item->XData = newJsonMap({{"qpayments_grant_code", "coins_5"}});
        item->Adjustments = {
            std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantCurrency, "coins", 500)};
        return item;
    }

    /// A purchase that the store reports paid, under that identifier.
    static std::shared_ptr<RealMoneyPurchase> paid(const std::string& id, const Text& itemSku = std::string(sku))
    {
        // With the id "t1" the purchase carries the transaction identifier "t1", the request
        // "req-t1" and the tracking identifier "TRACK-t1". Purchases made with different ids
        // therefore share none of these.
        auto purchase = std::make_shared<RealMoneyPurchase>(itemSku, std::nullopt, platform::DateTime(2026, 3, 1),
            std::string("req-") + id, std::string("signed-data"), std::string("sig"), id, std::string("token"),
            std::string("req-") + id, nullptr, std::string("TRACK-") + id);
        return purchase;
    }

    /// The service's answer to a create: the purchase's transaction granting those coins, signed, and the player's
    /// signed data.
    static JsonMap created(const std::string& id, int64_t grantedCoins, int64_t coins, int64_t gems,
        const std::string& digest = "digest-1")
    {
        // The adjustments have no names, only positions: the first amount belongs to coins and the
        // second to gems, in the order of the code list given to the parser below. The two lists
        // must be changed together.
        JsonMap transaction = newJsonMap({{"transaction_identifier", id}, {"occurred_at", "2026-03-01T00:00:00Z"},
            {"virtual_currency_adjustments", newJsonList({grantedCoins, int64_t(0)})}, {"economy_digest", digest}});
        // The signature is a checksum over the receipt text of the parsed record, so the
        // transaction is parsed unsigned first and signed afterwards. Changing the identifier or
        // an adjustment after this point would leave the signature out of step with the data.
        auto record = Parser::ParseTransactionData(transaction, {"coins", "gems"});
        transaction->set("transaction_verification_signature",
            Parser::CheckSum(Parser::TransactionReceipt(
                record->TransactionIdentifier, record->CurrencyAdjustmentRecords(), record->GoodAdjustmentRecords())));
        // The balances are written as given and the granted coins are not added to them. A caller
        // passes the total after the grant, such as 500 granted and 600 coins.
        return newJsonMap({{"transaction", transaction}, {"player", playerBlock(coins, gems)}});
    }

    TransactionStatus statusOf(const std::string& id)
    {
        const auto record = storage.GetTransactionRecord(id);
        // An identifier without a record gives Incurred, the same answer as a record in that
        // state.
        return record ? record->Status : TransactionStatus::Incurred;
    }

    /// The types of the queued purchase tracking events, in order.
    std::string events()
    {
        // Types are parted by single spaces with none in front, as in "screen_on screen_rejected";
        // an empty queue gives an empty string.
        std::string text;
        for (const auto& event : storage.GetAllEvents())
            text += (text.empty() ? "" : " ") + event->EventTypeString();
        return text;
    }
};

} // namespace economy
