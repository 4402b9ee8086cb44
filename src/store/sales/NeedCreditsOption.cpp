/*
 * Fills one package row of the out-of-credits offer and sends its buy click back to the dialog
 * that owns the row. init keeps the package and the dialog and writes the three labels;
 * buyButtonClicked later hands that same package to makePurchase, so init has to run before a
 * click can do anything.
 */
#include "store/sales/NeedCreditsOption.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/NeedCreditsMultiDialog.h"

namespace casino {

REGISTER_COMPONENT(NeedCreditsOption, RuxoCoroutineBehaviour);

void NeedCreditsOption::describe(Description<NeedCreditsOption>& type)
{
    type.field("creditsLabel", &NeedCreditsOption::creditsLabel)
        .field("vipPointsLabel", &NeedCreditsOption::vipPointsLabel)
        .field("priceLabel", &NeedCreditsOption::priceLabel)
        .method("buyButtonClicked", &NeedCreditsOption::buyButtonClicked);
}

void NeedCreditsOption::init(const Shared<BRAQAction::BRAQCreditPackage>& row, const Ref<NeedCreditsMultiDialog>& owner)
{
    creditPackage = row;
    dialog = owner;
    // The labels keep the text they had; only the two references have been set by now.
    if (!row) {
        logWarning("NeedCreditsOption -- creditPackage is null");
        return;
    }
    const Shared<PurchasablePackage>& package = row->package;
    if (!package) {
        // The store does not sell this package: the row says so and buys nothing.
        priceLabel->setText(Localize::textUpper("unavailable"));
        vipPointsLabel->setText("");
        creditsLabel->setText("");
        return;
    }
    priceLabel->setText(package->getLocalizedPrice());
    vipPointsLabel->setText(Localize::text("plus_{0}", CommonText::formatNumber(package->vipPoints())));
    // The bonus comes from the deal's row, not from the package, so one package can show different
    // totals in different deals.
    creditsLabel->setText(CreditsEconomy::convertCredits(package->totalCredits(row->bonus, false, 0)));
}

void NeedCreditsOption::buyButtonClicked()
{
    if (dialog)
        dialog->makePurchase(creditPackage);
}

} // namespace casino
