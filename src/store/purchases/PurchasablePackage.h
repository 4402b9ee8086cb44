#pragma once

#include "core/Prelude.h"

#include <memory>

namespace economy {
class Item;
}
namespace iap {
class PurchasableItem;
}

namespace casino {

class JSON;

/// A package of credits that the store sells for real money, and the table of all of them.
///
/// The server sets the base credits and the price tier; the purchase library's item, when there is one, gives the
/// price in the player's currency and is what a purchase buys. A package without an item cannot be bought.
class PurchasablePackage : public Counted {
public:
    static constexpr int VIP_POINTS_PER_DOLLAR = 100;

    static void populateAll(const List<Shared<JSON>>& data);
    static void resetStaticClassData();

    // Each of these logs an error and finds nothing before the table has been filled once.
    static Shared<PurchasablePackage> find(const std::string& keyName);
    /// The first package with that tier that the store sells.
    static Shared<PurchasablePackage> findByPriceTier(int priceTier);
    static Shared<PurchasablePackage> findByID(int id);
    /// In the order of the server's table.
    static List<Shared<PurchasablePackage>> getAll();
    /// The price of the first package of exactly these credits that the store sells; 0 when there is none.
    static float findUSDByAmount(int credits);
    static Shared<PurchasablePackage> getBySku(const std::string& sku);
    static Shared<PurchasablePackage> getNewBySku(int sku);

    /// The former price of a price that now buys `bonus` percent more: "$4.99" with 100 becomes "$9.98".
    static std::string modifyPrice(const std::string& price, int bonus);
    static void showPurchaseNotAllowedDialog();
    static void vipStatusCheckCallback(Shared<JSON> data) {}

    int64_t creditsBase(bool isBuyPage = false) const { return creditsRewarded; }
    /// The credits that the offer's bonus, the player's VIP bonus and a sale add. The VIP bonus applies on top of the
    /// offer's, and the sale's to everything.
    int64_t bonusCredits(int bonusPercent, bool isBuyPage = false, int bonusSalePercent = 0) const;
    int64_t bonusVIPCredits() const { return bonusCredits(0, false, 0); }
    int64_t totalCredits(int bonusPercent, bool isBuyPage = false, int bonusSalePercent = 0) const;
    int64_t vipPoints() const { return static_cast<int64_t>(priceTier) * VIP_POINTS_PER_DOLLAR; }
    const std::string& getLocalizedPrice() const { return priceLocalized; }
    std::string getOriginalLocalizedPrice(int bonusPercent) const { return modifyPrice(priceLocalized, bonusPercent); }

    /// Buys the package, from the dialog that is open. Without a transaction name the package's own is used.
    void makePurchase(int bonusPercent = 0, int reBuy = 0, bool isMultiplierPurchase = false,
        int buyCreditsPagePackageIndex = -1, const std::string& packageClass = {}, int saleBonusPercent = 0,
        const std::string& buffKey = {}, const std::string& transactionName = {});
    void makeRainyDayPurchase();

    int id = -1;
    std::string keyName;
    /// In whole US dollars.
    int priceTier = 0;
    int64_t creditsRewarded = 0;
    /// Kept as the server sends it; nothing reads it.
    bool isActive = true;
    std::string priceLocalized = "N/A";
    std::string currencyCode = "N/A";
    /// The economy library's item, on the purchase path that is not started.
    std::shared_ptr<economy::Item> zItem;
    std::shared_ptr<iap::PurchasableItem> newZItem;

    static inline bool initialized = false;

private:
    static Shared<PurchasablePackage> create(const Shared<JSON>& data);
    static bool checkInitialized();
    Routine purchaseRoutine(int bonusPercent, int reBuy, bool isMultiplierPurchase, int buyCreditsPagePackageIndex,
        std::string packageClass, int saleBonusPercent, std::string buffKey, std::string transactionName);
};

} // namespace casino
