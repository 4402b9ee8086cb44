#pragma once

#include "core/Prelude.h"

namespace casino {

class BRAQAction;

/// One of the four limited-time sales, bound to the deal of its kind, and the table of them.
class BRAQSale : public Counted {
public:
    enum class SaleType : int32_t { POPCORN = 0, HAPPY_HOUR = 1, VIP = 2, PAYER_REACTIVATION = 3, NONE = 4 };

    /// The order in which the sales are offered.
    static constexpr SaleType prioritizedTypeList[] = {
        SaleType::PAYER_REACTIVATION, SaleType::VIP, SaleType::POPCORN, SaleType::HAPPY_HOUR};

    explicit BRAQSale(SaleType type);

    /// Rebuilds every sale from the deals of the moment.
    static void populateAll();
    static Shared<BRAQSale> getSale(SaleType type);
    static Shared<BRAQSale> getActiveSale(SaleType type);
    static bool isSaleActive(SaleType type);
    /// The sale that a call-to-action's string names.
    static Shared<BRAQSale> getSaleByAction(const std::string& actionKey);
    /// The first sale by priority that runs now and has not been shown already.
    static Shared<BRAQSale> getTopSale();

    bool isActive() const;
    /// Marks the sale as viewed on every device of the player.
    void markShown() const;

    SaleType saleType = SaleType::NONE;
    std::string dialogTypeKey;
    Shared<BRAQAction> action;
    bool isOnCooldown = false;
    std::string kingdom;
    std::string saleName;
    std::string customDataKey;
};

/// Swaps the popcorn sale's art and dialog by experiment.
class PopcornVariant {
public:
    static bool isActive();
    static std::string currentBackgroundPath();
    static std::string currentCarouselPath();
    static std::string currentDialogKey();
    static std::string backgroundPath(const std::string& templateName, const std::string& theme);
    static std::string carouselPath(const std::string& templateName, const std::string& theme);
    static std::string dialogTypeKey(const std::string& name);
    static std::string getFolderName(const std::string& templateName);
};

} // namespace casino
