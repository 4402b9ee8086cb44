/*
 * Fills one row of a sale on widget labels and buys its package on a tap. setOption stores the
 * package, bonus and sale and writes the labels; purchasePackage later works from those stored
 * values, and does nothing while no package is held.
 */
#include "store/sales/BRAQSaleOption.h"

#include "core/text/CommonText.h"
#include "dialogs/DialogBase.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/iap/PurchasableItem.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQSale.h"

namespace casino {

REGISTER_COMPONENT(BRAQSaleOption, RuxoCoroutineBehaviour);

void BRAQSaleOption::describe(Description<BRAQSaleOption>& type)
{
    type.field("index", &BRAQSaleOption::index)
        .field("bonusAmountLabel", &BRAQSaleOption::bonusAmountLabel)
        .field("totalCreditsLabel", &BRAQSaleOption::totalCreditsLabel)
        .field("vipPointsLabel", &BRAQSaleOption::vipPointsLabel)
        .field("vipPointsAmountLabel", &BRAQSaleOption::vipPointsAmountLabel)
        .field("priceLabel", &BRAQSaleOption::priceLabel)
        .method("purchasePackage", &BRAQSaleOption::purchasePackage);
}

void BRAQSaleOption::setOption(
    const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& newSale)
{
    // Clearing creditPackage is what turns purchasePackage into a no-op. The checks run before the
    // assignments below, so a rejected package leaves the previous sale and bonus in place.
    const auto hide = [this](const std::string& why) {
        creditPackage = nullptr;
        sceneObject()->setActive(false);
        logError(why);
    };
    if (!braqPackage)
        return hide("braqPackage is null, BRAQ did not create this package");
    if (!braqPackage->package)
        return hide("No Purchasable Package could be found");
    if (!braqPackage->package->newZItem)
        return hide("No item in the economy could be found for " + braqPackage->package->keyName);

    sale = newSale;
    bonusPercentage = braqPackage->bonus;
    creditPackage = braqPackage->package;
    const std::string points = CommonText::formatNumber(creditPackage->vipPoints());
    // The labels are used without a null test, so the template must bind all five.
    bonusAmountLabel->setText(Localize::text("{0}_percent", bonusPercentage));
    // The same bonusPercentage goes to makePurchase, so the total shown and the purchase request
    // rest on one number.
    totalCreditsLabel->setText(CreditsEconomy::convertCredits(creditPackage->totalCredits(bonusPercentage, false, 0)));
    vipPointsAmountLabel->setText(Localize::text("plus_{0}", points));
    vipPointsLabel->setText(Localize::text("plus_{0}_vip_points", points));
    priceLabel->setText(creditPackage->getLocalizedPrice());
}

void BRAQSaleOption::purchasePackage()
{
    if (!creditPackage)
        return;
    // index counts from zero and the offers from one, so the row with index 0 is counted as
    // "offer_1".
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, sale ? sale->kingdom : "", "", "", "offer_" + std::to_string(index + 1), "click", 1);
    creditPackage->makePurchase(bonusPercentage, 0, false, -1, {}, 0, {});
}

} // namespace casino
