/*
 * Plays out a purchase on the device without a billing plug-in, choosing the outcome by the item's
 * SKU. Each purchase is first stored as a pending record, then reported to the primary listener,
 * and only then given its final status, taken off the queue and closed. The remaining operations
 * just write to the log.
 */
#include "economy/store/SimulatedStoreFront.h"

#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "platform/engine/Time.h"

namespace economy {

SimulatedStoreFront& SimulatedStoreFront::GetInstance()
{
    static SimulatedStoreFront instance;
    return instance;
}

void SimulatedStoreFront::Initialize()
{
    for (const char* line :
        {"Simulated StoreFront initialized!  All responses will be simulated based on the processor sku.",
            "com.qorvex.test.success => successful purchase test case",
            "com.qorvex.test.failure => failure purchase test case",
            "com.qorvex.test.warning => warning purchase test case",
            "com.qorvex.test.cancel => cancelled purchase test case",
            "com.qorvex.test.delay => successful purchase but server-to-server grant test case",
            "None of the purchases will be communicated to the server."})
        EconomyLog::w(LOG_TAG, line);
}

void SimulatedStoreFront::Startup()
{
    EconomyLog::d(LOG_TAG, "Startup Simulated StoreFront");
}

void SimulatedStoreFront::Purchase(const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text&)
{
    EconomyLog::d(LOG_TAG, "Purchase " + item->Code + "(" + item->Sku + ")");
    // A new identifier for each purchase keeps two purchases of the same item as separate records.
    // The same identifier later finds the record for its status change and its removal from the
    // queue.
    const std::string identifier = CryptoUtils::GenerateGuid();
    auto purchase = std::make_shared<RealMoneyPurchase>(
        item->Sku, item->VariantCode, "signature", "receiptUser", identifier, additionalProperties);
    purchase->PopulatePurchaseFromItem(item);
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // The record has to exist before the listener is told, because the listener may look it up and
    // the status update below needs it.
    storage.AddRealTransactionRecord(std::make_shared<TransactionRecord>(purchase->TransactionIdentifier,
                                         platform::Time::utcNow(), TransactionStatus::Pending, purchase, "Purchase"),
        false);

    // Read from the purchase after it was filled from the item, so the branches below test the SKU
    // that the purchase really carries.
    const std::string sku = purchase->ItemSku.value_or("");
    // The listener may be null. The outcome is then not reported, but the status is still chosen
    // and stored.
    const auto listener = EconomyManager::GetInstance().PrimaryListener();
    // Processed stands unless a branch below replaces it. Failure, warning and cancel all end as
    // Failed and differ only in the callback; for example, "com.qorvex.test.cancel" calls
    // OnPurchaseCancel and stores Failed. The delay case stores Finished and hands over no
    // purchase.
    TransactionStatus status = TransactionStatus::Processed;
    if (sku == "com.qorvex.test.failure") {
        status = TransactionStatus::Failed;
        if (listener)
            listener->OnPurchaseError(sku, EconomyErrorCode::ServerRejectedRequest, "Simulated fraud failure", {});
    } else if (sku == "com.qorvex.test.warning") {
        status = TransactionStatus::Failed;
        if (listener)
            listener->OnPurchaseWarning(sku, {});
    } else if (sku == "com.qorvex.test.cancel") {
        status = TransactionStatus::Failed;
        if (listener)
            listener->OnPurchaseCancel(sku, {});
    } else if (sku == "com.qorvex.test.delay") {
        status = TransactionStatus::Finished;
        if (listener)
            listener->OnPurchaseSuccessPendingGrant(sku, {});
    } else {
        // Any other SKU, an empty one included, is treated as a success after a warning in the
        // log, so ordinary catalogue items can be bought here too. A misspelt test SKU therefore
        // succeeds as well.
        if (sku != "com.qorvex.test.success")
            EconomyLog::w(LOG_TAG, "Using simulated storefront with unknown sku " + sku + ".  Simulating SUCCESS!");
        if (listener)
            listener->HandlePurchase(purchase, "simulated", {});
    }
    // Runs after the callback, so a listener that reads the record during its call doesn't yet see
    // the final status set here.
    storage.UpdateRealTransactionStatus(identifier, status);
    storage.DeleteItemPurchaseFromQueue(identifier);
    ClosePurchase(purchase);
}

void SimulatedStoreFront::ClosePurchase(const std::shared_ptr<RealMoneyPurchase>&)
{
    EconomyLog::d(LOG_TAG, "Simulated StoreFront closePurchase");
}

void SimulatedStoreFront::UpdateItemPrices(const platform::List<std::string>&)
{
    EconomyLog::d(LOG_TAG, "Simulated StoreFront does not support updateItemPrices");
}

void SimulatedStoreFront::RestoreNonConsumablePurchases()
{
    EconomyLog::d(LOG_TAG, "Simulated StoreFront restoreNonConsumablePurchases");
}

void SimulatedStoreFront::EnableLogging()
{
    EconomyLog::d(LOG_TAG, "Simulated StoreFront does not support enableLogging");
}

} // namespace economy
