/*
 * Starts the free spins' winnings label and running rollup value from the payout that the bonus
 * presenter already holds.
 */
#include "slots/modules/carryover/CarryOverWinningsFreespinModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/games/FreeSpinGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(CarryOverWinningsFreespinModule, SlotModule);

bool CarryOverWinningsFreespinModule::needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>&)
{
    // The execute method uses the presenter without a check and relies on this test; a payout of 0
    // leaves the display alone.
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    return presenter && presenter->currentPayout != 0;
}

void CarryOverWinningsFreespinModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>&)
{
    const int64_t carried = BonusGamePresenter::instance()->currentPayout;
    if (const Held<BonusSpinPanel> panel = BonusSpinPanel::instance(); panel && panel->winningsAmountLabel)
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(carried, true));
    // Label and rollup value are set independently, so a missing panel does not keep the game from
    // its starting amount.
    if (const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance())
        freeSpins->runningPayoutRollupValue = carried;
}

} // namespace casino
