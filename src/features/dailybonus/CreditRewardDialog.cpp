/*
 * Queues a dialog for a credit reward, counts the amount up on its meter and pays it on
 * collection. The amount travels in the dialog arguments from showDialog to init, which keeps it
 * in giftedCredits for the later steps. The count is display only; the player's balance changes in
 * collectClicked.
 */
#include "features/dailybonus/CreditRewardDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(CreditRewardDialog, DialogBase);

void CreditRewardDialog::describe(Description<CreditRewardDialog>& type)
{
    type.field("creditsMeterLabel", &CreditRewardDialog::creditsMeterLabel)
        .method("collectClicked", &CreditRewardDialog::collectClicked);
}

void CreditRewardDialog::showDialog(int64_t creditsRewarded)
{
    logInfo(formatText("PN> reward_credit_dialog added to ToDoList with {0} credits.", creditsRewarded));
    ToDoList::addDialog("reward_credit_dialog", Dict::create(D::BONUS_CREDITS, creditsRewarded), false);
}

void CreditRewardDialog::init()
{
    // A missing amount becomes 0, which then skips both the count and the payment, though the
    // dialog can still be collected and closed.
    giftedCredits = dialogArgs->valueOr(D::BONUS_CREDITS).valueOr(int64_t(0));
    if (creditsMeterLabel)
        creditsMeterLabel->setText(CreditsEconomy::convertCredits(0, true));
}

void CreditRewardDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (creditsMeterLabel && giftedCredits > 0)
        StartCoroutine(SlotUtils::rollup(0, giftedCredits, creditsMeterLabel, true, ROLLUP_DURATION, true, true));
}

void CreditRewardDialog::collectClicked()
{
    // Payment belongs to this click, as the class's close() does nothing, and it does not depend
    // on the optional meter label.
    if (giftedCredits > 0)
        SlotsPlayer::instance()->credits->add(giftedCredits, "url reward", true, true);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
