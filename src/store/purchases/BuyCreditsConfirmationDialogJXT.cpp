/*
 * Fills the confirmation layout that carries a VIP badge. init lets the base unpack the purchase,
 * sets the badge to the level stored in vipNewLevelForPurchase, and then arranges the rest around
 * what the badge shows. The credits and points are written last, from the fields that the base
 * filled.
 */
#include "store/purchases/BuyCreditsConfirmationDialogJXT.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsConfirmationDialogJXT, BuyCreditsConfirmationDialog);

void BuyCreditsConfirmationDialogJXT::describe(Description<BuyCreditsConfirmationDialogJXT>& type)
{
    type.field("vipNewIcon", &BuyCreditsConfirmationDialogJXT::vipNewIcon)
        .field("coinsTextHolder", &BuyCreditsConfirmationDialogJXT::coinsTextHolder)
        .field("pointsHolder", &BuyCreditsConfirmationDialogJXT::pointsHolder)
        .field("vipBackground", &BuyCreditsConfirmationDialogJXT::vipBackground);
}

void BuyCreditsConfirmationDialogJXT::init()
{
    BuyCreditsConfirmationDialog::init();
    // Has to come before the percent label is read below, since the layout follows the badge's
    // state for this level.
    vipNewIcon->setLevel(vipNewLevelForPurchase);
    // A badge without a percent label counts as one that shows no percent.
    const bool showsPercent =
        vipNewIcon->purchasePercentLabel && vipNewIcon->purchasePercentLabel->sceneObject()->isActive();
    coinsTextHolder->setActive(showsPercent);
    if (!showsPercent) {
        // With the coins text hidden, the points move to height 0 in their parent; x and z stay as
        // they were.
        Vec3 position = pointsHolder->transform()->localPosition();
        position.y = 0;
        pointsHolder->transform()->setLocalPosition(position);
    }
    vipNewIcon->sceneObject()->setActive(true);
    if (LinkedVipProgram::shouldSurfaceBranding()) {
        // Just the x scale changes, so the background widens without growing taller.
        Vec3 size = vipBackground->localScale();
        size.x = VIP_BACKGROUND_UD;
        vipBackground->setLocalScale(size);
    }
    creditsLabel->setText(Localize::textUpper("purchased_details{0}", CreditsEconomy::convertCredits(totalCredits)));
    vipPointsLabel->setText(Localize::textUpper("plus_{0}", CommonText::formatNumber(vipPoints)));
}

} // namespace casino
