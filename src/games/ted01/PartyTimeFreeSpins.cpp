/*
 * Runs free spins that start from the party's winnings and keep the outer reels wild.
 * initFreespins sets the payout, multiplier and music on top of the base setup; then each spin
 * lays the wild reels at its start and again with its outcome.
 */
#include "games/ted01/PartyTimeFreeSpins.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PartyTimeFreeSpins, FreeSpinGame);

void PartyTimeFreeSpins::describe(Description<PartyTimeFreeSpins>& type)
{
    type.field("leftWildSymbol", &PartyTimeFreeSpins::leftWildSymbol)
        .field("rightWildSymbol", &PartyTimeFreeSpins::rightWildSymbol);
}

void PartyTimeFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    presenter->setGameScreenForFreeSpins();
    SlotBaseGame::instance()->shouldUseBaseWagerMultiplier = true;
    moveCounter = 0;
    // The spins go on from what the party's pick has won.
    presenter->currentPayout = BonusGamePresenter::portalPayout;
    setMultiplier(GameState::bonusGameMultiplierForLockedWagers());
    // Copied after currentPayout is set, so the roll-up starts from the party's win and not from
    // zero.
    runningPayoutRollupValue = presenter->currentPayout;
    BonusSpinPanel::instance()->winningsAmountLabel->setText(
        CreditsEconomy::convertCredits(shownAsPaid(presenter->currentPayout)));
    Audio::switchMusicKeyImmediate(MUSIC, 2);
}

void PartyTimeFreeSpins::startNextFreespin()
{
    FreeSpinGame::startNextFreespin();
    // Below zero no spin is left to play, so the wilds, the sounds and the count are left alone.
    if (numberOfFreespinsRemaining() < 0) {
        logInfo("We're below our threshold, time to bail.");
        return;
    }
    setWildReels();
    // Read before it is raised: the first spin sees 0 and is silent, the second to fifth see 1 to
    // 4 and play the sounds.
    if (moveCounter >= 1 && moveCounter <= 4) {
        Audio::play(WILD_MOVES_SOUND);
        Audio::playWithDelay(WILD_STOPS_SOUND, WILD_STOPS_DELAY);
    }
    ++moveCounter;
}

void PartyTimeFreeSpins::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    FreeSpinGame::setOutcome(nextOutcome);
    // An outcome that comes before any spin has started lays no wilds.
    if (moveCounter > 0)
        setWildReels();
}

void PartyTimeFreeSpins::setWildReels()
{
    // Reel indexes count from 0.
    engine->wildReelIndexes = {0, 4};
}

} // namespace casino
