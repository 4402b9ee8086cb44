/*
 * Fills a sale row on rich-text labels and buys its package on a tap, with MVL and JXT variants.
 * The base setOption validates and stores the package but writes no labels; each subclass calls it
 * first, then setLabels with its own percent and total if isPackageValid still holds. A tap goes
 * through clicked to the virtual purchasePackage, which requests the purchase and then calls the
 * virtual logPurchase.
 */
#include "store/sales/BRAQSaleOptionSdfText.h"

#include "core/text/CommonText.h"
#include "dialogs/DialogBase.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/iap/PurchasableItem.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQSale.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(BRAQSaleOptionSdfText, RuxoCoroutineBehaviour);
REGISTER_COMPONENT(BRAQSaleOptionSdfTextMVL, BRAQSaleOptionSdfText);
REGISTER_COMPONENT(BRAQSaleOptionSdfTextJXT, BRAQSaleOptionSdfText);

void BRAQSaleOptionSdfText::describe(Description<BRAQSaleOptionSdfText>& type)
{
    // The template's "purchasePackage" is bound to clicked, which forwards to the virtual method,
    // so a tap on a JXT row reaches its override.
    type.field("index", &BRAQSaleOptionSdfText::index)
        .field("bonusAmountLabel", &BRAQSaleOptionSdfText::bonusAmountLabel)
        .field("totalCreditsLabel", &BRAQSaleOptionSdfText::totalCreditsLabel)
        .field("vipPointsLabel", &BRAQSaleOptionSdfText::vipPointsLabel)
        .field("vipPointsAmountLabel", &BRAQSaleOptionSdfText::vipPointsAmountLabel)
        .field("priceLabel", &BRAQSaleOptionSdfText::priceLabel)
        .field("oldPriceLabel", &BRAQSaleOptionSdfText::oldPriceLabel)
        .field("coinIcon", &BRAQSaleOptionSdfText::coinIcon)
        .method("purchasePackage", &BRAQSaleOptionSdfText::clicked);
}

void BRAQSaleOptionSdfText::setOption(
    const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& newSale)
{
    // A null reason hides the row without logging, as for a package whose item is missing. The
    // flag starts true and nothing in these classes sets it back, so a row rejected once stays
    // off.
    const auto invalid = [this](const char* why) {
        isPackageValid = false;
        sceneObject()->setActive(false);
        if (why)
            logError(why);
    };
    if (!braqPackage)
        return invalid("braqPackage is null, BRAQ did not create this package");
    if (!braqPackage->package)
        return invalid("No Purchasable Package could be found");
    if (!braqPackage->package->newZItem)
        return invalid(nullptr);
    sale = newSale;
    bonusPercentage = braqPackage->bonus;
    creditPackage = braqPackage->package;
}

void BRAQSaleOptionSdfText::setLabels(int saleBonusPercent, int64_t totalCredits)
{
    const std::string points = CommonText::formatNumber(creditPackage->vipPoints());
    bonusAmountLabel->setText(Localize::text("{0}_percent", CommonText::formatNumber(saleBonusPercent)));
    totalCreditsLabel->setText(CreditsEconomy::convertCredits(totalCredits));
    vipPointsAmountLabel->setText(Localize::text("plus_{0}", points));
    vipPointsLabel->setText(Localize::text("plus_{0}_vip_points", "<#FFFFFF>" + points + "</color>"));
    priceLabel->setText(creditPackage->getLocalizedPrice());
    if (oldPriceLabel)
        oldPriceLabel->setText(creditPackage->getOriginalLocalizedPrice(saleBonusPercent));
    if (coinIcon && totalCreditsLabel) {
        Vec3 position = coinIcon->localPosition();
        // Puts the coin left of the origin by half the text's width plus the spacing: a width of
        // 200 gives -(100 + 40) = -140. The bounds depend on the text, so the total is set first.
        position.x = -(totalCreditsLabel->bounds().size.x / 2 + COIN_SPACING);
        coinIcon->setLocalPosition(position);
    }
}

void BRAQSaleOptionSdfText::purchasePackage()
{
    if (!isPackageValid || !creditPackage)
        return;
    creditPackage->makePurchase(bonusPercentage, 0, false, -1, {}, 0, {});
    // No outcome of the request is looked at, so the count stands for a tap, not for a completed
    // purchase.
    logPurchase();
}

void BRAQSaleOptionSdfText::logPurchase()
{
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, sale ? sale->kingdom : "", "", "", "offer_" + std::to_string(index + 1), "click", 1);
}

void BRAQSaleOptionSdfTextMVL::describe(Description<BRAQSaleOptionSdfTextMVL>& type)
{
    type.field("linkedVIPLogo", &BRAQSaleOptionSdfTextMVL::linkedVIPLogo);
}

void BRAQSaleOptionSdfTextMVL::setOption(
    const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& newSale)
{
    BRAQSaleOptionSdfText::setOption(braqPackage, newSale);
    // After a rejection creditPackage may be null, and working out the total would dereference it.
    if (isPackageValid)
        setLabels(bonusPercentage, creditPackage->totalCredits(bonusPercentage, false, 0));
    if (linkedVIPLogo)
        linkedVIPLogo->setActive(LinkedVipProgram::shouldSurfaceBranding());
}

void BRAQSaleOptionSdfTextMVL::logPurchase()
{
    // Popcorn rows are counted by package key and sale name with "buy", others by offer number.
    // creditPackage needs no test below because purchasePackage returns early without one.
    if (!sale || sale->saleType != BRAQSale::SaleType::POPCORN) {
        BRAQSaleOptionSdfText::logPurchase();
        return;
    }
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, sale->kingdom, creditPackage->keyName, sale->saleName, "buy", "click", 1);
}

void BRAQSaleOptionSdfTextJXT::describe(Description<BRAQSaleOptionSdfTextJXT>& type)
{
    type.field("ulmaryDenVIPLabel", &BRAQSaleOptionSdfTextJXT::ulmaryDenVIPLabel);
}

void BRAQSaleOptionSdfTextJXT::setOption(
    const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& newSale)
{
    BRAQSaleOptionSdfText::setOption(braqPackage, newSale);
    if (!isPackageValid)
        return;
    // The label shows the sale percent while the total takes both: with a bonus of 50 and a sale
    // percent of 100, the label says 100 and the total is totalCredits(50, false, 100).
    saleBonusPercentage = braqPackage->saleBonusPercent;
    setLabels(saleBonusPercentage, creditPackage->totalCredits(bonusPercentage, false, saleBonusPercentage));
}

void BRAQSaleOptionSdfTextJXT::setLabels(int saleBonusPercent, int64_t totalCredits)
{
    BRAQSaleOptionSdfText::setLabels(saleBonusPercent, totalCredits);
    // A layout without ulmaryDenVIPLabel counts as not linked, so the plain VIP labels stay
    // visible and the points are still shown.
    const bool linked = LinkedVipProgram::shouldSurfaceBranding() && ulmaryDenVIPLabel;
    if (linked) {
        ulmaryDenVIPLabel->setText(Localize::text(
            "plus_{0}_points", "<#FFFFFF>" + CommonText::formatNumber(creditPackage->vipPoints()) + "</color>"));
    }
    // The label's parent is switched, so whatever else lies under it goes on and off too; the
    // plain VIP labels take the opposite state.
    if (ulmaryDenVIPLabel && ulmaryDenVIPLabel->transform()->parent())
        ulmaryDenVIPLabel->transform()->parent()->sceneObject()->setActive(linked);
    vipPointsLabel->sceneObject()->setActive(!linked);
    vipPointsAmountLabel->sceneObject()->setActive(!linked);
}

void BRAQSaleOptionSdfTextJXT::purchasePackage()
{
    if (!isPackageValid || !creditPackage)
        return;
    // The base passes 0 where this passes saleBonusPercentage; without the override the request
    // would lack the percent used for the total on the row.
    creditPackage->makePurchase(bonusPercentage, 0, false, -1, {}, saleBonusPercentage, {});
    logPurchase();
}

void BRAQSaleOptionSdfTextJXT::logPurchase()
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, sale ? sale->kingdom : "", "",
        sale ? sale->saleName : "", "offer_" + std::to_string(index + 1), "click", 1);
}

} // namespace casino
