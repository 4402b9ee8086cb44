#pragma once

#include "core/Prelude.h"
#include "services/startup/InitializationManager.h"
#include "store/PurchaseState.h"

#include <memory>

namespace iap {
class IInAppPurchase;
class PurchasableItem;
struct OnReadyEventArgs;
struct TransactionEventArgs;
} // namespace iap
namespace sdk {
class Coroutine;
}

namespace casino {

class JSON;

/// The game's purchase manager: it starts the purchase library, maps its items to credit packages, runs a purchase
/// from the open dialog to the store's answer, and credits what the game server announces.
class NewEconomyManager : public Counted, public IDependencyInitializer {
public:
    static constexpr float PURCHASE_TIMEOUT_SECONDS = PurchaseState::PURCHASE_TIMEOUT_SECONDS;
    static constexpr const char* RAINY_DAY_EVENT = "rainy_day_purchased";
    static constexpr int REBUY_NONE = PurchaseState::REBUY_NONE;
    static constexpr int REBUY_STAGE_ONE = PurchaseState::REBUY_STAGE_ONE;
    static constexpr int REBUY_STAGE_TWO = PurchaseState::REBUY_STAGE_TWO;
    /// How long a library that was not ready waits before it is started again.
    static constexpr int REINITIALIZE_DELAY_SECONDS = 60;

    static Shared<NewEconomyManager> Instance();

    static bool FirstLoad() { return _firstLoad; }
    static bool PurchasesEnabled() { return _purchasesEnabled; }
    static bool isPurchaseInProgress() { return purchase._purchaseInProgress; }
    /// The library's facade, or none.
    static std::shared_ptr<iap::IInAppPurchase> InAppPurchase();
    /// The economy service's client id; when it is 0 the loader does not wait for the first load.
    static int TruvoSKU();

    List<std::string> GetDependencies() const override { return {"AuthManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "NewEconomyManager"; }

    static std::shared_ptr<iap::PurchasableItem> getQorvexEconomyItemByPackageName(const std::string& packageName);
    static std::string getItemShortCode(const iap::PurchasableItem& item, const std::string& defaultValue);
    /// Sampled payment logs are sent when this is 0.
    static int randomLoggingValue();

    /// Buys the item from the dialog that is open; the answer arrives through the library's events and the server's
    /// purchase event.
    static void startPurchase(std::shared_ptr<iap::PurchasableItem> item, const std::string& transactionName,
        int bonusPercent = 0, const std::string& gameToUnlock = {}, int reBuy = REBUY_NONE,
        bool isMultiplierPurchase = false, int buyCreditsPagePackageIndex = -1, const std::string& packageClass = {},
        int bonusSalePercent = 0, const std::string& buffKey = {});
    /// Handles the server's announcement of a purchase, or of a game unlock.
    static void creditPurchase(Shared<JSON> data);

    void HandleOnReady(const iap::OnReadyEventArgs& e);
    void HandleOnPurchaseCompleted(const iap::TransactionEventArgs& e);
    void HandleOnPurchaseFailed(const iap::TransactionEventArgs& e);
    void HandleOnPurchaseCancelled(const iap::TransactionEventArgs& e);
    void HandleOnPurchaseWarning(const iap::TransactionEventArgs& e);
    void HandleOnPurchaseRestored() {}
    void pauseHandler(bool paused);

    static int64_t getSkuDataMultiplier();
    /// The game shows credits through CreditsEconomy instead.
    static std::string convertCredits(int64_t credit, bool shouldFormat = true);

    /// The running purchase. It outlasts a game reset, as the library does.
    static inline PurchaseState purchase;

    /// What a new process would start with.
    static void forgetAll();

private:
    struct Subscriptions;

    static void startPurchaseRequest(std::shared_ptr<iap::PurchasableItem> item, PurchaseState::Request request);
    static sdk::Coroutine startPurchaseCoroutine(
        std::shared_ptr<iap::PurchasableItem> item, PurchaseState::Request request);
    static sdk::Coroutine purchaseInProgressRoutine();
    static sdk::Coroutine InitializeWithDelay(int delay);
    static sdk::Coroutine waitForGlobalData();
    static void populateAllIAP();

    static inline bool _firstLoad = true;
    static inline bool _purchasesEnabled = false;

    Ref<InitializationManager> initMgr;
    std::shared_ptr<Subscriptions> subscriptions;
};

} // namespace casino
