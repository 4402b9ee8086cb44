/*
 * Checks, when the reels stop, whether a free spin has won more free spins, and adds them to the
 * running FreeSpinGame. The check and the award share numberOfFreeSpins:
 * needsToExecuteOnReelsStoppedCallback() stores the amount, and incrementFreespinCount() later
 * plays the sounds and adds it.
 */
#include "slots/modules/GrantFreespinsModule.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(GrantFreespinsModule, SlotModule);

void GrantFreespinsModule::describe(Description<GrantFreespinsModule>& type)
{
    type.field("RETRIGGER_BANNER_SOUND", &GrantFreespinsModule::RETRIGGER_BANNER_SOUND);
}

bool GrantFreespinsModule::needsToExecuteOnReelsStoppedCallback()
{
    // Without a running free spin game, a bonus paytable and an outcome there is nothing to look
    // up, so the module sits the stop out.
    const auto manager = BonusGameManager::instance();
    if (!FreeSpinGame::instance() || !manager || !manager->currentBonusPaytable || !reelGame->outcome)
        return false;
    // Only the first scatter that awards spins counts; the server sends no more than one.
    for (const Shared<SlotOutcome>& win : reelGame->outcome->getSubOutcomes()) {
        if (win->getOutcomeType() != SlotOutcome::OUTCOME_TYPE_SCATTER)
            continue;
        const PayTable::ScatterWin* scatter = manager->currentBonusPaytable->scatterWins.find(win->getWinId());
        if (scatter && scatter->freeSpins != 0) {
            // Written only on a match, so after a false result it still holds the previous award;
            // run the award only after true.
            numberOfFreeSpins = scatter->freeSpins;
            return true;
        }
    }
    return false;
}

Routine GrantFreespinsModule::executeOnReelsStoppedCallback()
{
    incrementFreespinCount();
    return {};
}

void GrantFreespinsModule::incrementFreespinCount()
{
    if (!RETRIGGER_BANNER_SOUND.empty() && Audio::canSoundBeMapped(RETRIGGER_BANNER_SOUND))
        Audio::play(Audio::soundMap(RETRIGGER_BANNER_SOUND));
    Audio::play(Audio::soundMap(SPINS_ADDED_INCREMENT_SOUND_KEY), 1);
    // With 3 spins remaining and 5 won, the count becomes 8.
    if (const auto freeSpins = FreeSpinGame::instance())
        freeSpins->setNumberOfFreespinsRemaining(freeSpins->numberOfFreespinsRemaining() + numberOfFreeSpins);
}

} // namespace casino
