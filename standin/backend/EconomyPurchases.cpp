// The economy service's real-money purchases: the risk screen, the purchase that the store took the money for, its
// finish and a failed payment's report, and the player's purchase history.

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "standin/backend/AppStore.h"
#include "standin/backend/Economy.h"
#include "standin/features/Purchases.h"

namespace standin::Economy {

namespace {

/// The purchases that the service has booked, by transaction identifier: each with its answer and where it stands.
DataNode& purchases(Player& player)
{
    return player.state("economy")["real_money_purchases"];
}

/// The purchase that a call is about: the client sends it under "purchase".
const DataNode& purchaseOf(const DataNode& body)
{
    return body.get("purchase");
}

DataNode screen(Player& player, const DataNode& body)
{
    player.world.note("economy_screen", purchaseOf(body));
    return DataNode::object({{"reject", settings(player.world).get("screen_action").asString() == "reject"}});
}

/// The store's purchase record, when its signature holds: the store signs it as the payments back end checks it. The
/// second store's device names the purchase's token (where the main store's signature goes) and its user, and hands on
/// no record: the store's server has it.
DataNode checkedReceipt(World& world, const DataNode& body)
{
    std::string receipt = body.get("receipt_data").asString();
    std::string signed_ = body.get("receipt_signature").asString();
    if (body.has("receipt_user") && receipt.empty()) {
        const DataNode kept = AppStore::recordOf(world, signed_);
        receipt = kept.get("purchase_data").asString();
        signed_ = kept.get("signature").asString();
    }
    const std::optional<std::string> signature = fromBase64(signed_);
    if (receipt.empty() || !signature || !AppStore::hasSigned(world, receipt, *signature))
        throw Rejection("The store did not sign this receipt.", Rejection::finalCategory);
    try {
        return DataNode::parse(receipt);
    } catch (const Fault&) {
        throw Rejection("The receipt is not a purchase record.", Rejection::finalCategory);
    }
}

/// Books a purchase that the store took the money for: its receipt is checked, its package granted and its coins
/// added, once. A purchase sent again is answered as it was the first time.
DataNode handle(Player& player, const DataNode& call)
{
    World& world = player.world;
    const DataNode& body = purchaseOf(call);
    const std::string id = body.get("transaction_identifier").asString();
    if (const DataNode& booked = purchases(player).get(id); !booked.isNull())
        return booked.get("answer");

    const DataNode record = checkedReceipt(world, body);
    const std::string sku = body.get("processor_sku").asString();
    const DataNode* item = catalogItem(world, sku);
    // The second store's purchase goes by the request that made it, and its receipt by the store's order.
    const std::string orderId = record.get("orderId").asString();
    const bool named = body.has("receipt_user") || orderId == id;
    if (orderId.empty() || !named || record.get("productId").asString() != sku || !item)
        throw Rejection("The receipt is not for this purchase.", Rejection::finalCategory);
    // A receipt counts once for all players, whichever way it comes in.
    DataNode& receipts = world.store.open("payments")["receipts"];
    if (const DataNode& buyer = receipts.get(orderId);
        !buyer.isNull() && (buyer.asString() != player.id() || orderId != id))
        throw Rejection("The receipt was used before.", Rejection::finalCategory);
    receipts[orderId] = player.id();

    Purchases::grant(player,
        {.transactionId = orderId,
            .packageKey = item->get("x_data").get("qpayments_grant_code").asString(),
            .amount = body.get("localized_unit_price_amount").asDouble(item->get("unit_price_amount").asDouble()),
            .currency = body.get("localized_unit_price_currency_code").asString().empty()
                ? "USD"
                : body.get("localized_unit_price_currency_code").asString()});

    const DataNode& codes = settings(world).get("currencies").get("codes");
    const DataNode& grants = item->get("virtual_currency_adjustments");
    DataNode amounts = DataNode::array();
    std::string amountsText;
    for (int ordinal = 0; ordinal < codes.size(); ++ordinal) {
        const int64_t amount = grants[ordinal].asLong();
        addToBalance(player, codes[ordinal].asString(), amount);
        amounts.push(amount);
        amountsText += (ordinal == 0 ? "" : ",") + std::to_string(amount);
    }
    const std::string occurredAt = isoTime(world.now());
    const DataNode transaction = DataNode::object({
        {"transaction_identifier", id},
        {"occurred_at", occurredAt},
        {"reason", "purchase"},
        {"virtual_currency_adjustments", amounts},
        {"good_adjustments", DataNode::array()},
        {"economy_digest", sign(world, id + "---" + sku + "---" + occurredAt)},
        {"transaction_verification_signature", sign(world, id + "---" + amountsText + "---")},
    });
    const DataNode answer = DataNode::object({{"transaction", transaction}, {"player", playerBlock(player)}});
    purchases(player)[id] = DataNode::object({{"status", "handled"}, {"answer", answer}, {"processor_sku", sku},
        {"item_code", item->get("item_code")}, {"unit_price_currency_code", item->get("unit_price_currency_code")},
        {"unit_price_amount", item->get("unit_price_amount")}, {"occurred_at", occurredAt}});
    return answer;
}

/// The game has granted the purchase. Finishing it again changes nothing.
DataNode finish(Player& player, const DataNode& call)
{
    const DataNode& body = purchaseOf(call);
    const std::string id = body.get("transaction_identifier").asString();
    DataNode& booked = purchases(player)[id];
    if (booked.isNull())
        throw Rejection("There is no purchase " + id + ".", Rejection::finalCategory);
    if (booked.get("status").asString() != "finished") {
        booked["status"] = "finished";
        player.world.note("economy_finish", body);
    }
    return DataNode::object();
}

/// A payment that failed at the store, kept once for each report.
DataNode recordFailure(Player& player, const DataNode& call)
{
    const DataNode& body = purchaseOf(call);
    DataNode& failures = player.state("economy")["failed_purchases"];
    const std::string id = body.get("transaction_identifier").asString();
    if (failures.get(id).isNull()) {
        failures[id] = body;
        player.world.note("economy_failed_purchase", body);
    }
    return DataNode::object();
}

/// Every purchase that the service booked, each with its grant signed as a transaction's.
DataNode transactionHistory(Player& player, const DataNode&)
{
    DataNode listed = DataNode::array();
    for (const auto& [id, booked] : purchases(player).members()) {
        DataNode entry = booked.get("answer").get("transaction");
        entry["real"] = true;
        entry["processor_sku"] = booked.get("processor_sku");
        entry["item_code"] = booked.get("item_code");
        entry["total_price_currency_code"] = booked.get("unit_price_currency_code");
        entry["total_price_amount"] = booked.get("unit_price_amount");
        listed.push(entry);
    }
    DataNode block = playerBlock(player);
    block["transactions"] = listed;
    return DataNode::object({{"player", block}});
}

} // namespace

} // namespace standin::Economy

namespace standin {

STANDIN_FEATURE(EconomyPurchases)
{
    using namespace Economy;
    serve(registry,
        {
            {"InAppPurchase.screen", screen},
            {"InAppPurchase.handle", handle},
            {"InAppPurchase.finish", finish},
            {"InAppPurchase.recordFailure", recordFailure},
            {"InAppPurchase.getTransactionHistory", transactionHistory},
        });
}

} // namespace standin
