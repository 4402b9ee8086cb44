/*
 * Carries player messages, incentives, coupons and custom attributes between the game and its
 * storage or the remote service. Messages are read and acknowledged through local storage, whereas
 * the other requests build a JSON map and send it with a listener made for that request. The
 * Handle methods turn the answers into calls on the game's listener, which may be null. Answers to
 * an applied incentive or coupon first go through one shared step that verifies and stores the
 * player data in them, so the listener hears of success only once the data is in place. Custom
 * attribute answers can also report a new catalog version.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyListener.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransactionManager.h"

#include <stdexcept>

namespace economy {

platform::List<std::shared_ptr<PlayerMessage>> EconomyManager::GetPlayerMessages(bool acknowledged) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetPlayerMessages(acknowledged);
}

platform::List<std::shared_ptr<PlayerMessage>> EconomyManager::GetAllPlayerMessages() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetAllPlayerMessages();
}

std::shared_ptr<PlayerMessage> EconomyManager::GetPlayerMessage(const std::string& code) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetPlayerMessage(code);
}

void EconomyManager::AcknowledgePlayerMessage(const std::string& code)
{
    CheckStartupHasFinished();
    LocalStorageFactory::GetInstance().AcknowledgePlayerMessage(code);
}

bool EconomyManager::HasUnacknowledgedPlayerMessages() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().HasUnacknowledgedPlayerMessages();
}

// Builds the body that PrepareIncentive and ApplyIncentive share. The variant_code entry is set
// even when the item has no variant, whereas x_data is present only if a map was passed.
JsonMap EconomyManager::GetIncentiveData(const std::string& sku, const Text& variantCode, const JsonMap& xData)
{
    JsonMap parameters = newJsonMap({{"processor_sku", sku}, {"variant_code", DictionaryUtils::ValueOf(variantCode)}});
    if (xData)
        parameters->set("x_data", xData);
    return parameters;
}

namespace {

// Throws std::invalid_argument for a null item and otherwise hands back the very reference it was
// given. The result is therefore valid only as long as the argument: pass a named pointer, not a
// temporary.
const std::shared_ptr<Item>& checkedItem(const std::shared_ptr<Item>& item)
{
    // An empty SKU is still a SKU; only a missing item is refused. The item record always holds a SKU text.
    if (!item)
        throw std::invalid_argument("Item is null or does not contain sku");
    return item;
}

} // namespace

void EconomyManager::PrepareIncentive(
    const std::shared_ptr<Item>& item, JsonMap xData, std::shared_ptr<GenericRequestListener> listener)
{
    CheckStartupHasFinished();
    const auto& checked = checkedItem(item);
    RemoteServiceFactory::GetInstance().PrepareIncentive(GetIncentiveData(checked->Sku, checked->VariantCode, xData),
        PrepareIncentiveRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::ApplyIncentive(
    const std::shared_ptr<Item>& item, JsonMap xData, std::shared_ptr<GenericRequestListener> listener)
{
    CheckStartupHasFinished();
    const auto& checked = checkedItem(item);
    RemoteServiceFactory::GetInstance().ApplyIncentive(GetIncentiveData(checked->Sku, checked->VariantCode, xData),
        ApplyIncentiveRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::ApplyCoupon(const std::string& couponCode, std::shared_ptr<ApplyCouponListener> listener)
{
    CheckStartupHasFinished();
    // A coupon is sent as a virtual transaction. The identifier is made anew on each call, so
    // applying the same code twice sends two different identifiers.
    JsonMap parameters = newJsonMap({{"transaction_identifier", CryptoUtils::GenerateGuid()},
        {"occurred_at", DictionaryUtils::ValueOf(DateUtils::CurrentTimestampInISO8601())},
        {"coupon_code", couponCode}});
    RemoteServiceFactory::GetInstance().CreateVirtualTransaction(
        parameters, ApplyCouponRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::FetchAllCustomAttributes(std::shared_ptr<CustomAttributesListener> listener)
{
    FetchCustomAttributes(std::nullopt, std::move(listener));
}

// Without a key the request carries no blobKey entry at all, which is how FetchAllCustomAttributes
// asks for everything. An empty key still counts as a key and is sent.
void EconomyManager::FetchCustomAttributes(const Text& blobKey, std::shared_ptr<CustomAttributesListener> listener)
{
    JsonMap parameters = newJsonMap();
    if (blobKey)
        parameters->set("blobKey", *blobKey);
    RemoteServiceFactory::GetInstance().FetchAllCustomAttributes(
        parameters, CustomAttributesRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

// Sends the attributes as one named blob: the key "profile" with color set to red becomes
// {"profile": {"color": "red"}}. Without a blob key the name "default" is used, and an empty
// attribute map still sends an empty blob.
void EconomyManager::StoreCustomAttributes(const Text& blobKey,
    const platform::OrderedMap<std::string, std::string>& attributes,
    std::shared_ptr<CustomAttributesListener> listener)
{
    JsonMap blob = newJsonMap();
    for (const auto& [name, value] : attributes)
        blob->set(name, value);
    JsonMap parameters = newJsonMap({{blobKey.value_or("default"), blob}});
    RemoteServiceFactory::GetInstance().StoreCustomAttributes(
        parameters, CustomAttributesRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

// Wraps the single pair in a map and leaves the rest to StoreCustomAttributes. The two keys fall
// back separately, so with neither given the body is {"default": {"default": value}}.
void EconomyManager::StoreCustomAttribute(const Text& blobKey, const Text& attributeKey,
    const std::string& attributeValue, std::shared_ptr<CustomAttributesListener> listener)
{
    platform::OrderedMap<std::string, std::string> attributes;
    attributes.set(attributeKey.value_or("default"), attributeValue);
    StoreCustomAttributes(blobKey, attributes, std::move(listener));
}

// Returns whether the player data in an answer was stored. If parsing yields nothing or the
// signature check fails, storage stays as it was, and the callers turn the false into an error for
// their listener.
bool EconomyManager::storeSignedPlayerData(const JsonMap& data)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    auto playerData = Parser::ParsePlayerData(data, storage.GetCurrencies());
    if (!playerData || !Parser::CheckPlayerDataSignatures(*playerData)) {
        TrackHelper::LogSignatureError("playerData");
        return false;
    }
    // Storage receives the result of ApplyTransactionsLocally, not the data as the service sent
    // it; storing playerData directly would skip that step.
    storage.StorePlayerData(EconomyTransactionManager::GetInstance().ApplyTransactionsLocally(playerData), false);
    return true;
}

void EconomyManager::HandlePrepareIncentiveData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    // A prepare answer changes nothing in storage, so without a listener there is nothing left to
    // do.
    if (!listener)
        return;
    // A request that went through can still carry a refusal. That gives PrepareIncentiveError,
    // while a failed request gives ServerCommunicationError in HandlePrepareIncentiveError.
    if (DictionaryUtils::GetBool(data, "prepared"))
        listener->OnSuccess();
    else
        listener->OnError(
            EconomyErrorCode::PrepareIncentiveError, "Could not prepare the given incentive for the current user");
}

void EconomyManager::HandlePrepareIncentiveError(
    JsonMap, int32_t, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
}

void EconomyManager::HandleApplyIncentiveData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    // Must stay ahead of the listener test: the player data has to be stored even when nobody is
    // listening.
    const bool stored = storeSignedPlayerData(data);
    if (!listener)
        return;
    if (stored)
        listener->OnSuccess();
    else
        listener->OnError(EconomyErrorCode::ServerCommunicationError, "could not verify data signature");
}

void EconomyManager::HandleApplyIncentiveError(
    JsonMap, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    if (!listener)
        return;
    // These two codes are reported as a refusal of the incentive itself; any other code, such as
    // 500, is reported as a communication error.
    const bool refused = errorCode == 422 || errorCode == 428;
    listener->OnError(
        refused ? EconomyErrorCode::ApplyIncentiveError : EconomyErrorCode::ServerCommunicationError, message);
}

void EconomyManager::HandleApplyCouponData(JsonMap data, std::shared_ptr<ApplyCouponListener> listener)
{
    // As with incentives, storing does not depend on there being a listener.
    const bool stored = storeSignedPlayerData(data);
    if (!listener)
        return;
    if (!stored) {
        listener->OnError(EconomyErrorCode::ServerCommunicationError, "could not verify data signature");
        return;
    }
    // Reached only after the player data was verified and stored, so a listener that reads the
    // player's state from here sees the effect of the coupon's answer.
    listener->OnSuccess(Parser::ParseVirtualTransaction(data, LocalStorageFactory::GetInstance().GetCurrencyCodes()));
}

void EconomyManager::HandleApplyCouponError(
    JsonMap data, int32_t, const std::string& message, std::shared_ptr<ApplyCouponListener> listener)
{
    if (!listener)
        return;
    // A missing reason becomes an empty string, which matches neither code below and so ends as
    // InvalidCouponCodeError, as does a reason not listed here.
    const std::string reason = DictionaryUtils::OptString(data, "error_reason", std::string()).value_or("");
    const bool used = reason == "COUPON_CODE_USED_BY_PLAYER" || reason == "COUPON_CODE_USED_UP";
    listener->OnError(
        used ? EconomyErrorCode::AlreadyUsedCouponCodeError : EconomyErrorCode::InvalidCouponCodeError, message);
}

void EconomyManager::HandleCustomAttributesData(JsonMap data, std::shared_ptr<CustomAttributesListener> listener)
{
    JsonMap attributes = DictionaryUtils::GetDictionary(data, "custom_attributes");
    // Only a missing map is a parse error. A custom_attributes map that is present but empty goes
    // on to OnSuccess with no blobs.
    if (!attributes) {
        if (listener)
            listener->OnError(EconomyErrorCode::ParseError, "Missing Custom Attributes field in response.");
        return;
    }
    CustomAttributesListener::Blobs blobs;
    for (const auto& [key, value] : *attributes) {
        // Entries that are not maps are skipped, and within a blob only text values are kept. From
        // {"a": {"x": "1", "n": 2}, "b": 5} the listener gets "a" with just "x", and no "b". A
        // blob that loses all its values is still passed on, empty.
        if (!value.is<JsonMap>())
            continue;
        platform::OrderedMap<std::string, std::string> blob;
        for (const auto& [name, attribute] : *value.as<JsonMap>())
            if (attribute.is<std::string>())
                blob.set(name, attribute.as<std::string>());
        blobs.set(key, blob);
    }
    if (listener)
        listener->OnSuccess(blobs);
    // Done after the listener has been called, so a catalog fetch started by a new version follows
    // the answer the game was waiting for.
    HandleCatalogVersion(DictionaryUtils::OptString(data, "catalog_version", std::nullopt));
}

void EconomyManager::HandleCustomAttributesError(
    JsonMap data, int32_t, const std::string& message, std::shared_ptr<CustomAttributesListener> listener)
{
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
    // A failed answer may name a catalog version too, so it is checked here as it is after a
    // success.
    HandleCatalogVersion(DictionaryUtils::OptString(data, "catalog_version", std::nullopt));
}

void EconomyManager::HandleRecordEventsData(JsonMap, std::shared_ptr<RecordEventListener> listener)
{
    if (listener)
        listener->OnSuccess();
}

// The error code and message go no further, since the listener's OnError is called without
// arguments.
void EconomyManager::HandleOnEconomyCallabckError(
    JsonMap, int32_t, const std::string&, std::shared_ptr<RecordEventListener> listener)
{
    if (listener)
        listener->OnError();
}

} // namespace economy
