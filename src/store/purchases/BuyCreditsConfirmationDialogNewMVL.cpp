/*
 * Shows a purchase as an itemised bonus and a balance that counts up. init works out the balance
 * from before the purchase, splits the bonus by kind, fills the labels and closes the gap left
 * when there is no sale. Once the fade-in is complete, rollupCredits runs the balance label from
 * the old amount to the player's current one. creditsBeforePurchase links the two steps, so init
 * must have run before the roll-up starts.
 */
#include "store/purchases/BuyCreditsConfirmationDialogNewMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/BonusShare.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsConfirmationDialogNewMVL, BuyCreditsConfirmationDialog);

void BuyCreditsConfirmationDialogNewMVL::describe(Description<BuyCreditsConfirmationDialogNewMVL>& type)
{
    type.field("messageLabel", &BuyCreditsConfirmationDialogNewMVL::messageLabel)
        .field("okButton", &BuyCreditsConfirmationDialogNewMVL::okButton)
        .field("creditSweepstakesElements", &BuyCreditsConfirmationDialogNewMVL::creditSweepstakesElements)
        .field("generalBonusParent", &BuyCreditsConfirmationDialogNewMVL::generalBonusParent)
        .field("vipBonusParent", &BuyCreditsConfirmationDialogNewMVL::vipBonusParent)
        .field("saleBonusParent", &BuyCreditsConfirmationDialogNewMVL::saleBonusParent)
        .field("bonusPercentageLabel", &BuyCreditsConfirmationDialogNewMVL::bonusPercentageLabel)
        .field("saleBonusPercentageLabel", &BuyCreditsConfirmationDialogNewMVL::saleBonusPercentageLabel)
        .field("vipBonusPercentageLabel", &BuyCreditsConfirmationDialogNewMVL::vipBonusPercentageLabel)
        .field("totalBonusPercentageLabel", &BuyCreditsConfirmationDialogNewMVL::totalBonusPercentageLabel)
        .field("linkedVipParent", &BuyCreditsConfirmationDialogNewMVL::linkedVipParent)
        .field("vipParent", &BuyCreditsConfirmationDialogNewMVL::vipParent);
}

// Each step builds on the rounded result of the one before. With a base of 1000 and 10, 20 and 50
// percent, general is 100, VIP is 20 percent of 1100 or 220, and sale is 50 percent of 1320 or
// 660, which makes 980 in total. Halves round up: 10 percent of 5 credits gives 1.
BuyCreditsConfirmationDialogNewMVL::Breakdown BuyCreditsConfirmationDialogNewMVL::breakdown(
    int64_t baseCredits, int bonusPercent, int vipBonusPercent, int saleBonusPercent)
{
    Breakdown result;
    result.general = bonusShare(baseCredits, bonusPercent, 100);
    result.vip = bonusShare(baseCredits + result.general, vipBonusPercent, 100);
    result.sale = bonusShare(baseCredits + result.general + result.vip, saleBonusPercent, 100);
    return result;
}

void BuyCreditsConfirmationDialogNewMVL::init()
{
    BuyCreditsConfirmationDialog::init();
    const bool isLinked = LinkedVipProgram::shouldSurfaceBranding();
    linkedVipParent->setActive(isLinked);
    vipParent->setActive(!isLinked);

    // Counts on the player's balance already holding the purchase: with 5000 now and 1200 bought,
    // the count starts from 3800.
    creditsBeforePurchase = SlotsPlayer::instance()->credits->amount - totalCredits;
    creditsLabel->setText(CreditsEconomy::convertCredits(creditsBeforePurchase));
    messageLabel->setText(Localize::text("purchased_credits_and_vip_{0}_{1}",
        CreditsEconomy::convertCredits(totalCredits), CommonText::formatNumber(vipPoints)));

    const Breakdown bonus = breakdown(dialogArgs->get<int64_t>(D::BASE_CREDITS), dialogArgs->get<int>(D::BONUS_PERCENT),
        dialogArgs->get<int>(D::VIP_BONUS_PERCENT), dialogArgs->get<int>(D::SALE_BONUS_PERCENT));
    // Despite their names, these labels take amounts of credits, not percentages.
    bonusPercentageLabel->setText(CreditsEconomy::convertCredits(bonus.general));
    vipBonusPercentageLabel->setText(CreditsEconomy::convertCredits(bonus.vip));
    saleBonusPercentageLabel->setText(CreditsEconomy::convertCredits(bonus.sale));
    totalBonusPercentageLabel->setText(CreditsEconomy::convertCredits(bonus.total()));
    // Must follow the label texts above, because it reads the sale label to decide.
    arrangeLabels();
    creditSweepstakesElements->setActive(CreditSweepstakes::isActive());
}

void BuyCreditsConfirmationDialogNewMVL::arrangeLabels()
{
    // The decision rests on the written text, so it depends on convertCredits writing zero as
    // exactly "0".
    if (saleBonusPercentageLabel->text() != "0")
        return;
    saleBonusParent->sceneObject()->setActive(false);
    // Read before the VIP row moves; afterwards it would give the sale row's place, and both rows
    // would land on top of each other.
    const Vec3 vipPlace = vipBonusParent->localPosition();
    generalBonusParent->setLocalPosition(vipPlace);
    vipBonusParent->setLocalPosition(saleBonusParent->localPosition());
}

void BuyCreditsConfirmationDialogNewMVL::onFadeInComplete()
{
    BuyCreditsConfirmationDialog::onFadeInComplete();
    // Held back until now so that the player sees the whole count. Until then the label keeps the
    // old balance from init.
    StartCoroutine(rollupCredits());
}

Routine BuyCreditsConfirmationDialogNewMVL::rollupCredits()
{
    // The target is read when the routine starts, so a balance that has changed since init is
    // still the one the count ends on.
    co_yield StartCoroutine(SlotUtils::rollup(
        creditsBeforePurchase, SlotsPlayer::instance()->credits->amount, creditsLabel, true, ROLLUP_TIME, true, true));
}

} // namespace casino
