/*
 * Detects a reel that stops filled with one configured symbol, plays a banner over it and then
 * changes its top symbol to the configured name. The stop test stores the matching entry in
 * currentSymbolData for the execute step, which starts one mutateSymbolOnReel routine for the reel
 * and does not wait for it. Those routines collect in symbolExpandCoroutines, and the
 * reels-stopped callback holds the game until they and the symbol changes they began are over.
 */
#include "slots/modules/expansion/StackedSymbolExpandBannerModule.h"

#include "core/Common.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(StackedSymbolExpandBannerModule, SlotModule);

void StackedSymbolExpandBannerModule::StackedSymbolData::describe(Description<StackedSymbolData>& type)
{
    type.field("symbolName", &StackedSymbolData::symbolName)
        .field("mutateSymbolName", &StackedSymbolData::mutateSymbolName)
        .field("bannerTemplateByReel", &StackedSymbolData::bannerTemplateByReel);
}

void StackedSymbolExpandBannerModule::describe(Description<StackedSymbolExpandBannerModule>& type)
{
    using Module = StackedSymbolExpandBannerModule;
    type.field("TW_SYMBOL_ARRIVES_SOUND_KEY", &Module::TW_SYMBOL_ARRIVES_SOUND_KEY)
        .field("TW_SYMBOL_LAND_SOUND_KEY", &Module::TW_SYMBOL_LAND_SOUND_KEY)
        .field("SYMBOL_BANNER_REVEAL_KEY", &Module::SYMBOL_BANNER_REVEAL_KEY)
        .field("arivalSoundDelay", &Module::arivalSoundDelay)
        .field("stackedSymbolData", &Module::stackedSymbolData)
        .field("revealAnimationDuration", &Module::revealAnimationDuration)
        .field("shouldHideSymbolsWhileAnimatingReveal", &Module::shouldHideSymbolsWhileAnimatingReveal);
}

bool StackedSymbolExpandBannerModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    const List<Shared<SlotSymbol>>& shown = stoppedReel->visibleSymbols;
    if (shown.empty())
        return false;
    // The first cell sets the name that the other cells must match. The empty test above has to
    // come first, since front() needs an element.
    const std::string top = shown.front()->serverName();
    if (!std::ranges::all_of(shown, [&](const Shared<SlotSymbol>& symbol) { return symbol->serverName() == top; }))
        return false;
    const auto entry = std::ranges::find(stackedSymbolData, top, &StackedSymbolData::symbolName);
    if (entry == stackedSymbolData.end())
        return false;
    // Kept as a copy for the execute step. The next stacked reel overwrites it, so a routine that
    // outlives this stop must not read it later.
    currentSymbolData = *entry;
    return true;
}

Routine StackedSymbolExpandBannerModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    Audio::playSoundMapOrSoundKey(TW_SYMBOL_LAND_SOUND_KEY);
    const List<Ref<SceneObject>>& banners = currentSymbolData->bannerTemplateByReel;
    // A reel without its banner is not presented.
    if (!banners.hasIndex(stoppedReel->reelID - 1) || !banners[stoppedReel->reelID - 1])
        co_return;
    // The banner and the new name go in by value, so several reels can play their banners at once,
    // each with its own data. Storing the routine is also what makes
    // needsToExecuteOnReelsStoppedCallback return true.
    symbolExpandCoroutines.push_back(StartCoroutine(
        mutateSymbolOnReel(stoppedReel, banners[stoppedReel->reelID - 1], currentSymbolData->mutateSymbolName)));
}

Routine StackedSymbolExpandBannerModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(symbolExpandCoroutines));
    // Emptied so that the callback is not asked for again until another stacked reel adds a
    // routine.
    symbolExpandCoroutines.clear();
    // The wins go by the new names, which a symbol takes only when its change has played.
    while (*changing > 0)
        co_yield nextFrame;
}

Routine StackedSymbolExpandBannerModule::mutateSymbolOnReel(
    Shared<SlotReel> stoppingReel, Ref<SceneObject> revealObject, std::string mutateSymbol)
{
    revealObject->setActive(true);
    Audio::playSoundMapOrSoundKey(SYMBOL_BANNER_REVEAL_KEY);
    Audio::playSoundMapOrSoundKeyWithDelay(TW_SYMBOL_ARRIVES_SOUND_KEY, arivalSoundDelay);
    const List<Shared<SlotSymbol>> shown = stoppingReel->visibleSymbols;
    const auto showSymbols = [&](bool isShown) {
        for (const Shared<SlotSymbol>& symbol : shown) {
            if (const Ref<SceneObject> cell = symbol->sceneObject())
                cell->setActive(isShown);
        }
    };
    // The same list of symbols is hidden here and shown again after the wait, so both calls must
    // stay under the same flag or the cells would remain hidden.
    if (shouldHideSymbolsWhileAnimatingReveal)
        showSymbols(false);
    co_yield RuxoWaitForSeconds(revealAnimationDuration);
    if (shouldHideSymbolsWhileAnimatingReveal)
        showSymbols(true);
    // Only the first cell is changed, as the new name stands for the whole stack. A reel that
    // already shows that name is left alone, and the change is counted in changing.
    if (!shown.empty() && shown.front()->name != mutateSymbol)
        ReelHelpers::mutateCounted(shown.front(), mutateSymbol, changing);
    // Tested again because the banner may have been destroyed during the wait; the caller checked
    // it only before the start.
    if (revealObject)
        revealObject->setActive(false);
}

} // namespace casino
