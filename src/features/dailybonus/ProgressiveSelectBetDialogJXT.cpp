/*
 * Shows the machine as its lobby cabinet and fills in the bets. This runs from the base init(),
 * which has already set gameInfo to a progressive game. The cabinet is set up even without a
 * jackpot, but then the bets, and with them buttonValues, are left alone.
 */
#include "features/dailybonus/ProgressiveSelectBetDialogJXT.h"

#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMultiProgressive.h"
#include "lobby/options/LobbyOptionButtonProgressive.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveSelectBetDialogJXT, ProgressiveSelectBetDialog);

void ProgressiveSelectBetDialogJXT::describe(Description<ProgressiveSelectBetDialogJXT>& type)
{
    type.field("multiprogressiveCabinet", &ProgressiveSelectBetDialogJXT::multiprogressiveCabinet)
        .field("progressiveCabinet", &ProgressiveSelectBetDialogJXT::progressiveCabinet);
}

void ProgressiveSelectBetDialogJXT::initForSKU(Shared<ProgressiveJackpot> pj)
{
    const bool isMulti = gameInfo->isMultiProgressive;
    multiprogressiveCabinet->sceneObject()->setActive(isMulti);
    progressiveCabinet->sceneObject()->setActive(!isMulti);
    // Both branches convert to the shared base type, so that one call can set up either cabinet.
    const Ref<LobbyOptionButtonActive> cabinet = isMulti ? Ref<LobbyOptionButtonActive>(multiprogressiveCabinet)
                                                         : Ref<LobbyOptionButtonActive>(progressiveCabinet);
    StartCoroutine(LobbyOption::setupStandaloneCabinet(cabinet, gameInfo));
    if (!pj)
        return;

    int64_t minBet = 0;
    buttonValues = setInitialWagerOptions(betLabels, betButtons, minBet, gameInfo, coinAndLockData);
    // With no qualifying option minBet is 0 and the subheader keeps its text.
    if (minBet != 0)
        subheaderLabel->setText(
            Localize::text("jackpot_minimum_bet_{0}", CreditsEconomy::convertCredits(minBet, true)));
}

} // namespace casino
