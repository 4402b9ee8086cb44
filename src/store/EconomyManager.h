#pragma once

#include "core/Prelude.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/core/EconomyListener.h"
#include "services/startup/InitializationManager.h"
#include "store/PurchaseState.h"

#include <memory>

namespace economy {
class Catalog;
class EconomyManager;
class Item;
} // namespace economy

namespace casino {

class JSON;

/// The second purchase manager, which buys through the economy library instead of the purchase library. The start-up
/// does not register it, so in this game it stays dormant: its catalog map stays empty, and a purchase through it
/// ends in the invalid-setup notice and a restart of the library. Its time-out and rebuy stages are PurchaseState's.
class EconomyManager : public Counted, public IDependencyInitializer {
public:
    /// Both syncs of the library, in milliseconds.
    static constexpr int64_t SYNC_INTERVAL_MS = 300'000;

    /// Hears the library's purchases, transactions, restores and syncs, for the manager.
    class EconomyListener;
    /// Hears how the library's start-up ended.
    class StartupListener;
    /// Hears how a refresh of the catalog ended. Nothing asks for one.
    class CatalogListener;

    static Shared<EconomyManager> Instance();
    static economy::EconomyManager& qManager();
    /// The economy service's client id of this build; 0 switches this path off.
    static int TruvoSKU();
    static economy::PurchaseProcessingMode TruvoInstallSource()
    {
        return economy::PurchaseProcessingMode::GooglePlayStore;
    }

    static bool FirstLoad() { return _firstLoad; }
    static bool PurchasesEnabled() { return _purchasesEnabled; }
    static bool isPurchaseInProgress() { return purchase._purchaseInProgress; }

    List<std::string> GetDependencies() const override { return {"AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "EconomyManager"; }

    static void startPurchase(std::shared_ptr<economy::Item> item, const std::string& transactionName,
        int bonusPercent = 0, const std::string& gameToUnlock = {}, int reBuy = PurchaseState::REBUY_NONE,
        bool isMultiplierPurchase = false, int buyCreditsPagePackageIndex = -1, const std::string& packageClass = {},
        int bonusSalePercent = 0, const std::string& buffKey = {});
    static void creditPurchase(Shared<JSON> data);

    static std::shared_ptr<economy::Item> getQorvexEconomyItemByPackageName(const std::string& packageName);
    static std::string getItemShortCode(const economy::Item& item, const std::string& defaultValue);
    static std::string getPriceInStoreLocale(const std::shared_ptr<economy::Item>& item);
    static std::string getEconomyErrorString(economy::EconomyErrorCode code);

    static void populateAllIAP(const std::shared_ptr<economy::Catalog>& catalog);
    void startupTruvo();
    static void restartTruvo();
    static void OnSuccess();
    void afterInitialization();
    void OnError(economy::EconomyErrorCode code, const std::string& message);

    // What the library reports, through EconomyListener.
    void OnTransactionFailed(economy::EconomyErrorCode code, const std::string& message);
    void OnTransactionWarning();
    void OnTransactionFinished(const std::shared_ptr<economy::TransactionRecord>& record);
    void OnRestoreNonConsumablePurchasesInitiated();
    void OnRestoreNonConsumablePurchasesError(economy::EconomyErrorCode code, const std::string& message);
    void OnPurchaseCancel(const std::string& itemSku, const economy::AdditionalDetails& details);
    void OnPurchaseWarning(const std::string& itemSku, const economy::AdditionalDetails& details);
    void OnPurchaseSuccessPendingGrant(const std::string& itemSku, const economy::AdditionalDetails& details);
    void OnPurchaseError(const std::string& itemSku, economy::EconomyErrorCode code, const std::string& message,
        const economy::AdditionalDetails& details);
    bool HandlePurchase(const std::shared_ptr<economy::RealMoneyPurchase>& purchase, const std::string& digest,
        const economy::AdditionalDetails& details);
    void OnPurchaseFinished();
    void OnSyncFailed(economy::EconomyErrorCode code, const std::string& message);
    void OnSync(bool fullSync);
    void OnPurchasePendingApproval(const std::string& itemSku);
    void OnUpdateCatalogSuccess();
    void OnUpdateCatalogError(economy::EconomyErrorCode code, const std::string& message);

    /// The running purchase of this path.
    static inline PurchaseState purchase;
    static inline int retries = 0;

    /// What a new process would start with.
    static void forgetAll();

private:
    static std::shared_ptr<economy::EconomyListener> makeEconomyListener();
    Routine startPurchaseCoroutine(std::shared_ptr<economy::Item> item, PurchaseState::Request request);
    Routine purchaseInProgressRoutine();
    Routine afterStartupRoutine();
    Routine waitForGlobalData();

    static inline bool _firstLoad = true;
    static inline bool _purchasesEnabled = false;
    static inline bool _startingTRUVO = false;

    Ref<InitializationManager> initMgr;
};

} // namespace casino
