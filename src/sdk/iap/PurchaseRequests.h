#pragma once

#include "sdk/iap/PurchaseRequest.h"

#include <functional>

namespace sdk::remotelog {
class ILogService;
}

namespace iap {

class InAppPurchaser;

/// The purchases asked for and not yet answered, newest first, kept in "purchase_requests.json" after every change.
class PurchaseRequests {
public:
    using Predicate = std::function<bool(const PurchaseRequest&)>;

    static constexpr const char* fileName = "purchase_requests.json";

    /// The purchaser gives the items of requests that the file kept without one. The file is in the folder, by
    /// default the app's persistent data folder.
    PurchaseRequests(std::weak_ptr<InAppPurchaser> inAppPurchase,
        std::shared_ptr<sdk::remotelog::ILogService> logService, std::string folder = {});

    void Add(PurchaseRequestPtr request);
    /// Throws when the file cannot be written.
    void Save();
    /// Empties the list; the file keeps its content until the next save.
    void Clear() { data.clear(); }
    void Delete(const PurchaseRequest& request);
    void Delete(const Predicate& predicate);
    void DeleteById(const std::string& requestId);

    PurchaseRequestPtr Find(const Predicate& predicate) const;
    PurchaseRequestPtr FindByProductId(const std::string& productId) const;
    PurchaseRequestPtr FindById(const std::string& requestId) const;
    /// The newest by start time. The list keeps its order, so later finds see what they saw before.
    PurchaseRequestPtr GetLastPurchaseRequest() const;

    /// Reads the file. A file that cannot be read is set aside beside it, never deleted, and the list starts empty.
    void Load();

    const platform::List<PurchaseRequestPtr>& requests() const { return data; }
    const std::string& path() const { return filePath; }

private:
    /// The parsed text; an empty list, once reported, when the parser itself fails.
    sdk::JsonValue DeserializeJson(const std::string& text);
    std::optional<PurchaseRequestPtr> parseEntry(const sdk::JsonValue& element, const std::string& text);
    PurchasableItemPtr ParseOrFindPurchasableItem(const sdk::JsonObject* itemMap, const std::string& productId);
    platform::DateTime ParseStartTime(const std::string& text);
    void setAside(const std::string& reason);
    void LogRequestIsNull(const sdk::JsonValue& obj);
    void LogMalformedRequest(const std::string& jsonData);
    void report(const std::string& level, sdk::StringMap entry) const;

    platform::List<PurchaseRequestPtr> data;
    std::weak_ptr<InAppPurchaser> inAppPurchase;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::string filePath;
};

} // namespace iap
