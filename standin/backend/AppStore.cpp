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

/// A new purchase of the product, as the store's record of it and the record's signature in Base64. The device asks
/// for it once the player has said yes on the store's sheet; no money is involved.
DataNode purchase(World& world, const Request&, const DataNode& body)
{
    const std::string productId = body.get("product_id").asString();
    if (!isListed(world, productId))
        throw Refusal("The store does not sell " + productId, Refusal::notFound);
    const std::string record = DataNode::object({
                                                    {"orderId", "LOCAL." + newGuid()},
                                                    {"packageName", "local.store"},
                                                    {"productId", productId},
                                                    {"purchaseTime", world.now() * 1000},
                                                    {"purchaseState", 0},
                                                    {"purchaseToken", toHex(secureRandomBytes(16))},
                                                    {"developerPayload", ""},
                                                })
                                   .toText();
    const std::string signature = signatureOf(world, record);
    if (signature.empty())
        throw Refusal("The store cannot sign purchases.", Refusal::internalError, "server.internal");
    return DataNode::object({{"purchase_data", record}, {"signature", signature}});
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
