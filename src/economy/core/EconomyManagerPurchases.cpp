/*
 * Takes a real-money purchase from the game's request, through screening, to the store, and later
 * to its finish. Purchase checks the item, makes a tracking id and either calls the store at once
 * or has the service screen the purchase first; the screen's listener then calls the store or
 * reports a rejection to the primary listener. The tracking id ties the queued screen events to
 * the store call. Finishing marks the transaction in local storage before it tells the store, and
 * that record stops a second finish. The last methods write prices for a locale and decide whether
 * an item is still worth offering.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/PriceFormats.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/AdditionalCurrencyGranter.h"
#include "economy/store/CryptoUtils.h"
#include "economy/store/PurchaseListeners.h"
#include "economy/store/StoreFront.h"
#include "economy/tasks/TransactionProcessor.h"
#include "economy/tracking/TrackHelper.h"
#include "platform/base/Strings.h"

#include <stdexcept>

namespace economy {

namespace {

constexpr const char* noItem = "Item is null or does not contain sku";

// A null item and an empty SKU both fail here, which is stricter than the incentive calls, where
// an empty SKU is accepted.
bool hasSku(const std::shared_ptr<Item>& item)
{
    return item && !item->Sku.empty();
}

/// An event of the purchase's screening phase: the item, no quantity and no error.
void queueScreenEvent(const Item& item, const std::string& trackingId, EventType type)
{
    EconomyEventManager::GetInstance().AddEventToQueue(std::make_shared<PurchaseTrackingEvent>(
        trackingId, type, item.Code, item.Sku, item.VariantCode, -1, std::nullopt, std::nullopt, std::nullopt));
}

/// Hears the screen of one purchase, and lets it go on to the store unless the screen rejected it.
class PurchaseScreenPurchaseListener : public ScreenPurchaseListener {
public:
    PurchaseScreenPurchaseListener(std::shared_ptr<Item> item, JsonMap additionalProperties, std::string trackingId)
        : item(std::move(item))
        , additionalProperties(std::move(additionalProperties))
        , trackingId(std::move(trackingId))
    {
    }

    void OnSuccess(bool isRejected) override
    {
        if (isRejected) {
            EconomyLog::w(EconomyManager::LOG_TAG, "Screen purchase - REJECT!");
            TrackHelper::LogRealMoneyPurchaseScreenRejected();
            queueScreenEvent(*item, trackingId, EventType::ScreenRejected);
            // There may be no primary listener. The log, the tracking and the queued event come
            // first, so a rejection is recorded either way, and the store is never called on this
            // path.
            if (const auto listener = EconomyManager::GetInstance().PrimaryListener())
                listener->OnPurchaseError(item->Sku, EconomyErrorCode::PurchaseRejected,
                    "Purchase was rejected by screening process", AdditionalDetails());
            return;
        }
        EconomyLog::d(EconomyManager::LOG_TAG, "Screen purchase - Accept");
        toStore(EventType::ScreenSucceeded);
    }

    void OnError(EconomyErrorCode, const std::string&) override
    {
        // A screen that could not be had lets the purchase through.
        EconomyLog::w(EconomyManager::LOG_TAG, "Screen purchase - Failure (Allow anyway!)");
        toStore(EventType::ScreenTimedOutOrFailed);
    }

private:
    // Shared by an accepted screen and a failed one; the event type is all that tells them apart
    // afterwards. The event is queued before the store is called, so it stands ahead of whatever
    // that call queues for the same tracking id.
    void toStore(EventType type)
    {
        TrackHelper::LogRealMoneyPurchaseCallPaymentProcessor();
        queueScreenEvent(*item, trackingId, type);
        StoreFrontFactory::GetInstance().Purchase(item, additionalProperties, trackingId);
    }

    // These are held here because the answer may arrive after Purchase has returned. The shared
    // pointer keeps the item alive until then, and the tracking id is the one the ScreenOn event
    // already used.
    std::shared_ptr<Item> item;
    JsonMap additionalProperties;
    std::string trackingId;
};

} // namespace

// Gives each listed currency one culture for writing its prices when the device's own region uses
// another currency. EUR, for example, is written the fr-FR way on a device outside the euro area.
// Keys must be upper case, because GetPriceInStoreLocale upper-cases the code before looking it
// up.
const platform::OrderedMap<std::string, std::string> EconomyManager::CURRENCY_TO_LOCALE_MAP = {
    {"USD", "en-US"},
    {"CAD", "en-CA"},
    {"MXN", "es-MX"},
    {"AUD", "en-AU"},
    {"NZD", "en-NZ"},
    {"JPY", "ja-JP"},
    {"EUR", "fr-FR"},
    {"CHF", "fr-CH"},
    {"NOK", "nb-NO"},
    {"GBP", "en-GB"},
    {"DKK", "da-DK"},
    {"IDR", "in-ID"},
    {"SEK", "sv-SE"},
    {"CNY", "zh-CN"},
    {"SGD", "zh-SG"},
    {"HKD", "zh-HK"},
    {"TWD", "zh-TW"},
    {"RUB", "ru-RU"},
    {"TRY", "tr-TR"},
    {"INR", "hi-IN"},
    {"ILS", "he-IL"},
    {"ZAR", "en-ZA"},
    {"SAR", "ar-SA"},
    {"AED", "ar-AE"},
};

void EconomyManager::Purchase(std::shared_ptr<Item> item, const JsonMap& additionalProperties)
{
    CheckStartupHasFinished();
    if (!hasSku(item))
        throw std::invalid_argument(noItem);
    // Made once, before the first event, so that the screen events and the store call of one
    // purchase all carry the same id.
    const std::string trackingId = platform::toUpper(CryptoUtils::GenerateGuid());
    TrackHelper::LogRealMoneyPurchaseInitiated();
    const EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    // Tested before developer mode, so with both set the log names the web store as the reason.
    // The outcome is the same: a ScreenOff event and a direct call to the store.
    if (configuration.PurchaseProcessingMode() == PurchaseProcessingMode::WebPayments) {
        queueScreenEvent(*item, trackingId, EventType::ScreenOff);
        EconomyLog::d(LOG_TAG, "Skipping Screen of Purchase for Web Store, since the platform will take care of it.");
        StoreFrontFactory::GetInstance().Purchase(item, additionalProperties, trackingId);
        return;
    }
    if (configuration.IsDeveloperMode()) {
        queueScreenEvent(*item, trackingId, EventType::ScreenOff);
        EconomyLog::w(LOG_TAG, "Skipping Screen of Purchase due to Developer Mode Setting");
        StoreFrontFactory::GetInstance().Purchase(item, additionalProperties, trackingId);
        return;
    }
    queueScreenEvent(*item, trackingId, EventType::ScreenOn);
    // Only this path needs prices: ScreenPurchase throws std::invalid_argument if the item lacks
    // Price or LocalizedPrice, while the two direct paths above do not look at them.
    ScreenPurchase(item, std::make_shared<PurchaseScreenPurchaseListener>(item, additionalProperties, trackingId));
}

void EconomyManager::Purchase(std::shared_ptr<Item> item, const JsonMap& additionalProperties,
    const platform::OrderedMap<std::string, int64_t>& additionalCurrencyGrant)
{
    // The extra grant travels to the store inside this map and has no parameter of its own further
    // on, so without a map it would have nowhere to go.
    if (!additionalProperties)
        throw std::invalid_argument("additionalProperties cannot be null");
    // Has to come before the call to Purchase, which may hand the properties to the store straight
    // away.
    AdditionalCurrencyGranter::PrepareAdjustment(additionalProperties, additionalCurrencyGrant);
    Purchase(std::move(item), additionalProperties);
}

void EconomyManager::ScreenPurchase(const std::shared_ptr<Item>& item, std::shared_ptr<ScreenPurchaseListener> listener)
{
    CheckStartupHasFinished();
    if (!hasSku(item))
        throw std::invalid_argument("Item does not contain sku");
    if (!item->Price)
        throw std::invalid_argument("Item does not contain realPrice");
    if (!item->LocalizedPrice)
        throw std::invalid_argument("Item does not contain localizedRealPrice");
    TrackHelper::LogScreenInitiated();
    // The answer goes to this screen's own listener, however many screens are on their way.
    RemoteServiceFactory::GetInstance().ScreenIAPPurchase(
        GetTransactionData(item->Sku, item->VariantCode, item->Price, item->LocalizedPrice),
        ScreenPurchaseRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

// Reads both prices without testing them, so a caller must make sure that neither is null, as
// ScreenPurchase does. The amounts are sent as doubles.
JsonMap EconomyManager::GetTransactionData(const std::string& sku, const Text& variantCode,
    const std::shared_ptr<Price>& unitPrice, const std::shared_ptr<Price>& localizedUnitPrice)
{
    return newJsonMap({{"processor_sku", sku}, {"variant_code", DictionaryUtils::ValueOf(variantCode)},
        {"unit_price_currency_code", DictionaryUtils::ValueOf(unitPrice->CurrencyCode)},
        {"unit_price_amount", unitPrice->Value.toDouble()},
        {"localized_unit_price_currency_code", DictionaryUtils::ValueOf(localizedUnitPrice->CurrencyCode)},
        {"localized_unit_price_amount", localizedUnitPrice->Value.toDouble()}});
}

void EconomyManager::HandleScreenPurchaseData(JsonMap data, std::shared_ptr<ScreenPurchaseListener> listener)
{
    // A rejection is still a successful screen and reaches the listener through OnSuccess with
    // true. OnError is for a screen that could not be had, and the purchase's own listener lets
    // the purchase through in that case.
    const bool rejected = DictionaryUtils::GetBool(data, "reject");
    TrackHelper::LogScreenSuccess();
    if (listener)
        listener->OnSuccess(rejected);
}

void EconomyManager::HandleScreenPurchaseError(
    JsonMap, int32_t, const std::string& message, std::shared_ptr<ScreenPurchaseListener> listener)
{
    TrackHelper::LogScreenFailure("ServerCommunicationError");
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
}

void EconomyManager::FinishPurchase(std::shared_ptr<RealMoneyPurchase> purchase)
{
    const std::string id = purchase ? purchase->TransactionIdentifier.value_or("") : std::string();
    // With DuplicateHandleIap on, the first call for an id only notes the id and returns; a later
    // call with the same id goes on to finish the purchase. With it off, the first call goes
    // straight on.
    if (EconomyConfiguration::GetInstance().GameConfig().DuplicateHandleIap()
        && !duplicateSeenTransactions.contains(id)) {
        duplicateSeenTransactions.insert(id);
        return;
    }
    CheckStartupHasFinished();
    if (!purchase)
        return;
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // The game may finish a purchase itself and also say that it took it; the second finish would tell the game and
    // the service once more.
    if (const auto record = storage.GetTransactionRecord(id);
        record && (record->Status == TransactionStatus::Finished || record->Status == TransactionStatus::Reconciled)) {
        EconomyLog::d(LOG_TAG, "Purchase " + id + " is finished already.");
        return;
    }
    purchase->PurchaseFinished = true;
    // Set before the store is called, so that a finish for the same id arriving during that call
    // finds the record Finished and stops at the test above.
    storage.UpdateRealTransactionStatus(id, TransactionStatus::Finished);
    StoreFrontFactory::GetInstance().FinishPurchase(purchase);
}

void EconomyManager::FinishPurchase(const std::string& transactionId)
{
    const auto record = LocalStorageFactory::GetInstance().GetTransactionRecord(transactionId);
    // The cast gives null for a record whose purchase is of another kind, so that case is logged
    // and dropped just like an unknown id, and nothing is thrown.
    const auto purchase = record ? std::dynamic_pointer_cast<RealMoneyPurchase>(record->Purchase) : nullptr;
    if (!purchase) {
        EconomyLog::e(
            LOG_TAG, "Could not finishPurchase, since the transactionId does not correspond to a RealMoneyPurchase");
        return;
    }
    FinishPurchase(purchase);
}

void EconomyManager::HandlePendingPurchase(std::shared_ptr<RealMoneyPurchase> purchase, const Text& requestId)
{
    StoreFrontFactory::GetInstance().CreatePurchase(purchase, requestId);
}

void EconomyManager::HandleFinishedPurchase(std::shared_ptr<RealMoneyPurchase> purchase)
{
    StoreFrontFactory::GetInstance().ReconcilePurchase(purchase);
}

void EconomyManager::HandleFailedPurchase(std::shared_ptr<RealMoneyPurchase> purchase)
{
    StoreFrontFactory::GetInstance().RecordFailedPurchase(purchase);
}

// The processor lives on the scene object and is added when it is not there yet, so later calls
// get the same component.
platform::Ref<TransactionProcessor> EconomyManager::GetTransactionProcessor()
{
    return GetSceneObject()->componentOrAdd<TransactionProcessor>();
}

// Goes to the transaction processor, unlike pending, finished and failed purchases, which are
// passed directly to the store front.
void EconomyManager::HandleNonGrantedPurchase(std::shared_ptr<RealMoneyPurchase> purchase, const std::string& requestId)
{
    GetTransactionProcessor()->Process(std::move(purchase), requestId);
}

void EconomyManager::RestoreNonConsumablePurchases()
{
    CheckStartupHasFinished();
    StoreFrontFactory::GetInstance().RestoreNonConsumablePurchases();
}

bool EconomyManager::PlayerCanMakePayments()
{
    return StoreFrontFactory::GetInstance().CanMakePayments();
}

void EconomyManager::FetchRealMoneyPurchaseHistory(std::shared_ptr<RealMoneyPurchaseHistoryListener> listener)
{
    RemoteServiceFactory::GetInstance().FetchRealMoneyPurchases(
        FetchRealMoneyPurchasesRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::HandleRealMoneyPurchaseData(
    JsonMap data, std::shared_ptr<RealMoneyPurchaseHistoryListener> listener)
{
    platform::List<std::string> codes;
    // A currency without a code adds an empty string, so the list keeps one entry per currency.
    for (const auto& currency : GetCurrencies())
        codes.push_back(currency->Code().value_or(""));
    const auto purchases = Parser::ParseRealMoneyPurchases(data, codes);
    if (listener)
        listener->OnSuccess(purchases);
}

void EconomyManager::HandleRealMoneyPurchaseError(
    JsonMap, int32_t, const std::string& message, std::shared_ptr<RealMoneyPurchaseHistoryListener> listener)
{
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
}

// A null price gives an empty string. A DisplayPrice that is already present is returned
// untouched; the value and currency are formatted only without one.
std::string EconomyManager::GetPriceInStoreLocale(const std::shared_ptr<Price>& price) const
{
    if (!price)
        return {};
    if (price->DisplayPrice)
        return *price->DisplayPrice;
    return GetPriceInStoreLocale(price->Value, price->CurrencyCode.value_or(""));
}

// Picks the format in three steps: the device's culture if its region uses the currency, then the
// culture mapped to the currency, and last the code followed by a plain number. For USD, an en-US
// device stops at the first step, while an en-CA device, whose region uses CAD, takes en-US from
// the map.
std::string EconomyManager::GetPriceInStoreLocale(const sdk::Decimal& price, const std::string& currencyCode) const
{
    // The upper-case form is only for comparing and looking up; the fallback at the end writes the
    // code as the caller passed it, so "xyz" stays "xyz".
    const std::string code = platform::toUpper(currencyCode);
    if (const auto culture = CurrencyFormat::currentCultureName()) {
        const auto device = CurrencyFormat::of(*culture);
        if (device && device->regionCurrency == code)
            return FormatPrice(*culture, price);
    }
    if (const std::string* culture = CURRENCY_TO_LOCALE_MAP.find(code))
        return FormatPrice(*culture, price);
    return currencyCode + " " + CurrencyFormat::current().fixedPoint(price);
}

std::string EconomyManager::FormatPrice(const std::string& culture, const sdk::Decimal& price)
{
    // An unknown culture falls back to the current format. The special cases below therefore test
    // format.culture, the culture actually in use, not the one that was asked for.
    CurrencyFormat format = CurrencyFormat::of(culture).value_or(CurrencyFormat::current());
    if (format.culture == "hi-IN") {
        // Rupees are written with their own prefix and no decimals, in the Indian grouping from a lakh upwards.
        format.symbol.clear();
        format.decimals = 0;
        // The length of the number's text picks the grouping: "99999" has five characters and
        // becomes 99,999, while "100000" has six and becomes 1,00,000. A decimal point and
        // decimals count towards the length too, but below a lakh both groupings give the same
        // result: "1234.25" is written 1,234 either way.
        format.groupSizes = price.ToString().size() < 6 ? std::vector<int>{3} : std::vector<int>{3, 2};
        return "Rs. " + format.currency(price);
    }
    const std::string text = format.currency(price);
    // Japanese character sets traditionally put the yen sign at the backslash's code, so a
    // backslash in the formatted text is replaced by a real yen sign.
    return format.culture == "ja-JP" ? platform::replaceAll(text, "\\", "¥") : text;
}

// An item is worth offering if at least one of its goods would still bring the player something.
// The loop ends at the first good that is unknown, not durable, or durable but absent from the
// inventory. An item with one owned and one unowned durable good is thus still offered.
bool EconomyManager::ShouldOfferForPurchase(const std::shared_ptr<Item>& item) const
{
    if (!item)
        throw std::invalid_argument(noItem);
    const auto adjustments = item->GetGoodAdjustments();
    for (const auto& adjustment : adjustments) {
        const auto good = GetGoodByCode(adjustment->Code());
        if (!good || !good->IsDurable)
            return true;
        if (GetQuantityInInventory(adjustment->Code()) == 0)
            return true;
    }
    // Reached when no good gave a reason to offer the item. That means true for an item that
    // adjusts no goods at all, and false when all its goods are durable and already owned.
    return adjustments.empty();
}

} // namespace economy
