/*
 * Holds the steps that gift dialogs share around their money: showing the bet, telling the server
 * that the summary was seen, and crediting the win. A dialog must set totalWin before creditWin(),
 * which takes the amount from there. reportSummarySeen() belongs before creditWin(), because it
 * stores the batch number that the claim is tied to.
 */
#include "store/mysterygift/common/GiftDialogBase.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/scene/SafeSet.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotAction.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/common/GiftWin.h"

namespace casino {

REGISTER_COMPONENT(GiftDialogBase, DialogBase);

void GiftDialogBase::describe(Description<GiftDialogBase>& type)
{
    type.field("wheelParent", &GiftDialogBase::wheelParent)
        .field("wheelSpin", &GiftDialogBase::wheelSpin)
        .field("summaryParent", &GiftDialogBase::summaryParent)
        .field("bottomTotalBetLabel", &GiftDialogBase::bottomTotalBetLabel)
        .field("bottomMultiplierLabel", &GiftDialogBase::bottomMultiplierLabel)
        .field("bottomWinAmountLabel", &GiftDialogBase::bottomWinAmountLabel)
        .field("summaryTotalBetLabel", &GiftDialogBase::summaryTotalBetLabel)
        .field("summaryMultiplierLabel", &GiftDialogBase::summaryMultiplierLabel)
        .field("summaryWinAmountLabel", &GiftDialogBase::summaryWinAmountLabel)
        .field("collectButton", &GiftDialogBase::collectButton)
        .field("collectButtonLabel", &GiftDialogBase::collectButtonLabel)
        .field("fireball", &GiftDialogBase::fireball)
        .field("sparkleExplosion", &GiftDialogBase::sparkleExplosion);
}

void GiftDialogBase::setBetLabels()
{
    // Only the picks' bet multiplier counts here, not the final one: a bet of 100 with a bet
    // multiplier of 3 shows as 300 before conversion.
    const std::string totalBet = CreditsEconomy::convertCredits(GiftWin::totalBet(baseBetAmount, betMultiplier), true);
    SafeSet::labelText(summaryTotalBetLabel, totalBet);
    SafeSet::labelText(bottomTotalBetLabel, totalBet);
}

void GiftDialogBase::reportSummarySeen(const std::string& eventId)
{
    SlotAction::seenBonusSummaryScreen(eventId);
    // Read straight after the report, so that the latest batch is the one that carries it; another
    // request made in between could change the answer.
    summaryBatch = CreditLedger::lastRequestBatch();
}

void GiftDialogBase::creditWin(const std::string& reason, bool playCreditsRollupSound)
{
    SlotsPlayer::instance()->credits->add(totalWin, reason, playCreditsRollupSound, true);
    // The claim has the same amount and reason as the credit above. The batch is still 0 when a
    // dialog pays without having reported a summary.
    CreditLedger::claimWith(summaryBatch, totalWin, reason);
}

} // namespace casino
