/*
 * Plays at most one sound per win presentation through a flag that two hooks share: the paylines
 * query clears it and the payline display sets it. The display acts only in free spins and looks
 * only at the last reel.
 */
#include "slots/modules/awards/FreespinBonusReelMultiplier.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(FreespinBonusReelMultiplier, SlotModule);

void FreespinBonusReelMultiplier::describe(Description<FreespinBonusReelMultiplier>& type)
{
    type.field("playSound", &FreespinBonusReelMultiplier::playSound)
        .field("soundKey", &FreespinBonusReelMultiplier::soundKey);
}

// Asked for its side effect: it resets the flag and declines the paylines hook itself.
bool FreespinBonusReelMultiplier::needsToExecuteOnPaylines()
{
    soundPlayed = false;
    return false;
}

Routine FreespinBonusReelMultiplier::executeOnPaylineDisplay(Shared<SlotOutcome>, PayTable::LineWin, Color)
{
    const Ref<ReelGame> active = ReelGame::activeGame();
    if (!active || !active->isFreeSpinGame())
        co_return;
    const auto reels = active->engine->getReelArray();
    if (reels.empty())
        co_return;
    // With five reels this reads index 4; the empty check above rules out -1.
    for (const Shared<SlotSymbol>& symbol : active->engine->getVisibleSymbolsAt(reels.count() - 1)) {
        if (symbol->animator() && playSound && symbol->serverName() != BONUS_SYMBOL_NAME && !soundPlayed) {
            Audio::play(Audio::soundMap(soundKey), 1);
            soundPlayed = true;
        }
    }
}

} // namespace casino
