// The app store's server: each purchase that a device makes is recorded and signed here, so that no key that can sign
// one ever leaves the server.

#include "standin/backend/AppStore.h"

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/SecureRandom.h"
#include "platform/base/Signatures.h"
#include "standin/core/Content.h"
#include "standin/core/Registry.h"

namespace standin::AppStore {

namespace {

DataNode& keys(World& world)
{
    return world.store.open("app_store");
}

/// Only what the device's store sells can be bought.
bool isListed(const World& world, const std::string& productId)
{
    const std::string path = world.content.folder() + "/device/store_listings.json";
    if (productId.empty() || !Files::exists(path))
        return false;
    const DataNode listings = readDataFile(path);
    for (const DataNode& listing : listings.get("products").items()) {
        if (listing.get("product_id").asString() == productId)
            return true;
    }
    return false;
}

/// The store's own form of an order: what the device's store, which made them itself, called its orders.
bool isOwnOrderId(const std::string& orderId)
{
    return orderId.starts_with("LOCAL.") && orderId.size() > 6;
}

/// A purchase of the product, as the store's record of it and the record's signature in Base64, kept under its order.
/// The device asks for a new one once the player has said yes on the store's sheet (no money is involved), and for one
/// that it bought before the store's server signed anything, which names its own order, token and time: that is
/// recorded and signed once, and asked again gets the same record.
DataNode purchase(World& world, const Request&, const DataNode& body)
{
    const std::string productId = body.get("product_id").asString();
    const std::string olderOrder = body.get("order_id").asString();
    DataNode& orders = keys(world)["orders"];
    if (!olderOrder.empty()) {
        if (const DataNode& kept = orders.get(olderOrder); !kept.isNull()) {
            if (DataNode::parse(kept.get("purchase_data").asString()).get("productId").asString() != productId)
                throw Refusal("The order " + olderOrder + " is of another product.", Refusal::badRequest);
            return kept;
        }
        if (!isOwnOrderId(olderOrder) || body.get("purchase_token").asString().empty())
            throw Refusal("The store never made the order " + olderOrder, Refusal::notFound);
    }
    if (!isListed(world, productId))
        throw Refusal("The store does not sell " + productId, Refusal::notFound);
    const std::string orderId = olderOrder.empty() ? "LOCAL." + newGuid() : olderOrder;
    const std::string record = DataNode::object(
        {
            {"orderId", orderId},
            {"packageName", "local.store"},
            {"productId", productId},
            {"purchaseTime", olderOrder.empty() ? world.now() * 1000 : body.get("purchase_time").asLong()},
            {"purchaseState", 0},
            {"purchaseToken",
                olderOrder.empty() ? toHex(secureRandomBytes(16)) : body.get("purchase_token").asString()},
            {"developerPayload", ""},
        })
                                   .toText();
    const std::string signature = signatureOf(world, record);
    if (signature.empty())
        throw Refusal("The store cannot sign purchases.", Refusal::internalError, "server.internal");
    orders[orderId] = DataNode::object({{"purchase_data", record}, {"signature", signature}});
    return orders.get(orderId);
}

} // namespace

void keepSigningKey(World& world)
{
    DataNode& kept = keys(world);
    if (!kept.get("public_key").asString().empty())
        return;
    const Signatures::KeyPair pair = Signatures::newKeyPair();
    if (pair.privateKey.empty())
        throw Fault("The store could not make its signing key.");
    kept = DataNode::object({{"private_key", pair.privateKey}, {"public_key", pair.publicKey}});
}

DataNode recordOf(World& world, const std::string& orderIdOrToken)
{
    const DataNode& orders = keys(world).get("orders");
    const DataNode* found = &orders.get(orderIdOrToken);
    for (const auto& [orderId, order] : orders.members()) {
        if (!found->isNull() || orderIdOrToken.empty())
            break;
        if (DataNode::parse(order.get("purchase_data").asString()).get("purchaseToken").asString() == orderIdOrToken)
            found = &order;
    }
    const DataNode& kept = *found;
    const std::optional<std::string> signature = fromBase64(kept.get("signature").asString());
    const std::string record = kept.get("purchase_data").asString();
    if (kept.isNull() || !signature || !hasSigned(world, record, *signature))
        return {};
    return DataNode::object({{"purchase_data", record}, {"signature", kept.get("signature")}});
}

bool hasSigned(World& world, std::string_view record, std::string_view signature)
{
    return Signatures::verify(keys(world).get("public_key").asString(), record, signature);
}

std::string signatureOf(World& world, std::string_view record)
{
    const std::string signature = Signatures::sign(keys(world).get("private_key").asString(), record);
    return signature.empty() ? std::string() : toBase64(signature);
}

void trust(World& world, bool trusted)
{
    DataNode& kept = keys(world);
    kept["public_key"] =
        trusted ? Signatures::publicKeyOf(kept["private_key"].asString()) : Signatures::newKeyPair().publicKey;
}

STANDIN_FEATURE(AppStore)
{
    registry.service("store/purchases", purchase);
}

} // namespace standin::AppStore
