/*
 * Starts the purchase library and builds the map from grant code to purchasable item that the
 * lookups read. Initialize puts the handlers on the library's events and begins its start; the
 * answer comes to HandleOnReady, which either goes on to waitForGlobalData or plans another start
 * after a delay. Purchases stay disabled until waitForGlobalData has filled the map. The map, the
 * two flags and the running purchase are static, so they are shared by the whole process, and the
 * functions at the end hand that state to sdk::Packages.
 */
#include "store/NewEconomyManager.h"

#include "app/Glb.h"
#include "app/edition/GlobalSkuData.h"
#include "core/data/Data.h"
#include "core/text/CommonText.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/coroutines/Coroutines.h"
#include "sdk/iap/IInAppPurchase.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/json/Json.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "server/Server.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

namespace {

constexpr const char* GRANT_CODE_KEY = "qpayments_grant_code";

/// The library's items that sell a credit package, by the package's key.
OrderedMap<std::string, std::shared_ptr<iap::PurchasableItem>> iapPackages;

// Draws a new number at each call while payment logging is on, so two messages of one start are
// sampled independently: one may be sent and the other not.
bool sampledIn()
{
    return Glb::serverLogPayments && NewEconomyManager::randomLoggingValue() == 0;
}

// Without a coroutine runner the routine is dropped and nothing reports it.
void begin(const sdk::Coroutine& routine)
{
    if (sdk::Packages::Coroutines)
        sdk::Packages::Coroutines->Begin(routine);
}

} // namespace

// The instance lives on in a function-local static, so its fields have to be cleared here by hand
// along with the static state. A field added to the manager needs its reset here too.
void NewEconomyManager::forgetAll()
{
    iapPackages = {};
    purchase = {};
    _firstLoad = true;
    _purchasesEnabled = false;
    Instance()->subscriptions.reset();
    Instance()->initMgr = nullptr;
}

REGISTER_SHUTDOWN(NewEconomyManager::forgetAll);

/// What keeps the manager's handlers on the library's events.
struct NewEconomyManager::Subscriptions {
    sdk::Subscription ready;
    sdk::Subscription completed;
    sdk::Subscription cancelled;
    sdk::Subscription failed;
    sdk::Subscription warning;
    sdk::Subscription restored;
};

Shared<NewEconomyManager> NewEconomyManager::Instance()
{
    static const auto instance = makeShared<NewEconomyManager>();
    return instance;
}

std::shared_ptr<iap::IInAppPurchase> NewEconomyManager::InAppPurchase()
{
    const auto& package = sdk::Packages::InAppPurchasePackage;
    return package ? package->InAppPurchase() : nullptr;
}

int NewEconomyManager::TruvoSKU()
{
    return sdk::QorvexConstants::TruvoAndroidClientId;
}

void NewEconomyManager::Initialize(InitializationManager& mgr)
{
    // Closes the gate that mayStart checks, so no purchase can begin from the emptied map.
    // waitForGlobalData opens it again.
    _purchasesEnabled = false;
    iapPackages = {};
    initMgr = &mgr;

    const auto library = InAppPurchase();
    // Subscriptions from an earlier Initialize are kept, because the removals below need their old
    // handles. A new object here would leave the old handlers with nothing to take them off by.
    if (!subscriptions)
        subscriptions = std::make_shared<Subscriptions>();
    if (library) {
        // Taking a handler off before putting it on keeps a second Initialize from doubling it.
        Subscriptions& s = *subscriptions;
        library->RemoveOnReady(s.ready);
        // The handlers capture nothing and look the manager up through Instance() when an event
        // fires, so the library stores no pointer to it.
        s.ready = library->AddOnReady([](const iap::OnReadyEventArgs& e) { Instance()->HandleOnReady(e); });
        library->RemoveOnPurchaseCompleted(s.completed);
        s.completed = library->AddOnPurchaseCompleted(
            [](const iap::TransactionEventArgs& e) { Instance()->HandleOnPurchaseCompleted(e); });
        library->RemoveOnPurchaseCancelled(s.cancelled);
        s.cancelled = library->AddOnPurchaseCancelled(
            [](const iap::TransactionEventArgs& e) { Instance()->HandleOnPurchaseCancelled(e); });
        library->RemoveOnPurchaseFailed(s.failed);
        s.failed = library->AddOnPurchaseFailed(
            [](const iap::TransactionEventArgs& e) { Instance()->HandleOnPurchaseFailed(e); });
        library->RemoveOnPurchaseWarning(s.warning);
        s.warning = library->AddOnPurchaseWarning(
            [](const iap::TransactionEventArgs& e) { Instance()->HandleOnPurchaseWarning(e); });
        library->RemoveOnPurchaseRestored(s.restored);
        s.restored = library->AddOnPurchaseRestored(
            [](const iap::PurchaseRestoredEventArgs&) { Instance()->HandleOnPurchaseRestored(); });
    }

    if (sampledIn())
        Server::sendLogError("[purchase_event=INITIALIZE INAPPPURCHASE]");
    if (library) {
        // Completion is not reported here: HandleOnReady does that once the library answers.
        // Without a library no such event comes, so the lines below report it themselves and go
        // straight on to the global data.
        begin(library->Initialize());
        return;
    }
    // A build without the store sells nothing: its packages show their tier's price and say that they cannot be
    // bought, and the rest of the game goes on as with an empty catalog.
    logWarning("InAppPurchase is not ready. There is no purchase library.");
    mgr.InitializationComplete(this);
    begin(waitForGlobalData());
}

// Runs after the first start and again after each delayed one. The server events are registered
// and startup is reported complete before the status is looked at, so a store that fails does not
// hold up loading or the crediting of what the server announces.
void NewEconomyManager::HandleOnReady(const iap::OnReadyEventArgs& e)
{
    Crittercism::LeaveBreadcrumb("NewEconomyManager::OnSuccess - Economy Startup Success");
    for (const char* event : {"item_purchased", "popcorn_purchased", "multiplier_purchased", RAINY_DAY_EVENT})
        Server::registerEventDelegate(event, &NewEconomyManager::creditPurchase, true);
    if (initMgr)
        initMgr->InitializationComplete(this);

    if (e.Status == iap::InAppPurchaseStatus::Success) {
        begin(waitForGlobalData());
        return;
    }
    logError(formatText("InAppPurchase is not ready. Status={0} ErrorMessage={1} RecoverMessage={2}", e.Status,
        e.ErrorMessage, e.RecoverMessage));
    // The delayed start leads back to this handler through the ready event, so a store that keeps
    // failing is tried again 60 seconds after each failure until it succeeds.
    begin(InitializeWithDelay(REINITIALIZE_DELAY_SECONDS));
}

sdk::Coroutine NewEconomyManager::InitializeWithDelay(int delay)
{
    co_yield platform::WaitSeconds{static_cast<float>(delay)};
    logWarning("Initializing delayed InAppPurchase");
    if (sampledIn())
        Server::sendLogError("[purchase_event=REINITIALIZE WITH DELAY]");
    // The library is looked up after the wait, not before it, so the routine does not hold on to
    // one from a minute ago.
    if (const auto library = InAppPurchase())
        co_yield library->Initialize();
}

// Checks once per frame and goes on at once if the data is already there. The flags change last:
// were purchases enabled earlier, one could start before the catalog is filled. Without a library
// this still enables purchases, but the map stays empty.
sdk::Coroutine NewEconomyManager::waitForGlobalData()
{
    while (!Data::isGlobalDataSet)
        co_yield platform::nextFrame;
    populateAllIAP();
    PurchasablePackage::populateAll(Glb::popcornSalePackages);
    Crittercism::LeaveBreadcrumb("EconomyManager::waitForGlobalData - Economy catalog successfully synced.");
    _purchasesEnabled = true;
    _firstLoad = false;
}

// Adds to the map without emptying it; Initialize does that beforehand. An item without metadata
// or without a grant code is logged and left out, and the rest are still added.
void NewEconomyManager::populateAllIAP()
{
    Crittercism::LeaveBreadcrumb("EconomyManager::populateAllIAP - Begin.");
    const auto library = InAppPurchase();
    const iap::PurchasableItemList items = library ? library->PurchasableItems() : iap::PurchasableItemList{};
    for (const auto& item : items) {
        logInfo(formatText("PurchasableItem Name={0} Desc={1} Adjustments={2}", item->Name, item->Description,
            sdk::Json::Serialize(sdk::JsonValue(item->Adjustments))));
        if (!item->Metadata) {
            logError("EconomyManager::populateAllIAP - No Credit Package Specified for " + item->Name);
            continue;
        }
        const std::string code = getItemShortCode(*item, {});
        if (!item->Metadata->contains(GRANT_CODE_KEY)) {
            logError("EconomyManager::populateAllIAP - Incomplete Credit Package Specified for " + item->Name);
            continue;
        }
        // The key is the grant code and not the item's name. An item named "pack_a" with the grant
        // code "pack_b" is found under "pack_b"; the difference is logged in debug mode, but the
        // item stays in.
        iapPackages.set(code, item);
        if (Data::debugEconomy()) {
            logInfo("EconomyManager::populateAllIAP - IAP Package received: " + code);
            if (code != item->Name)
                logError(formatText("EconomyManager::populateAllIAP - Mismatch with grant code: {0} vs SKU: {1}", code,
                    item->GameSkuId));
        }
    }
    Crittercism::LeaveBreadcrumb(formatText(
        "EconomyManager::populateAllIAP - Added: {0} items from {1} total.", iapPackages.count(), items.size()));
}

// The name is compared with the grant codes that populateAllIAP stored, so nothing is found before
// that has run.
std::shared_ptr<iap::PurchasableItem> NewEconomyManager::getQorvexEconomyItemByPackageName(
    const std::string& packageName)
{
    return iapPackages.valueOr(packageName);
}

// The default stands in both for missing metadata and for a missing code. startPurchaseCoroutine
// passes the item's SKU id as the default, so that the server still gets something to name the
// item by.
std::string NewEconomyManager::getItemShortCode(const iap::PurchasableItem& item, const std::string& defaultValue)
{
    if (!item.Metadata)
        return defaultValue;
    const sdk::JsonValue* code = item.Metadata->find(GRANT_CODE_KEY);
    if (!code)
        return defaultValue;
    const std::string* text = code->as<std::string>();
    // The code may be stored as something other than text, such as a number, and is then converted
    // instead of being replaced by the default.
    return text ? *text : toText(*code);
}

int NewEconomyManager::randomLoggingValue()
{
    // A rate below one would divide by nothing: it samples every log in, as the default of one does.
    const int rate = std::max(Glb::RANDOM_LOGGING_VALUE, 1);
    // With a rate of 1 any draw leaves 0, so everything is logged. With a rate of 5 a draw of 10
    // leaves 0 and is logged, while 11 leaves 1 and is not.
    return Random::range(1, 100) % rate;
}

void NewEconomyManager::pauseHandler(bool paused)
{
    if (const auto library = InAppPurchase())
        begin(paused ? library->OnPause() : library->OnResume());
}

// Gives 1 when the edition is unknown or its multiplier is not a number. A zero or negative number
// is passed on as it is, so callers have to deal with it as convertCredits does.
int64_t NewEconomyManager::getSkuDataMultiplier()
{
    const Shared<GlobalSkuData> edition = GlobalSkuData::find(SkuResources::skuString);
    return edition ? tryParseLong(edition->economymultiplier).value_or(1) : 1;
}

std::string NewEconomyManager::convertCredits(int64_t credit, bool shouldFormat)
{
    const int64_t multiplier = getSkuDataMultiplier();
    // With a multiplier of 10, 500 credits become 5000; with 0 or less they stay 500 instead of
    // vanishing or turning negative.
    const int64_t amount = multiplier > 0 ? credit * multiplier : credit;
    return shouldFormat ? CommonText::formatNumber(amount) : toText(amount);
}

} // namespace casino

bool sdk::Packages::PaymentsManagerEnabled()
{
    return casino::NewEconomyManager::PurchasesEnabled();
}

// True until the catalog has been filled for the first time. A later Initialize does not set it
// back, but forgetAll does.
bool sdk::Packages::PaymentsFirstLoad()
{
    return casino::NewEconomyManager::FirstLoad();
}

bool sdk::Packages::PaymentsPurchaseInProgress()
{
    return casino::NewEconomyManager::isPurchaseInProgress();
}
