/*
 * Works out the winnings that the free spins open with, stores them and shows them before the base
 * class starts the game. It also replaces the reel start with one of alternating direction.
 */
#include "games/gen04/GenFreeSpins.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(GenFreeSpins, FreeSpinGame);

// A wager of 100, a multiplier of 5 and a bet multiplier of 3 give 1500; without a bet multiplier
// the result is 500.
int64_t GenFreeSpins::startingWinnings(
    const std::string& gameKey, int64_t baseWager, int64_t baseWagerMultiplier, std::optional<int64_t> betMultiplier)
{
    if (gameKey == "gen04")
        return 0;
    return baseWager * baseWagerMultiplier * betMultiplier.value_or(1);
}

void GenFreeSpins::startGame()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Shared<SlotGameData> data = slotGameData;
    // Without slot data the wager counts as 0, so the winnings are 0 as well.
    const int64_t winnings = startingWinnings(GameState::gameKey(), data ? data->baseWager : 0,
        data ? data->baseWagerMultiplier : 1, baseGame ? std::optional(baseGame->multiplier()) : std::nullopt);
    runningPayoutRollupValue = winnings;
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->currentPayout = winnings;
    if (const Held<BonusSpinPanel> panel = BonusSpinPanel::instance(); panel && panel->winningsAmountLabel)
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(winnings));
    // Called last, so the base start already finds the opening amount in place.
    FreeSpinGame::startGame();
}

void GenFreeSpins::startSpinReels()
{
    engine->spinReelsAlternatingDirection();
}

} // namespace casino
