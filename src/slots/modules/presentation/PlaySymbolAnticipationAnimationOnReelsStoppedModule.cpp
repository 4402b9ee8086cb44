/*
 * Plays the anticipation animation on listed symbols once the reels have stopped, with lists of
 * names kept per reel ID. The query collects the matching symbols in animatableSymbols, and the
 * execute call animates them. When blocking, that list also serves as the count of unfinished
 * animations: each done callback removes its symbol, and the routine ends when none is left.
 */
#include "slots/modules/presentation/PlaySymbolAnticipationAnimationOnReelsStoppedModule.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipationAnimationOnReelsStoppedModule, SlotModule);

void PlaySymbolAnticipationAnimationOnReelsStoppedModule::describe(
    Description<PlaySymbolAnticipationAnimationOnReelsStoppedModule>& type)
{
    using Module = PlaySymbolAnticipationAnimationOnReelsStoppedModule;
    type.field("reelToSymbols", &Module::reelToSymbols)
        .field("shouldBlockUntilAnimationsFinish", &Module::shouldBlockUntilAnimationsFinish)
        .field("shouldMutateToOutcomeOnFinish", &Module::shouldMutateToOutcomeOnFinish)
        .field("symbolSounds", &Module::symbolSounds);
}

// Not a plain test: it fills the list that executeOnReelsStoppedCallback works from. That routine
// leaves the list empty on both its paths, so the next query starts from nothing.
bool PlaySymbolAnticipationAnimationOnReelsStoppedModule::needsToExecuteOnReelsStoppedCallback()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        const List<std::string>* names = reelToSymbols.find(reel->reelID);
        // A reel whose ID has no entry gives an empty list here, so names is not dereferenced when
        // it is null.
        for (const Shared<SlotSymbol>& symbol : names ? reel->visibleSymbols : List<Shared<SlotSymbol>>()) {
            if (names->contains(symbol->serverName()))
                animatableSymbols.push_back(symbol);
        }
    }
    return !animatableSymbols.empty();
}

Routine PlaySymbolAnticipationAnimationOnReelsStoppedModule::executeOnReelsStoppedCallback()
{
    // Without blocking nobody waits for the animations, and so none is mutated at its end.
    const SlotSymbol::AnimateDoneDelegate done = shouldBlockUntilAnimationsFinish
        ? SlotSymbol::AnimateDoneDelegate{this,
              &PlaySymbolAnticipationAnimationOnReelsStoppedModule::animateDoneDelegate}
        : SlotSymbol::AnimateDoneDelegate{};
    // The done callback removes symbols from animatableSymbols, which would break a loop running
    // over that same list if it came during the loop.
    const List<Shared<SlotSymbol>> animating = animatableSymbols;
    for (const Shared<SlotSymbol>& symbol : animating) {
        symbol->animateAnticipation(done);
        // Inside the loop, so the sound list starts once for each animated symbol, and nothing
        // waits for it.
        if (symbolSounds.Count() > 0)
            StartCoroutine(AudioListController::playListOfAudioInformation(symbolSounds));
    }
    if (!shouldBlockUntilAnimationsFinish) {
        // No callback empties the list on this path, and leftovers would be animated again after
        // the next spin.
        animatableSymbols.clear();
        co_return;
    }
    // With three symbols the list shrinks from 3 to 0 as the callbacks arrive, and one that never
    // came would keep the routine here.
    while (!animatableSymbols.empty())
        co_yield nextFrame;
}

void PlaySymbolAnticipationAnimationOnReelsStoppedModule::animateDoneDelegate(Shared<SlotSymbol> symbol)
{
    // A symbol with the server name "BN" becomes "BN_Outcome".
    if (shouldMutateToOutcomeOnFinish)
        symbol->mutateTo(symbol->serverName() + "_Outcome", {}, true, true);
    // Removed last, so that the waiting routine cannot see an empty list before the final symbol
    // has been mutated.
    animatableSymbols.remove(symbol);
}

} // namespace casino
