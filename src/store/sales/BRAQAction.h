#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;
class PurchasablePackage;

/// The deals that the server configures at login: which packages each offer sells, at what bonus, in which window,
/// and with which art. The buy page's sale, the sales, the targeted sale and the out-of-credits offers all read it.
class BRAQAction : public Counted {
public:
    /// The deal types, numbered as the server writes them. This build looks up the Android member of a family.
    enum class Type : int32_t {
        UNDEFINED = 0,
        VALIDATION_ONLY = 1,
        LOBBY_TARGETED_SALE_WEB = 2,
        ONE_CLICK_SALE = 3,
        OUT_OF_CREDITS_DIALOG_WEB = 4,
        OUT_OF_CREDITS_DIALOG_IOS = 5,
        OUT_OF_CREDITS_DIALOG_ANDROID = 6,
        LOBBY_TARGETED_SALE_IOS = 7,
        LOBBY_TARGETED_SALE_ANDROID = 8,
        BUY_CREDITS_WEB = 9,
        BUY_CREDITS_IOS = 10,
        BUY_CREDITS_ANDROID = 11,
        WATCH_TO_EARN_WEB = 12,
        BUY_CREDITS_KINDLE = 13,
        LOBBY_TARGETED_SALE_KINDLE = 14,
        OUT_OF_CREDITS_DIALOG_KINDLE = 15,
        MOBILE_TO_MOBILE_XPROMO = 16,
        WATCH_TO_EARN = 17,
        XPROMO_SURFACE_WEB = 18,
        POPCORN_SALE_WEB = 19,
        POPCORN_SALE_IOS = 20,
        POPCORN_SALE_ANDROID = 21,
        POPCORN_SALE_KINDLE = 22,
        HAPPY_HOUR_SALE_WEB = 23,
        HAPPY_HOUR_SALE_IOS = 24,
        HAPPY_HOUR_SALE_ANDROID = 25,
        HAPPY_HOUR_SALE_KINDLE = 26,
        PAYER_REACTIVATION_SALE_WEB = 27,
        PAYER_REACTIVATION_SALE_IOS = 28,
        PAYER_REACTIVATION_SALE_ANDROID = 29,
        PAYER_REACTIVATION_SALE_KINDLE = 30,
        VIP_SALE_WEB = 31,
        VIP_SALE_IOS = 32,
        VIP_SALE_ANDROID = 33,
        VIP_SALE_KINDLE = 34,
        NEW_BUY_PAGE_WEB = 35,
        NEW_BUY_PAGE_IOS = 36,
        NEW_BUY_PAGE_ANDROID = 37,
        NEW_BUY_PAGE_KINDLE = 38,
        ON_CLICK_SALE_WEB = 39,
        NEW_OOC_WEB = 40,
        NEW_OOC_IOS = 41,
        NEW_OOC_ANDROID = 42,
        NEW_OOC_KINDLE = 43,
        NEW_LOBBY_TARGETED_SALE_WEB = 44,
        NEW_LOBBY_TARGETED_SALE_IOS = 45,
        NEW_LOBBY_TARGETED_SALE_ANDROID = 46,
        NEW_LOBBY_TARGETED_SALE_KINDLE = 47,
        OOC_THREE_IOS = 51,
        OOC_THREE_ANDROID = 52,
        OOC_THREE_KINDLE = 53,
        RAINY_DAY = 54,
        MULTI_SKU_BUY_PAGE_IOS = 56,
        MULTI_SKU_BUY_PAGE_ANDROID = 57,
        MULTI_SKU_BUY_PAGE_KINDLE = 58,
        MULTI_SKU_POPCORN_SALE_IOS = 60,
        MULTI_SKU_POPCORN_SALE_ANDROID = 61,
        MULTI_SKU_POPCORN_SALE_KINDLE = 62,
        BUY_PAGE_V3_IOS = 76,
        BUY_PAGE_V3_ANDROID = 77,
        BUY_PAGE_V3_KINDLE = 78,
    };

    /// One package row of a deal.
    class BRAQCreditPackage : public Counted {
    public:
        BRAQCreditPackage() = default;
        /// A row that no deal defines: no sale, no marks and no perk.
        BRAQCreditPackage(Shared<PurchasablePackage> package, int bonus, bool isJackpotEligible);

        std::string ToString() const;

        /// Null when the deal names a package that the store does not have.
        Shared<PurchasablePackage> package;
        int64_t baseCoins = 0;
        int bonus = 0;
        int saleMultiplier = 1;
        int saleBonusPercent = 0;
        bool isJackpotEligible = false;
        bool isBestValue = false;
        bool isMostPopular = false;
        bool isFreeCharmEligible = false;
        std::string perkPackage;
    };

    BRAQAction(int typeNumber, const Shared<JSON>& definition);

    /// Rebuilds the table from the login data's "braq" object, then the sales.
    static void populateAll(const Shared<JSON>& data);
    static void resetStaticClassData();

    static Shared<BRAQAction> find(Type type);
    static Shared<BRAQAction> findPopcornSale();
    static Shared<BRAQAction> findTargetedSale();
    static Shared<BRAQAction> findOutOfCreditsDialog();
    static Shared<BRAQAction> findOutOfCreditsThreeDialog();
    /// The deal of the buy page, whose packages its rows show.
    static Shared<BRAQAction> findBuyCreditsDialog();
    static int findBuyCreditsSalePercentage();
    static int findBuyCreditsMultiplier();
    static Shared<BRAQAction> findHappyHourSale();
    static Shared<BRAQAction> findPayerReactivationSale();
    static Shared<BRAQAction> findVipSale();
    /// Whether the buy page is on sale now.
    static bool isSaleActive();
    /// Lets the top bar's sale badge follow the deals.
    static void setSaleNotification();

    /// Whether a purchase brings free charms now.
    bool isFreeCharmsActive() const;

    Type type = Type::UNDEFINED;
    Shared<GameTimerRange> timerRange;
    std::string imageFolderPath;
    int bonusSaleMultiplier = 1;
    int maxBonusSalePercent = 0;
    List<Shared<BRAQCreditPackage>> newCreditPackages;
    Shared<GameTimerRange> freeCharmTimer;

private:
    void checkNewPackages(const Shared<JSON>& parameters, const List<std::string>& keyNames);
};

} // namespace casino
