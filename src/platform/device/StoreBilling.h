#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/device/DeviceBridge.h"

#include <cstdint>
#include <string>

namespace platform {

class WebRequest;

/// One product as the device's store lists it.
struct StoreListing {
    std::string productId;
    std::string title;
    std::string description;
    int64_t priceMicros = 0;
    std::string currency = "USD";

    /// The price as the store shows it, such as "$4.99".
    std::string displayPrice() const;
};

/// A purchase that the store counts as paid. It stays owned until the app consumes it.
struct StorePurchase {
    std::string orderId;
    std::string productId;
    std::string token;
    int64_t timeMillis = 0;
    /// The store's record of the purchase as JSON text, and its signature in Base64, both made by the store's server,
    /// which alone holds the key that signs.
    std::string record;
    std::string signature;
};

/// The device's app store, as both billing plug-ins reach it. No money is ever involved: a purchase is only a record
/// that it was made. Like a real store it remembers, across restarts, what was bought and not yet consumed.
///
/// For players a purchase asks on the store's own sheet, which says that nothing is charged. Tests turn `asksPlayer`
/// off and steer the answer with `outcome`. A purchase that the player agreed to is recorded and signed by the store's
/// server, which is the local server.
class StoreBilling {
public:
    static StoreBilling& current() { return DeviceBridge::service<StoreBilling>(); }

    /// Null for a product that the store does not sell.
    const StoreListing* listing(const std::string& productId);

    /// Answers in a later frame: with the new purchase, or with Fail or Cancel and no purchase.
    void buy(const std::string& productId, Delegate<void(ServiceOutcome, StorePurchase)> answer);
    /// Called by the purchase sheet with the player's choice.
    void finishBuying(ServiceOutcome result);
    bool isBuying() const { return static_cast<bool>(pendingAnswer); }

    const List<StorePurchase>& ownedPurchases();
    bool owns(const std::string& productId);
    /// Runs `then` in a later frame, once no purchase of the store's older file waits for the store's server to record
    /// and sign it: those were bought before it signed anything, and go to it once, at the store's first start.
    void whenSigned(Delegate<void()> then);
    /// Takes the purchase with that token or order id out of the owned ones; false if there is none.
    bool consume(const std::string& tokenOrOrderId);

    /// Fail: the store refuses to connect. Cancel: it never answers.
    ServiceOutcome connection = ServiceOutcome::Succeed;
    /// False poses as a device on which the store cannot bill.
    bool isSupported = true;
    /// How a purchase ends when the player is not asked.
    ServiceOutcome outcome = ServiceOutcome::Succeed;
    bool asksPlayer = true;
    /// The store runs in its test mode, as it always does here.
    bool isSandbox = true;
    /// Every plug-in call, as "method argument", for tests to read.
    List<std::string> calls;
    /// What the store sells. It starts from the file "device/store_listings.json" among the resources.
    List<StoreListing> listings;

private:
    void load();
    void save() const;
    void deliverWhenDone(const Shared<WebRequest>& request);
    void signOlderPurchases();
    void keepSignatureWhenDone(const Shared<WebRequest>& request, const std::string& orderId);
    void answerPurchase(ServiceOutcome result, StorePurchase purchase);

    bool isLoaded = false;
    List<StorePurchase> owned;
    std::string pendingProductId;
    Delegate<void(ServiceOutcome, StorePurchase)> pendingAnswer;
    int unsignedInFlight = 0;
    List<Delegate<void()>> waitingForSignatures;
};

} // namespace platform
