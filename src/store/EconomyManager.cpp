/*
 * Starts the payment library, retries when that fails, and keeps the purchasable items of its
 * catalogue by grant code. Initialize configures the library and calls startupTruvo; the listener
 * then leads either to afterInitialization or to OnError, which tries again or gives up. After
 * success, waitForGlobalData fills the item map and the packages and then enables purchases. Flags
 * for a running start and for enabled purchases hold back a second start. Success and the final
 * failure both report to the InitializationManager, so that the game's start-up can go on.
 */
#include "store/EconomyManager.h"

#include "app/Glb.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "dialogs/GenericDialog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Catalog.h"
#include "economy/model/Item.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/ServiceSession.h"
#include "server/Server.h"
#include "services/identity/QdkManager.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

namespace {

constexpr const char* GRANT_CODE_KEY = "qpayments_grant_code";
/// Start-up is tried this often after its first failure.
constexpr int MOST_RESTARTS = 2;

OrderedMap<std::string, std::shared_ptr<economy::Item>> iapPackages;

/// The key of the library's signature checks, which the build's settings hold.
std::string clientReceiptKey()
{
    const Shared<JSON> config = Data::configJSON();
    return config ? config->getString("economy_client_receipt_key") : "";
}

} // namespace

// Success goes through the static OnSuccess, which moves on to the routine runner; the listener
// itself holds no state, since the manager is a singleton.
class EconomyManager::StartupListener : public economy::StartupListener {
public:
    void OnSuccess() override { EconomyManager::OnSuccess(); }
    void OnError(economy::EconomyErrorCode code, const std::string& message) override
    {
        EconomyManager::Instance()->OnError(code, message);
    }
};

class EconomyManager::CatalogListener : public economy::GenericRequestListener {
public:
    void OnSuccess() override { EconomyManager::Instance()->OnUpdateCatalogSuccess(); }
    void OnError(economy::EconomyErrorCode code, const std::string& message) override
    {
        EconomyManager::Instance()->OnUpdateCatalogError(code, message);
    }
};

// Returns the static state to its starting values at shutdown. The address of the
// InitializationManager is dropped too, so a later start does not report to an object of the last
// one.
void EconomyManager::forgetAll()
{
    iapPackages = {};
    purchase = {};
    retries = 0;
    _firstLoad = true;
    _purchasesEnabled = false;
    _startingTRUVO = false;
    Instance()->initMgr = nullptr;
}

REGISTER_SHUTDOWN(EconomyManager::forgetAll);

Shared<EconomyManager> EconomyManager::Instance()
{
    static const auto instance = makeShared<EconomyManager>();
    return instance;
}

economy::EconomyManager& EconomyManager::qManager()
{
    return economy::EconomyManager::GetInstance();
}

// Zero stands for payments being switched off; Initialize, startupTruvo, restartTruvo and OnError
// test for it.
int EconomyManager::TruvoSKU()
{
    return sdk::QorvexConstants::TruvoAndroidClientId;
}

void EconomyManager::Initialize(InitializationManager& mgr)
{
    // A second call needs these flags lowered, or startupTruvo would return at once on one left up
    // by the first.
    _purchasesEnabled = false;
    _startingTRUVO = false;
    iapPackages = {};
    // Keeps the address alone, so the object has to stay alive until start-up has reported back.
    initMgr = &mgr;
    if (TruvoSKU() == 0) {
        logWarning("EconomyManager::Initialize - TRUVO and payments disabled in this configuration.");
        GenericDialog::showDialog(Dict::create(D::TITLE, "Information", D::MESSAGE,
            "Payments are disabled in the current configuration.", D::OPTION1, Localize::textUpper("ok")));
        // Nothing will start, so whatever waits for this manager must not wait for ever.
        mgr.InitializationComplete(this);
        return;
    }
    if (Data::debugEconomy())
        qManager().EnableLogging();
    qManager().Initialize(makeEconomyListener(), Glb::clientVersion(),
        tryParseInt(sdk::QorvexConstants::AppId).value_or(0), TruvoSKU(), TruvoInstallSource(), clientReceiptKey());
    // The sandbox settings have to be in place before startupTruvo, which makes the Startup call.
    if (Data::IsSandbox) {
        qManager().SetTestEnvironment(economy::TestEnvironment::Smoke);
        qManager().SetDeveloperMode(true);
    }
    startupTruvo();
}

// Does nothing while a start is running, after purchases are enabled or with payments off, so it
// may be called repeatedly. The answer arrives later at the StartupListener, and once Startup has
// been called the running flag stays up until then.
void EconomyManager::startupTruvo()
{
    if (_purchasesEnabled || _startingTRUVO || TruvoSKU() == 0)
        return;
    _startingTRUVO = true;
    Crittercism::LeaveBreadcrumb("EconomyManager::startupTruvo - commencing.");
    const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
    if (!session) {
        logError("EconomyManager::startupTruvo - No valid session available!");
        // A later restart may find a session.
        _startingTRUVO = false;
        return;
    }
    // Both sides number the social networks alike.
    qManager().Startup(static_cast<economy::Snid>(static_cast<int>(session->Snid)), session->Qid.ToString(),
        session->Token, session->PlayerId.ToString(), SYNC_INTERVAL_MS, SYNC_INTERVAL_MS,
        std::make_shared<StartupListener>());
}

void EconomyManager::restartTruvo()
{
    if (TruvoSKU() == 0) {
        logWarning("EconomyManager::restartTruvo - TRUVO is disabled, will not restart.");
        return;
    }
    // Gives the new round its full number of retries, whatever an earlier round has used up.
    retries = 0;
    logWarning("EconomyManager::restartTruvo - Restarting truvo");
    Instance()->startupTruvo();
}

void EconomyManager::OnSuccess()
{
    // The game's state is touched from the game's own routine runner only.
    RoutineRunner::instance()->StartCoroutine(Instance()->afterStartupRoutine());
}

Routine EconomyManager::afterStartupRoutine()
{
    afterInitialization();
    co_return;
}

void EconomyManager::afterInitialization()
{
    Crittercism::LeaveBreadcrumb("EconomyManager::OnSuccess - Economy Startup Success");
    // Registered before the start-up is reported as complete, so purchase events that follow find
    // creditPurchase in place.
    for (const char* event : {"item_purchased", "popcorn_purchased", "multiplier_purchased", "subscription_purchased",
             "rainy_day_purchased"})
        Server::registerEventDelegate(event, &EconomyManager::creditPurchase, true);
    if (initMgr)
        initMgr->InitializationComplete(this);
    _startingTRUVO = false;
    RoutineRunner::instance()->StartCoroutine(waitForGlobalData());
}

// The library's success and the game's global data arrive in no fixed order, so this checks frame
// by frame until the data is there. The item map is filled before the packages, so that lookups by
// package name can find their items, and purchases are enabled after both.
Routine EconomyManager::waitForGlobalData()
{
    while (!Data::isGlobalDataSet)
        co_yield nextFrame;
    // The library's catalog is there once its start-up has synced the account.
    populateAllIAP(qManager().HasStarted() ? qManager().GetCatalog() : nullptr);
    PurchasablePackage::populateAll(Glb::popcornSalePackages);
    Crittercism::LeaveBreadcrumb("EconomyManager::waitForGlobalData - Economy catalog successfully synced.");
    _purchasesEnabled = true;
    _firstLoad = false;
}

void EconomyManager::OnError(economy::EconomyErrorCode code, const std::string& message)
{
    logError(
        formatText("EconomyManager::OnError - Startup Error: {0}. Reason: {1}", getEconomyErrorString(code), message));
    // Has to be lowered before the retry below, as startupTruvo returns at once while it is up.
    _startingTRUVO = false;
    if (TruvoSKU() == 0) {
        logWarning("EconomyManager::OnError - TRUVO is disabled, not handling the error condition.");
        return;
    }
    // From a counter of 0, the first two failures raise it to 1 and 2 and start again; the third
    // falls through and gives up.
    if (retries < MOST_RESTARTS) {
        retries++;
        startupTruvo();
        return;
    }
    StatsManager::Instance()->LogCount("debug", "purchasing", "startup_fail_four_tries", "", "", "", 1);
    logError("EconomyManager::OnError - Truvo failed to start after 4 tries");
    // Reported as complete although it failed, so whatever waits for this manager can go on;
    // _purchasesEnabled is not set on this path.
    if (initMgr)
        initMgr->InitializationComplete(this);
}

// A null catalogue gives an empty list. Items are stored under their grant code; one without extra
// data or without that key is logged and skipped, and a second item with the same code takes the
// place of the first.
void EconomyManager::populateAllIAP(const std::shared_ptr<economy::Catalog>& catalog)
{
    Crittercism::LeaveBreadcrumb("EconomyManager::populateAllIAP - Begin.");
    const economy::ItemList items = catalog ? catalog->Items() : economy::ItemList();
    const int total = items.count();
    for (const std::shared_ptr<economy::Item>& item : items) {
        if (!item->XData || item->XData->empty()) {
            logError("EconomyManager::populateAllIAP - No Credit Package Specified for " + item->Sku);
            continue;
        }
        if (!item->XData->contains(GRANT_CODE_KEY)) {
            logError("EconomyManager::populateAllIAP - Incomplete Credit Package Specified for " + item->Sku);
            continue;
        }
        const std::string code = getItemShortCode(*item, {});
        iapPackages.set(code, item);
        if (Data::debugEconomy()) {
            logInfo("EconomyManager::populateAllIAP - IAP Package received: " + code);
            if (code != item->Sku)
                logError(formatText(
                    "EconomyManager::populateAllIAP - Mismatch with grant code: {0} vs SKU: {1}", code, item->Sku));
        }
    }
    Crittercism::LeaveBreadcrumb(
        formatText("EconomyManager::populateAllIAP - Added: {0} items from {1} total.", iapPackages.count(), total));
}

// Keys are grant codes, which can differ from the SKU, so the name passed here has to be a grant
// code.
std::shared_ptr<economy::Item> EconomyManager::getQorvexEconomyItemByPackageName(const std::string& packageName)
{
    return iapPackages.valueOr(packageName);
}

// The default comes back in three cases: no extra data, no grant code key, or a value that is not
// a string.
std::string EconomyManager::getItemShortCode(const economy::Item& item, const std::string& defaultValue)
{
    const Value* code = item.XData ? item.XData->find(GRANT_CODE_KEY) : nullptr;
    return code && code->is<std::string>() ? code->as<std::string>() : defaultValue;
}

std::string EconomyManager::getPriceInStoreLocale(const std::shared_ptr<economy::Item>& item)
{
    return item ? qManager().GetPriceInStoreLocale(item->LocalizedPrice) : "";
}

// Codes not listed give "Unknown", which stays distinct from "UnknownError", the text of a code of
// its own.
std::string EconomyManager::getEconomyErrorString(economy::EconomyErrorCode code)
{
    using enum economy::EconomyErrorCode;
    switch (code) {
    case PurchaseRejected:
        return "PurchaseRejected";
    case InsufficientCurrency:
        return "InsufficientCurrency";
    case InsufficientGoods:
        return "InsufficientGoods";
    case LocalStorageStartupError:
        return "LocalStorageStartupError";
    case LocalStorageAccessError:
        return "LocalStorageAccessError";
    case ParseError:
        return "ParseError";
    case ServerCommunicationError:
        return "ServerCommunicationError";
    case ServerRejectedRequest:
        return "ServerRejectedRequest";
    case InvalidItemSku:
        return "InvalidItemSKU";
    case FailedToRestore:
        return "FailedToRestore";
    case BillingNotSupported:
        return "BillingNotSupported";
    case DeveloperError:
        return "DeveloperError";
    case PrepareIncentiveError:
        return "PrepareIncentiveError";
    case ApplyIncentiveError:
        return "ApplyIncentiveError";
    case InvalidCouponCodeError:
        return "InvalidCouponCodeError";
    case AlreadyUsedCouponCodeError:
        return "AlreadyUsedCouponCodeError";
    case UnknownError:
        return "UnknownError";
    case FetchCustomAttributesError:
        return "FetchCustomAttributesError";
    case StoreCustomAttributesError:
        return "StoreCustomAttributesError";
    default:
        return "Unknown";
    }
}

} // namespace casino
