/*
 * Animates matching symbols as a reel stops or as its rollback ends, whichever
 * shouldExecuteOnEndRollback selects. Both routes lead to handleSymbolAnticipations, which skips
 * sticky cells, lets a subclass change the name shown, and counts each animation it starts. The
 * done callback counts them down again. When all reels have stopped, executeOnReelsStoppedCallback
 * records new sticky cells and, if asked to block, waits for the count to reach zero.
 */
#include "slots/modules/presentation/PlaySymbolAnticipatonOnReelStopModule.h"

#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipatonOnReelStopModule, SlotModule);

void PlaySymbolAnticipatonOnReelStopModule::describe(Description<PlaySymbolAnticipatonOnReelStopModule>& type)
{
    using Module = PlaySymbolAnticipatonOnReelStopModule;
    type.field("symbolToAnimate", &Module::symbolToAnimate)
        .field("includeMegaSymbols", &Module::includeMegaSymbols)
        .field("shouldBlockNextSpin", &Module::shouldBlockNextSpin)
        .field("symbolLandSoundKey", &Module::symbolLandSoundKey)
        .field("shouldExecuteOnEndRollback", &Module::shouldExecuteOnEndRollback);
}

Routine PlaySymbolAnticipatonOnReelStopModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // Only starts the animations and returns without waiting; any waiting is left to
    // executeOnReelsStoppedCallback.
    handleSymbolAnticipations(stoppedReel);
    return {};
}

Routine PlaySymbolAnticipatonOnReelStopModule::executeOnReelEndRollback(Shared<SlotReel> reel)
{
    handleSymbolAnticipations(reel);
    return {};
}

bool PlaySymbolAnticipatonOnReelStopModule::isBehindSticky(const SlotReel& reel, int visibleIndex) const
{
    // Visible symbols are indexed from the top and sticky cells from 1 at the bottom: with three
    // symbols shown, index 0 becomes 3 and index 2 becomes 1. The cell's reel index starts at 0,
    // hence the subtraction from reelID below.
    const int fromBottom = reel.visibleSymbols.count() - visibleIndex;
    for (const StandardMutation::ReplacementCell& cell : stickiesList) {
        if (cell.reelIndex == reel.reelID - 1 && cell.symbolIndex == fromBottom)
            return true;
    }
    return false;
}

void PlaySymbolAnticipatonOnReelStopModule::handleSymbolAnticipations(const Shared<SlotReel>& reel)
{
    const List<Shared<SlotSymbol>> shown = reelGame->engine->getVisibleSymbolsAt(reel->reelID - 1);
    for (int index = 0; index < shown.count(); ++index) {
        const Shared<SlotSymbol>& symbol = shown[index];
        const std::string serverName = symbol->serverName();
        // With "BN" to animate, a symbol named "BN-2A" matches only when includeMegaSymbols is
        // set.
        const bool isNamed =
            serverName == symbolToAnimate || (includeMegaSymbols && containsText(serverName, symbolToAnimate));
        // A symbol whose animator is already busy is left alone and not counted.
        if (!isNamed || isBehindSticky(*reel, index) || symbol->isAnimatorDoingSomething())
            continue;
        const std::string shownName = getSymbolMutateName(reel, serverName);
        bool isShownAsAnother = false;
        if (shownName != serverName) {
            // A name that the game has no symbol info for is not applied. The symbol then plays
            // its anticipation under its present name, and a warning is logged.
            if (reelGame->findSymbolInfo(shownName)) {
                symbol->mutateTo(shownName, {}, true, false);
                symbol->debugName = serverName;
                isShownAsAnother = true;
            } else {
                logWarning(
                    "PlaySymbolAnticipatonOnReelStopModule.executeOnSpecificReelStop() - Got mutatedSymbolName = "
                    + shownName + " but couldn't find SymbolInfo for it!");
            }
        }
        // Counted before the animation starts, so that a callback arriving at once cannot take the
        // count below zero.
        ++numberOfPlayingAnticipationAnimations;
        symbol->animateAnticipation({this, &PlaySymbolAnticipatonOnReelStopModule::onAnticipationAnimationDone});
        // The anticipation cuts the change's own animation short, which only then renames the symbol, and its debug
        // name with it; the reels still hold the server's symbol there.
        if (isShownAsAnother)
            symbol->debugName = serverName;
        if (!symbolLandSoundKey.empty())
            Audio::playSoundMapOrSoundKey(symbolLandSoundKey);
    }
}

// An override must call this, or the count never returns to zero and a blocking spin never ends.
void PlaySymbolAnticipatonOnReelStopModule::onAnticipationAnimationDone(Shared<SlotSymbol> symbol)
{
    --numberOfPlayingAnticipationAnimations;
}

std::string PlaySymbolAnticipatonOnReelStopModule::getSymbolMutateName(
    const Shared<SlotReel>& reel, const std::string& serverName)
{
    // The same name means no change of symbol; subclasses override this to show another.
    return serverName;
}

Routine PlaySymbolAnticipatonOnReelStopModule::executeOnReelsStoppedCallback()
{
    // Cells made sticky stay so for the module's life; each is kept once.
    const auto sameCell = [](const StandardMutation::ReplacementCell& a, const StandardMutation::ReplacementCell& b) {
        // The replacement symbol is part of the match, so one position can be listed twice with
        // different symbols. That does no harm to isBehindSticky, which looks at position alone.
        return a.reelIndex == b.reelIndex && a.symbolIndex == b.symbolIndex && a.replaceSymbol == b.replaceSymbol;
    };
    // This runs after the reels have stopped, so a cell made sticky in this spin silences landings
    // in later spins, not one already handled. It comes before the blocking test because the cells
    // are needed in either mode.
    if (reelGame->mutationManager) {
        for (const Shared<StandardMutation>& mutation : reelGame->mutationManager->standardMutations()) {
            for (const StandardMutation::ReplacementCell& cell : mutation->replacementCells) {
                if (std::ranges::none_of(stickiesList, [&](const auto& kept) { return sameCell(kept, cell); }))
                    stickiesList.push_back(cell);
            }
        }
    }
    if (!shouldBlockNextSpin)
        co_return;
    while (numberOfPlayingAnticipationAnimations > 0)
        co_yield nextFrame;
}

} // namespace casino
