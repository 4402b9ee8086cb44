#pragma once

#include "economy/core/DictionaryUtils.h"
#include "platform/base/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

class Item;
class Price;

/// What was bought, how many and when. Prices, extra data and texts are held by reference.
class Purchase {
public:
    static constexpr const char* LOG_TAG = "PURCHASE";

    virtual ~Purchase() = default;

    /// The kind named by the stored "class": a real-money purchase for its own tag, a virtual one otherwise.
    static std::shared_ptr<Purchase> FromDictionary(const JsonMap& map);

    virtual std::string ToString() const { return "economy::Purchase"; }
    virtual JsonMap ToDictionary() const = 0;

    Text ItemCode;
    Text ItemVariantCode;
    Text ItemName;
    Text ItemDescription;
    int64_t Quantity = 1;
    platform::DateTime Timestamp;
    /// The transaction record that holds the purchase carries the same identifier.
    Text TransactionIdentifier;
    JsonMap ItemXData;
    /// Set only by callers that restore purchases; the library never does.
    bool IsRestore = false;

protected:
    Purchase(Text transactionIdentifier, Text variantCode);
    /// One or more units of the item, now, under a new identifier.
    Purchase(const Item& item, int64_t quantity);
    Purchase(Text itemDescription, Text itemCode, Text itemVariantCode, Text itemName, JsonMap itemXData,
        int64_t quantity, platform::DateTime timestamp, Text transactionIdentifier, bool restore);
    Purchase(const Purchase&) = default;

    /// The keys that both kinds share, under the given kind tag.
    JsonMap CommonDictionary(const std::string& kind, const Text& itemSku) const;
    /// Reads the shared keys back; gives the stored item SKU.
    Text ReadCommon(const JsonMap& map);
};

/// A purchase paid at a payment store.
class RealMoneyPurchase : public Purchase {
public:
    RealMoneyPurchase(Text itemSku, Text variantCode, Text signature, Text receiptUser, Text requestId, JsonMap xData);
    RealMoneyPurchase(Text itemSku, Text variantCode, platform::DateTime timestamp, Text developerPayload,
        Text signedData, Text signature, Text transactionIdentifier, Text notificationId, Text requestId, JsonMap xData,
        Text trackingId);
    RealMoneyPurchase(Text itemSku, Text variantCode, platform::DateTime timestamp, Text receiptData,
        Text transactionIdentifier, Text requestId, JsonMap xData, Text trackingId);
    RealMoneyPurchase(Text itemCode, Text itemVariantCode, Text itemName, Text itemDescription, int64_t quantity,
        platform::DateTime timestamp, Text transactionIdentifier, JsonMap itemXData, bool restore, Text itemSku,
        std::shared_ptr<Price> itemRealPrice, std::shared_ptr<Price> itemLocalizedRealPrice, Text receiptData,
        Text receiptSignature, Text developerPayload, Text notificationId, Text receiptUser, Text requestId,
        JsonMap xData, Text trackingId, bool purchaseFinished);
    /// A deep copy of the prices and of both extra-data maps; the maps' values stay shared.
    RealMoneyPurchase(const RealMoneyPurchase& purchase);

    /// Takes the SKU, variant, prices, texts and extra data of the item, sharing its objects. A null item changes
    /// nothing.
    void PopulatePurchaseFromItem(const std::shared_ptr<Item>& item);

    std::string ToString() const override { return DictionaryUtils::Print(ToDictionary()); }
    JsonMap ToDictionary() const override;
    static std::shared_ptr<RealMoneyPurchase> FromDictionary(const JsonMap& map);

    Text ItemSku;
    std::shared_ptr<Price> ItemPrice;
    std::shared_ptr<Price> ItemLocalizedPrice;
    Text ReceiptData;
    Text ReceiptSignature;
    Text DeveloperPayload;
    Text NotificationId;
    Text ReceiptUser;
    /// The key of the queued purchase.
    Text RequestId;
    /// Ties the purchase's tracking events together.
    Text TrackingId;
    /// The purchase request's additional properties; a failed purchase keeps its error under "error_message".
    JsonMap XData;
    bool PurchaseFinished = false;
};

/// A purchase paid in a virtual currency.
class VirtualPurchase : public Purchase {
public:
    /// The quantity of the item at the given price per unit.
    VirtualPurchase(const Item& item, std::shared_ptr<Price> price, int64_t quantity);
    VirtualPurchase(Text itemSku, Text itemCode, Text itemVariantCode, Text itemName, Text itemDescription,
        int64_t quantity, platform::DateTime timestamp, Text transactionIdentifier, JsonMap itemXData, bool restore,
        std::shared_ptr<Price> virtualPrice);

    std::string ToString() const override { return "economy::VirtualPurchase"; }
    JsonMap ToDictionary() const override;
    static std::shared_ptr<VirtualPurchase> FromDictionary(const JsonMap& map);

    Text ItemSku;
    /// The price paid for each unit.
    std::shared_ptr<Price> ItemPrice;
};

} // namespace economy
