/*
 * Acts at the end of a spin: when the mutation manager holds mutations and the outcome is not a
 * bonus, it scans the reels from left to right for wilds and expands each reel that has one. The
 * pay table's line wins decide whether the expansion is cheered. Control then passes to the base
 * class, whatever was found.
 */
#include "games/oz00/Oz00.h"

#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Oz00, SlotBaseGame);

bool Oz00::isInALineWin(int reelIndex) const
{
    const Shared<PayTable> payTable = engine->gameData ? PayTable::find(engine->gameData->basePayTable) : nullptr;
    // Without a pay table or an outcome the answer is false, so the wild still expands but
    // silently.
    if (!payTable || !outcome)
        return false;
    for (const Shared<SlotOutcome>& win : outcome->getSubOutcomes()) {
        const PayTable::LineWin* line = payTable->lineWins.find(win->getWinId());
        if (line && line->symbolMatchCount >= reelIndex)
            return true;
    }
    return false;
}

void Oz00::reelsStoppedCallback()
{
    if (mutationManager && !mutationManager->mutations.empty() && outcome && !outcome->isBonus()) {
        const auto reels = engine->getReelArray();
        for (int r = 0; r < reels.count(); ++r) {
            for (const Shared<SlotSymbol>& symbol : reels[r]->visibleSymbols) {
                // This is a substring test, so "WD-3A" matches as well as "WD".
                if (!symbol || !containsText(symbol->name, WILD))
                    continue;
                const bool isCheered = isInALineWin(r);
                if (isCheered) {
                    Audio::play(FANFARE);
                    Audio::playWithDelay(SPEECH, SPEECH_DELAY);
                }
                reels[r]->visibleSymbols.front()->mutateTo(EXPANDED_WILD, {}, isCheered, false, false);
                engine->wildReelIndexes.push_back(r);
                // One wild is enough: going on could expand the reel and record its index twice.
                break;
            }
        }
    }
    SlotBaseGame::reelsStoppedCallback();
}

} // namespace casino
