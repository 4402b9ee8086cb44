/*
 * Holds the pending purchase requests in memory and mirrors them to a JSON file, so that they
 * survive a restart. Add and Delete change the list and then rewrite the whole file through Save;
 * Load reads it back and replaces the list. New requests go to the front, an order that the
 * searches rely on. A file that can't be used is set aside under another name before the list
 * starts empty, and loading problems are also sent to the remote log.
 */
#include "sdk/iap/PurchaseRequests.h"

#include "platform/base/Files.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/util/Exception.h"
#include "sdk/util/TimeUtil.h"

#include <algorithm>

namespace iap {

using namespace sdk::CollectionsUtil;
using Log = sdk::Log<PurchaseRequests>;

namespace {

/// The device's general date and time, as a player of the shipped language would read it.
constexpr std::string_view startTimePattern = "M/d/yyyy h:mm:ss tt";

} // namespace

// Reads nothing yet: the list stays empty until Load is called. The purchaser uses this list, so
// it is held weakly here to avoid two objects keeping each other alive.
PurchaseRequests::PurchaseRequests(std::weak_ptr<InAppPurchaser> inAppPurchase,
    std::shared_ptr<sdk::remotelog::ILogService> logService, std::string folder)
    : inAppPurchase(std::move(inAppPurchase))
    , logService(std::move(logService))
    , filePath(platform::Files::joinPath(folder.empty() ? sdk::DeviceInfo::PersistentDataPath() : folder, fileName))
{
}

// Inserted at the front so that Find meets the latest request for a product first. The list
// changes before the write, so the request is held in memory even if Save throws.
void PurchaseRequests::Add(PurchaseRequestPtr request)
{
    data.insert(data.begin(), std::move(request));
    Save();
}

void PurchaseRequests::Save()
{
    Log::Debug("Saving PurchaseRequests to local storage");
    sdk::JsonList entries;
    for (const PurchaseRequestPtr& request : data) {
        // The start time is written in whole seconds, so a reloaded request may appear up to a
        // second older than it was.
        sdk::JsonObject entry{
            {"request_id", request->RequestId},
            {"product_id", request->ProductId},
            {"metadata", request->Metadata},
            {"start_time", request->StartTime.toLocalTime().toString(startTimePattern)},
            {"failed", request->Failed},
        };
        // The key is left out when there is no item; on loading, the product is then looked up by
        // its id.
        if (request->PurchasableItem)
            entry.set("purchasable_item", request->PurchasableItem->ToDictionary());
        entries.push_back(std::move(entry));
    }
    // The write replaces the file in one step, so a crash never leaves half a list.
    if (!platform::Files::write(filePath, sdk::Json::Serialize(entries)))
        throw sdk::InvalidOperationException("Could not write " + filePath + ".");
}

// Matches by request id, the only field that equality compares. The file is rewritten even when
// nothing matched.
void PurchaseRequests::Delete(const PurchaseRequest& request)
{
    const auto found = std::find_if(data.begin(), data.end(), [&](const auto& held) { return *held == request; });
    if (found != data.end())
        data.erase(found);
    Save();
    Log::Info("Deleted purchaseRequest RequestId={0}", request.RequestId);
}

// Removes only the first match, which is the one added last, and does not write the file when
// there is none.
void PurchaseRequests::Delete(const Predicate& predicate)
{
    // Held, so that the request outlives its place in the list.
    if (const PurchaseRequestPtr found = Find(predicate))
        Delete(*found);
}

void PurchaseRequests::DeleteById(const std::string& requestId)
{
    Delete([&](const PurchaseRequest& request) { return request.RequestId == requestId; });
}

// The predicate gets a reference, so the list must never hold a null pointer; Load checks for that
// before keeping an entry.
PurchaseRequestPtr PurchaseRequests::Find(const Predicate& predicate) const
{
    const auto found = std::find_if(data.begin(), data.end(), [&](const auto& held) { return predicate(*held); });
    return found == data.end() ? nullptr : *found;
}

PurchaseRequestPtr PurchaseRequests::FindByProductId(const std::string& productId) const
{
    return Find([&](const PurchaseRequest& request) { return request.ProductId == productId; });
}

PurchaseRequestPtr PurchaseRequests::FindById(const std::string& requestId) const
{
    return Find([&](const PurchaseRequest& request) { return request.RequestId == requestId; });
}

PurchaseRequestPtr PurchaseRequests::GetLastPurchaseRequest() const
{
    // Of requests started in the same instant, the one added last is at the front.
    PurchaseRequestPtr newest;
    // The comparison is strict so that ties keep the one nearer the front. With starts of 10:05,
    // 10:05 and 10:00, the first 10:05 is returned.
    for (const PurchaseRequestPtr& request : data) {
        if (!newest || request->StartTime > newest->StartTime)
            newest = request;
    }
    return newest;
}

// Does not throw standard exceptions from reading or parsing: they end in an empty list with the
// file set aside. Requests already in memory are replaced, not merged.
void PurchaseRequests::Load()
{
    Log::Debug("Loading PurchaseRequests from local storage");
    try {
        // A missing file reads as an empty list, so a first run is not reported as an error.
        std::string text = "[]";
        if (platform::Files::exists(filePath)) {
            const std::optional<std::string> read = platform::Files::read(filePath);
            if (!read)
                throw sdk::InvalidOperationException("Could not read " + filePath + ".");
            text = *read;
        }

        const sdk::JsonValue parsed = DeserializeJson(text);
        const auto* entries = parsed.as<sdk::JsonList>();
        if (!entries)
            throw sdk::InvalidCastException("The pending purchases are not a list.");

        // Filled separately and moved into place at the end, so an exception midway never leaves a
        // partly loaded list.
        platform::List<PurchaseRequestPtr> kept;
        for (const sdk::JsonValue& element : *entries) {
            if (std::optional<PurchaseRequestPtr> request = parseEntry(element, text); request && *request)
                kept.push_back(std::move(*request));
        }
        data = std::move(kept);
    } catch (const std::exception& error) {
        const sdk::ExceptionPtr exception = sdk::ExceptionPtr::current();
        Log::Error(exception, "Could not load PurchaseRequests from local storage. Local data could be corrupted");
        report("warn", {{"message", error.what()}, {"stacktrace", exception.StackTrace()}});
        // One entry that throws, for example through an item whose price is text, brings the whole
        // file here, including its readable entries. The copy is made before the list is cleared.
        setAside("unreadable");
        data.clear();
    }
}

sdk::JsonValue PurchaseRequests::DeserializeJson(const std::string& text)
{
    try {
        return sdk::Json::Deserialize(text);
    } catch (const std::exception& error) {
        const sdk::ExceptionPtr exception = sdk::ExceptionPtr::current();
        Log::Error("json is malformed: {0}", exception, text);
        report("error",
            {{"exception_type", exception.fullTypeName()}, {"message", error.what()},
                {"stacktrace", exception.StackTrace()}, {"data", text}});
        // The next save would write over it, so it is kept aside first.
        setAside("malformed");
        // An empty list lets Load finish normally, so its own handler does not report and set
        // aside the same file again.
        return sdk::JsonList();
    }
}

// Gives nothing for an entry to be dropped: one that is not an object, has no request id, or has
// both failed and expired. An entry whose product is unknown is still kept, with a null item.
std::optional<PurchaseRequestPtr> PurchaseRequests::parseEntry(const sdk::JsonValue& element, const std::string& text)
{
    const auto* entry = element.as<sdk::JsonObject>();
    if (!entry) {
        LogRequestIsNull(element);
        return std::nullopt;
    }
    const std::optional<std::string> requestId = entry->contains("request_id") && !entry->at("request_id").isNull()
        ? std::optional(GetString(*entry, "request_id"))
        : std::nullopt;
    const std::string productId = GetString(*entry, "product_id");
    const PurchasableItemPtr item = ParseOrFindPurchasableItem(GetDictionary(*entry, "purchasable_item"), productId);
    if (!requestId) {
        LogMalformedRequest(text);
        return std::nullopt;
    }

    auto request = std::make_shared<PurchaseRequest>();
    request->RequestId = *requestId;
    request->PurchasableItem = item;
    // The item's product id wins over the entry's own; the entry's serves only when no item was
    // found.
    request->ProductId = item ? item->ProductId : productId;
    if (const sdk::JsonObject* metadata = GetDictionary(*entry, "metadata"))
        request->Metadata = *metadata;
    request->StartTime = ParseStartTime(GetString(*entry, "start_time"));
    request->Failed = GetBool(*entry, "failed");
    // Both conditions are needed. An expired request that has not failed stays, since the store
    // may still answer it.
    if (request->Failed && request->HasExpired()) {
        Log::Info("PurchaseRequest failed and expired. RequestId={0}", request->RequestId);
        sendRemoteLog(logService, "info",
            {{"code", "purchase_request_expired"}, {"message", "request_expired"}, {"request_id", request->RequestId}});
        return std::nullopt;
    }
    return request;
}

// Prefers the item saved with the request, which still describes the product after it has left the
// catalog. The purchaser's current items are tried only when that one is absent or invalid. The
// result may be null.
PurchasableItemPtr PurchaseRequests::ParseOrFindPurchasableItem(
    const sdk::JsonObject* itemMap, const std::string& productId)
{
    PurchasableItemPtr item = itemMap ? PurchasableItem::FromDictionary(*itemMap) : nullptr;
    if (!item && !productId.empty()) {
        if (const auto purchaser = inAppPurchase.lock())
            item = purchaser->PurchasableItemsByProductId().valueOr(productId);
    }
    if (!item) {
        Log::Warn("Could not load PurchaseRequest. ProductId={0} no longer exists", productId);
        report("warn", {{"message", "product_does_not_exist"}, {"product_id", productId}});
    }
    return item;
}

platform::DateTime PurchaseRequests::ParseStartTime(const std::string& text)
{
    // Read as local time because Save writes local time; reading it as UTC would shift the start
    // by the device's offset.
    if (const auto parsed = platform::DateTime::tryParse(text, platform::DateTime::Zone::Local))
        return *parsed;
    Log::Warn("cannot parse date for PurchaseRequest. StartTime={0}", text);
    report("warn", {{"message", "unable_to_parse_start_time"}, {"start_time", text}});
    // Falling back to the present gives the request a full new expiry period instead of making it
    // expire at once.
    return sdk::TimeUtil::CurrentDateTime();
}

void PurchaseRequests::setAside(const std::string& reason)
{
    // Kept beside the file rather than deleted: it may hold the only record of a purchase that was paid for.
    if (!platform::Files::exists(filePath))
        return;
    // The reason and the time go into the name, as in ".malformed-" followed by the timestamp, so
    // copies from different times don't replace each other.
    const std::string copy = filePath + "." + reason + "-" + std::to_string(sdk::TimeUtil::CurrentTimestamp());
    const std::optional<std::string> contents = platform::Files::read(filePath);
    // The original is removed only after its copy has been written; if either step fails, it stays
    // where it is.
    if (contents && platform::Files::write(copy, *contents))
        platform::Files::remove(filePath);
    Log::Warn("Set the pending purchases aside as {0}", copy);
}

void PurchaseRequests::LogRequestIsNull(const sdk::JsonValue& obj)
{
    Log::Warn("Unable to load purchase request because obj is null");
    sendRemoteLog(logService, "warn",
        {{"code", "purchase_requests_load_failed"}, {"message", "request_obj_null"},
            {"object", obj.isNull() ? "null" : sdk::Json::Serialize(obj)}});
}

// The payload is the text of the whole file, not just the entry that lacks its request id.
void PurchaseRequests::LogMalformedRequest(const std::string& jsonData)
{
    Log::Warn("malformed PurchaseRequest. Payload={0}", jsonData);
    report("warn", {{"message", "malformed_purchase_request"}, {"payload", jsonData}});
}

// Puts the shared code on the entry, so that callers supply only the details that differ.
void PurchaseRequests::report(const std::string& level, sdk::StringMap entry) const
{
    sdk::StringMap full{{"code", "purchase_requests_load_failed"}};
    for (const auto& [key, value] : entry)
        full.set(key, value);
    sendRemoteLog(logService, level, full);
}

} // namespace iap
