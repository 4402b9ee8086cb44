// The payments back end: signed catalogs, the risk screen, receipt validation and what a player has bought.

#include "platform/base/DateTime.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Hashes.h"
#include "standin/backend/AppStore.h"
#include "standin/core/Content.h"
#include "standin/core/Registry.h"
#include "standin/features/Purchases.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

const DataNode& settings(const World& world)
{
    return world.content.setting("payments");
}

std::string signature(HashKind kind, const std::string& key, std::string_view text)
{
    return hmacBytes(kind, key, text);
}

/// The catalog entries that the app is sold, from the copy that it ships.
DataNode catalogEntries(const World& world, const std::string& fileName)
{
    const auto path = Files::pathInside(world.content.folder() + "/IAP", fileName);
    if (!path || !Files::exists(*path))
        return DataNode();
    return readDataFile(*path).get("catalog");
}

/// Every store sells the same products, so any catalog tells what one is.
DataNode catalogEntry(const World& world, const std::string& productId)
{
    for (const std::string& name : Files::fileNames(world.content.folder() + "/IAP")) {
        const DataNode entries = catalogEntries(world, name);
        for (const DataNode& entry : entries.items()) {
            if (entry.get("product_id").asString() == productId)
                return entry;
        }
    }
    return DataNode();
}

/// A catalog as the back end publishes it, signed afresh. The digest covers the entries written compactly, which is
/// how the client writes them again before it checks.
Response catalog(World& world, const Request& request)
{
    const DataNode entries = catalogEntries(world, Files::nameOf(request.path));
    if (entries.isNull())
        throw Refusal("There is no catalog " + request.path, Refusal::notFound);
    const std::string key = settings(world).get("catalog_key").asString();
    const DataNode published = DataNode::object({
        {"digest", toHex(signature(HashKind::Sha256, key, entries.toText()))},
        {"generatedTimestamp", world.now()},
        {"catalog", entries},
    });
    return {.body = published.toText(), .contentType = "application/json"};
}

/// Tells whether a purchase may go ahead. Only a message signed with the shared risk key is judged.
Response screen(World& world, const Request& request)
{
    const std::string msg = request.query.get("msg").asString();
    const std::string sig = request.query.get("sig").asString();
    const std::string expected =
        toBase64Url(signature(HashKind::Sha1, settings(world).get("risk_key").asString(), msg));
    if (msg.empty() || !secretsEqual(sig, expected))
        throw Refusal("The risk message is not signed with our key.", Refusal::unauthorized);
    const std::optional<std::string> message = fromBase64(msg);
    if (!message)
        throw Refusal("The risk message is not Base64.");
    world.note("risk", DataNode::parse(*message));
    const std::string action = settings(world).get("risk_action").asString();
    const DataNode verdict = DataNode::object({{"success", true}, {"action", action.empty() ? "accept" : action}});
    return {.body = verdict.toText(), .contentType = "application/json"};
}

/// Grants a purchase whose receipt the store signed, as its public key tells, once for all players: a receipt that was
/// granted before gives nothing more, and to anyone but its buyer it is no valid receipt at all.
DataNode validate(Player& player, const DataNode& body)
{
    World& world = player.world;
    std::string receipt = body.get("receipt_data").asString();
    std::string signature = body.get("receipt_signature").asString();
    // The second store's device names its user and the order, and hands on no record: the store's server has it.
    if (body.has("receipt_user_id") && signature.empty()) {
        const DataNode kept = AppStore::recordOf(world, body.get("transaction_identifier").asString());
        receipt = kept.get("purchase_data").asString();
        signature = kept.get("signature").asString();
    }
    const std::optional<std::string> signed_ = fromBase64(signature);
    if (!signed_ || !AppStore::hasSigned(world, receipt, *signed_))
        return DataNode::object({{"status", false}, {"reason", "invalid_signature"}});

    DataNode record;
    try {
        record = DataNode::parse(receipt);
    } catch (const Fault&) {
        return DataNode::object({{"status", false}, {"reason", "unknown_product"}});
    }
    const std::string orderId = record.get("orderId").asString();
    const std::string productId = record.get("productId").asString();
    const DataNode entry = catalogEntry(world, productId);
    if (orderId.empty() || productId != body.get("product_id").asString() || entry.isNull())
        return DataNode::object({{"status", false}, {"reason", "unknown_product"}});

    DataNode& receipts = world.store.open("payments")["receipts"];
    const DataNode& buyer = receipts.get(orderId);
    if (!buyer.isNull() && buyer.asString() != player.id())
        return DataNode::object({{"status", false}, {"reason", "replayed"}});
    if (buyer.isNull()) {
        receipts[orderId] = player.id();
        Purchases::grant(player,
            {.transactionId = orderId,
                .packageKey = entry.get("metadata").get("qpayments_grant_code").asString(),
                .amount = body.get("localized_amount").asDouble(entry.get("usd_amount").asDouble()),
                .currency = body.get("localized_currency").asString().empty()
                    ? "USD"
                    : body.get("localized_currency").asString()});
        player.state("payments")["history"].push(DataNode::object({
            {"transaction_identifier", orderId},
            {"product_id", productId},
            {"os", body.get("device").get("os").asString()},
            {"occurred_at",
                DateTime::fromUnixSeconds(static_cast<double>(world.now())).toString("yyyy-MM-dd'T'HH:mm:ss'Z'")},
        }));
    }
    return DataNode::object({{"status", true}, {"transaction_identifier", orderId}});
}

DataNode history(Player& player, const DataNode& body)
{
    const int page = std::max(1, body.get("page").asInt(1));
    const int perPage = std::clamp(body.get("per_page").asInt(100), 0, 100);
    const List<DataNode>& all = player.state("payments").get("history").items();
    DataNode shown = DataNode::array();
    for (size_t index = static_cast<size_t>((page - 1) * perPage); index < all.size() && shown.size() < perPage;
        ++index)
        shown.push(all[index]);
    return DataNode::object({{"transaction_history", shown}});
}

/// One path, told apart by the method that the service client names in a header.
DataNode transactions(World& world, const Request& request, const DataNode& body)
{
    Player player = Gateway::caller(world, request);
    if (request.header("x-http-method-override") == "GET")
        return history(player, body);
    return validate(player, body);
}

DataNode failedTransaction(World& world, const Request& request, const DataNode& body)
{
    Gateway::caller(world, request);
    world.note("failed_transaction", body);
    return DataNode::object();
}

/// Store details in US dollars, for the store that has none of its own.
DataNode products(World& world, const Request& request, const DataNode& body)
{
    Gateway::callerIfAny(world, request);
    DataNode found = DataNode::array();
    for (const DataNode& id : body.get("product_ids").items()) {
        const DataNode entry = catalogEntry(world, id.asString());
        if (entry.isNull())
            continue;
        const double usd = entry.get("usd_amount").asDouble();
        const std::string price = formatText("{0:C}", usd);
        found.push(DataNode::object({{"product_id", id}, {"name", entry.get("name")},
            {"description", entry.get("name")}, {"currency", "USD"}, {"display_price", price}, {"price_amount", usd}}));
    }
    return DataNode::object({{"products", found}});
}

} // namespace

STANDIN_FEATURE(Payments)
{
    registry.get("/catalog/*", catalog);
    registry.get("/risk/riskservice/riskservice", screen);
    registry.service("iap/v3/transactions", transactions);
    registry.service("iap/v3/failed_transactions", failedTransaction);
    registry.service("iap/v3/products", products);
}

} // namespace standin
