#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyListener.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <memory>
#include <string>

namespace economy {

class Item;
class RealMoneyPurchase;

/// The platform store that the library's real-money purchases go through. The facade prepares it once, starts it
/// when the account is synced and releases it when the library closes; the platform's answers reach the object
/// "StoreFrontListener".
class StoreFront {
public:
    virtual ~StoreFront() = default;
    virtual void Initialize() = 0;
    virtual void Startup() = 0;
    virtual void OnDispose() = 0;
    /// Starts a payment at the platform store; the outcome comes back later, as a message to the listener object.
    virtual void Purchase(
        const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId) = 0;
    /// Tells the platform store that the purchase has been dealt with, so that it may forget it.
    virtual void ClosePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) = 0;
    /// Asks the platform store for the localized prices of these products; they are written into the catalog later.
    virtual void UpdateItemPrices(const platform::List<std::string>& itemSkus) = 0;
    virtual void FinishPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) = 0;
    virtual void ReconcilePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) = 0;
    virtual void RecordFailedPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) = 0;
    virtual void RestoreNonConsumablePurchases() = 0;
    virtual void CreatePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId) = 0;
    virtual void CreateFailedPurchase(const std::string& transactionIdentifier, const Text& itemSku,
        const Text& variantCode, const std::string& errorMessage) = 0;
    virtual void EnableLogging() = 0;
    virtual bool CanMakePayments() = 0;
    /// What goes with every purchase callback: whether the queued request waits for approval.
    virtual AdditionalDetails GetAdditionalPurchaseDetails(const Text& requestId) = 0;
};

/// The store front of the configured purchase processing mode.
class StoreFrontFactory {
public:
    /// Throws an invalid-operation error for a mode without a store front.
    static StoreFront& GetInstance();
};

} // namespace economy
