#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class BuyCreditsDialog;

/// One row of the buy page: a package with its credits, price and VIP points, which a click buys. Each edition's row
/// is a subclass.
class BuyCreditsOptionVIP : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BuyCreditsOptionVIP>& type);

    /// Binds the row to its place on the page, and with it to a package of the buy page's deal.
    virtual void setIndex(int newIndex, const Ref<BuyCreditsDialog>& dialog, bool buyTwice) {}

    int index = 0;
    Ref<RichText> totalCredits;
    Ref<RichText> cost;
    Ref<RichText> vipBonus;
    Ref<Sprite> background;
    Shared<BRAQAction::BRAQCreditPackage> creditPackage;

protected:
    /// For the parts that a row's template may leave out.
    static void show(const Ref<SceneObject>& part, bool shown);
    static bool isShown(const Ref<SceneObject>& part);
    /// The deal's package at `index`, or else the fallback package of that place; null when neither exists.
    /// `rowName` names the row's class in the errors, and `fallbackName` in those about the fallback's key.
    Shared<BRAQAction::BRAQCreditPackage> findPackage(
        const std::string& rowName, const std::string& fallbackName) const;
    /// With videos on, the first row offers one and the packages begin at the second. True for that row; for any
    /// other, `index` is moved back to count packages only.
    bool isWatchToEarnRow();
    /// Buys the row's package, with the free charms when the deal gives them, and counts the tap under `kingdom`.
    void buyRowPackage(const std::string& kingdom);
    /// The sale percent that applies to the row now.
    int salePercent() const;
    /// What the row's package brings, with every bonus.
    int64_t totalAmount() const;
};

} // namespace casino
