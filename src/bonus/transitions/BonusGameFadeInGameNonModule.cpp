/*
 * Brings a bonus in over the base game by fading its parts up from nothing. onStart() records the
 * alpha of each part and hides it, then doTransition(), called from there or from elsewhere, holds
 * the free spins and runs doFade(). When the fade ends, onFadeComplete() switches on the remaining
 * objects and lets the spins go. Reel symbols may join late, so the fade waits on a flag until
 * they too are recorded and hidden.
 */
#include "bonus/transitions/BonusGameFadeInGameNonModule.h"

#include "core/scene/AlphaRestoreData.h"
#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(BonusGameFadeInGameNonModule, BonusGameTransitionBaseNonModule);

void BonusGameFadeInGameNonModule::describe(Description<BonusGameFadeInGameNonModule>& type)
{
    type.method("fadeInObjects", &BonusGameFadeInGameNonModule::fadeInObjects)
        .method("onFadeComplete", &BonusGameFadeInGameNonModule::onFadeComplete)
        .field("bonusSceneObjectsToFade", &BonusGameFadeInGameNonModule::bonusSceneObjectsToFade)
        .field("bonusSceneObjectsToActivate", &BonusGameFadeInGameNonModule::bonusSceneObjectsToActivate)
        .field("background", &BonusGameFadeInGameNonModule::background)
        .field("TRANSITION_FADE_TIME", &BonusGameFadeInGameNonModule::TRANSITION_FADE_TIME)
        .field("PRE_FADE_WAIT_TIME", &BonusGameFadeInGameNonModule::PRE_FADE_WAIT_TIME)
        .field("includeWingsInFade", &BonusGameFadeInGameNonModule::includeWingsInFade)
        .field("shouldFadeSymbols", &BonusGameFadeInGameNonModule::shouldFadeSymbols)
        .field("transitionStartsInOtherModule", &BonusGameFadeInGameNonModule::transitionStartsInOtherModule);
}

void BonusGameFadeInGameNonModule::doTransition()
{
    isTransitionComplete = false;
    holdFreeSpins(true);
    StartCoroutine(doFade());
}

// With a wait of 0.5 and a fade of 1 the transition takes about 1.5 seconds, or longer if the
// symbols are not ready after the first wait.
Routine BonusGameFadeInGameNonModule::doFade()
{
    co_yield RuxoWaitForSeconds(PRE_FADE_WAIT_TIME);
    // The symbols join the fade once the free spins have dealt their reels.
    while (isWaitingForSymbols)
        co_yield nextFrame;
    // The count is that of the records, not of the parts. A bonus played without a base game
    // recorded nothing, so nothing fades, yet the waits still pass and onFadeComplete() still
    // runs.
    for (int i = 0; i < fadeObjectAlphaMaps.count(); ++i) {
        if (const Ref<SceneObject> part = bonusSceneObjectsToFade[i]) {
            StartCoroutine(
                CommonSceneObject::fadeSceneObjectToOriginalAlpha(part, fadeObjectAlphaMaps[i], TRANSITION_FADE_TIME));
        }
    }
    // The fades run side by side in their own coroutines, so one wait of the same length covers
    // them all.
    co_yield RuxoWaitForSeconds(TRANSITION_FADE_TIME);
    onFadeComplete();
}

void BonusGameFadeInGameNonModule::fadeInObjects(float fadeAmount)
{
    // Every part gets the same alpha here, whatever was recorded for it.
    setPartsAlpha(fadeAmount);
    setWingsAlpha(fadeAmount);
}

void BonusGameFadeInGameNonModule::onFadeComplete()
{
    isTransitionComplete = true;
    setAllActive(bonusSceneObjectsToActivate, true);
    holdFreeSpins(false);
}

void BonusGameFadeInGameNonModule::onStart()
{
    // Parts are hidden only when there is a base game to come from. A bonus played on its own
    // shows them at once.
    if (SlotBaseGame::instance()) {
        hideParts();
    } else {
        setAllActive(bonusSceneObjectsToActivate, true);
        setPartsAlpha(1);
    }
    setWingsAlpha(0);
    if (!transitionStartsInOtherModule)
        doTransition();
}

void BonusGameFadeInGameNonModule::hideParts()
{
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    // If the engine already exists, the symbols join the list before the recording below, so one
    // pass covers them with the other parts.
    if (shouldFadeSymbols && freeSpins && freeSpins->engine)
        addSymbolsToFade();
    setAllActive(bonusSceneObjectsToActivate, false);
    hidePartsFrom(0);
    // The free spins make their engine and deal their reels as they start, which may come after this first frame.
    if (shouldFadeSymbols && freeSpins && !freeSpins->engine) {
        // Set before onStart() can reach doTransition(), so doFade() cannot miss that symbols are
        // still to come.
        isWaitingForSymbols = true;
        StartCoroutine(hideSymbolsOnceDealt());
    }
}

void BonusGameFadeInGameNonModule::hidePartsFrom(int first)
{
    // All are recorded before any is hidden, since one part may lie within another.
    for (int i = first; i < bonusSceneObjectsToFade.count(); ++i) {
        const Ref<SceneObject>& part = bonusSceneObjectsToFade[i];
        // A null part still gets an empty record, which keeps both lists in step.
        fadeObjectAlphaMaps.push_back(
            part ? CommonSceneObject::getAlphaRestoreDataForSceneObject(part) : makeShared<AlphaRestoreData>());
    }
    for (int i = first; i < bonusSceneObjectsToFade.count(); ++i)
        setAlpha(bonusSceneObjectsToFade[i], 0);
}

Routine BonusGameFadeInGameNonModule::hideSymbolsOnceDealt()
{
    // The wait also ends if the free spins go away. The flag is cleared in either case, or
    // doFade() would wait forever.
    while (FreeSpinGame::instance() && !FreeSpinGame::instance()->engine)
        co_yield nextFrame;
    if (FreeSpinGame::instance()) {
        // Only the new entries are recorded, because the earlier parts are already at 0 and would
        // be recorded as invisible. With 4 parts and 15 symbols, this handles indices 4 to 18.
        const int first = bonusSceneObjectsToFade.count();
        addSymbolsToFade();
        hidePartsFrom(first);
    }
    isWaitingForSymbols = false;
}

void BonusGameFadeInGameNonModule::addSymbolsToFade()
{
    const bool isFlattening = ReelGame::activeGame()->isGameUsingOptimizedFlattenedSymbols();
    for (const auto& reel : FreeSpinGame::instance()->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (!symbol->animator())
                continue;
            if (isFlattening && !symbol->isFlattenedSymbol())
                symbol->mutateToFlattenedVersion({}, true, false, false);
            // The animator is fetched again after the change to the flattened version, so the list
            // holds the object that the symbol uses now.
            const Ref<SymbolAnimator> animator = symbol->animator();
            bonusSceneObjectsToFade.push_back(animator->sceneObject());
        }
    }
}

void BonusGameFadeInGameNonModule::setPartsAlpha(float alpha)
{
    for (const Ref<SceneObject>& part : bonusSceneObjectsToFade)
        setAlpha(part, alpha);
}

void BonusGameFadeInGameNonModule::setWingsAlpha(float alpha)
{
    if (const Ref<SceneObject> wings = wingsOf(background); wings && includeWingsInFade)
        setAlpha(wings, alpha);
}

void BonusGameFadeInGameNonModule::setAlpha(const Ref<SceneObject>& part, float alpha)
{
    if (!part)
        return;
    CommonSceneObject::alphaSceneObject(part, alpha);
    CommonSceneObject::alphaUISceneObject(part, alpha);
}

} // namespace casino
