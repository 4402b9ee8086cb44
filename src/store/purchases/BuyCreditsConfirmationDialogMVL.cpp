/*
 * Fills the confirmation layout that shows the balance, the credits bought and an optional bonus
 * line. The base's init runs first, because the amounts come from the fields it unpacks, while the
 * balance is read from the player. The bonus line and the sweepstakes elements are switched on or
 * off to suit the purchase.
 */
#include "store/purchases/BuyCreditsConfirmationDialogMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"
#include "store/sales/CreditSweepstakes.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsConfirmationDialogMVL, BuyCreditsConfirmationDialog);

void BuyCreditsConfirmationDialogMVL::describe(Description<BuyCreditsConfirmationDialogMVL>& type)
{
    type.field("messageLabel", &BuyCreditsConfirmationDialogMVL::messageLabel)
        .field("creditsBonusName", &BuyCreditsConfirmationDialogMVL::creditsBonusName)
        .field("creditsBonusLabel", &BuyCreditsConfirmationDialogMVL::creditsBonusLabel)
        .field("okButton", &BuyCreditsConfirmationDialogMVL::okButton)
        .field("creditSweepstakesElements", &BuyCreditsConfirmationDialogMVL::creditSweepstakesElements);
}

void BuyCreditsConfirmationDialogMVL::init()
{
    BuyCreditsConfirmationDialog::init();
    // This label holds the player's whole balance; the credits bought go into the message below.
    creditsLabel->setText(CreditsEconomy::convertCredits(SlotsPlayer::instance()->credits->amount));
    messageLabel->setText(Localize::text("purchased_credits_{0}", CreditsEconomy::convertCredits(totalCredits)));
    // With no bonus, both the name and the amount are hidden and the amount's text is left
    // untouched.
    const bool hasBonus = bonusCredits != 0;
    if (hasBonus)
        creditsBonusLabel->setText(CreditsEconomy::convertCredits(bonusCredits));
    creditsBonusLabel->sceneObject()->setActive(hasBonus);
    creditsBonusName->setActive(hasBonus);
    vipPointsLabel->setText(CommonText::formatNumber(vipPoints));
    const bool isSweepstakes = CreditSweepstakes::isActive();
    creditSweepstakesElements->setActive(isSweepstakes);
    // The plain OK button and the sweepstakes elements take turns: exactly one of them is active.
    okButton->setActive(!isSweepstakes);
}

} // namespace casino
