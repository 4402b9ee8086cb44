/*
 * Plays anticipation animations and sounds for the visible symbols that the template's records
 * name. The records are indexed by reel id on creation. Once the reels rest, the needs check
 * gathers each match into two lists kept in step, one of symbols and one of records, and the
 * execute routine plays them pair by pair. The check must therefore run before the routine, once
 * for each run, since it appends to what the lists hold. In blocking mode the done delegate
 * empties the symbol list, and that ends the routine's wait.
 */
#include "slots/modules/presentation/PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule, SlotModule);

using Module = PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule;

void Module::SymbolAnticipationData::describe(Description<SymbolAnticipationData>& type)
{
    type.field("reelsIdsAffected", &SymbolAnticipationData::reelsIdsAffected)
        .field("symbolName", &SymbolAnticipationData::symbolName)
        .field("anticipationSound", &SymbolAnticipationData::anticipationSound);
}

void Module::describe(Description<Module>& type)
{
    type.field("symbolAnticipationData", &Module::symbolAnticipationData)
        .field("shouldBlockUntilAnimationsFinish", &Module::shouldBlockUntilAnimationsFinish)
        .field("shouldMutateToOutcomeOnFinish", &Module::shouldMutateToOutcomeOnFinish)
        .field("playEachAnticipationSoundOnlyOncePerSpin", &Module::playEachAnticipationSoundOnlyOncePerSpin);
}

void Module::onCreate()
{
    SlotModule::onCreate();
    // Copies each record under every reel id it lists: one for reels 1 and 3 ends up in both
    // entries, after the records already there.
    for (const SymbolAnticipationData& record : symbolAnticipationData) {
        for (const int reelID : record.reelsIdsAffected) {
            List<SymbolAnticipationData> listed = symbolAnticipationDataMap.valueOr(reelID);
            listed.push_back(record);
            symbolAnticipationDataMap.set(reelID, listed);
        }
    }
}

bool Module::needsToExecuteOnReelsStoppedCallback()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        const List<SymbolAnticipationData>* records = symbolAnticipationDataMap.find(reel->reelID);
        // A reel with no records gets an empty list here, so the inner loop never dereferences a
        // null pointer.
        for (const Shared<SlotSymbol>& symbol : records ? reel->visibleSymbols : List<Shared<SlotSymbol>>()) {
            for (const SymbolAnticipationData& record : *records) {
                if (symbol->serverName() == record.symbolName) {
                    // Both lists grow together, because the execute routine pairs them by index.
                    animatableSymbols.push_back(symbol);
                    animatableSymbolAnticipationData.push_back(record);
                }
            }
        }
    }
    return !animatableSymbols.empty();
}

Routine Module::executeOnReelsStoppedCallback()
{
    // Without blocking the delegate is empty, so animateDoneDelegate does not run and
    // shouldMutateToOutcomeOnFinish has no effect.
    const SlotSymbol::AnimateDoneDelegate done = shouldBlockUntilAnimationsFinish
        ? SlotSymbol::AnimateDoneDelegate{this, &Module::animateDoneDelegate}
        : SlotSymbol::AnimateDoneDelegate{};
    // The loop walks a copy because animateDoneDelegate removes symbols from the member list. A
    // removal during the loop would shift the indices away from their records.
    const List<Shared<SlotSymbol>> animating = animatableSymbols;
    for (int index = 0; index < animating.count(); ++index) {
        const std::string& sound = animatableSymbolAnticipationData[index].anticipationSound;
        // With three symbols sharing one sound, the sound plays once by default and three times
        // when the flag is off. A record without a sound still animates.
        if (!sound.empty()
            && (!playEachAnticipationSoundOnlyOncePerSpin || !playedSymbolAnticipationSounds.contains(sound))) {
            Audio::playSoundMapOrSoundKey(sound);
            playedSymbolAnticipationSounds.insert(sound);
        }
        animating[index]->animateAnticipation(done);
    }
    animatableSymbolAnticipationData.clear();
    playedSymbolAnticipationSounds.clear();
    // No delegate will empty the list in this mode, so it is cleared here. Otherwise the next
    // check would find this spin's symbols still in it.
    if (!shouldBlockUntilAnimationsFinish) {
        animatableSymbols.clear();
        co_return;
    }
    while (!animatableSymbols.empty())
        co_yield nextFrame;
}

void Module::animateDoneDelegate(Shared<SlotSymbol> symbol)
{
    // A symbol whose server name is "BN" changes to "BN_Outcome". The change comes before the
    // removal, so the waiting routine cannot end ahead of it.
    if (shouldMutateToOutcomeOnFinish)
        symbol->mutateTo(symbol->serverName() + "_Outcome", {}, true, true);
    animatableSymbols.remove(symbol);
}

} // namespace casino
