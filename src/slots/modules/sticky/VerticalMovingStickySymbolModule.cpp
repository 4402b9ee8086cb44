/*
 * Makes sticky symbols sway up and down their reels while a spin runs, then glides them to the
 * rows that the outcome names. The pre-spin step puts back the symbols that stickies had covered
 * and starts a sway and an animation loop per sticky. When the reels stop with a sticky mutation,
 * the sway ends, the stickies land, effects announce new ones, and only then does the base class
 * handle the stop. The coroutine handles, originalSymbolList and the move sound are shared between
 * these phases, so whatever one phase starts a later one must stop or clear.
 */
#include "slots/modules/sticky/VerticalMovingStickySymbolModule.h"

#include "core/Common.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(VerticalMovingStickySymbolModule, LockingStickySymbolModule);

void VerticalMovingStickySymbolModule::describe(Description<VerticalMovingStickySymbolModule>& type)
{
    using Module = VerticalMovingStickySymbolModule;
    type.field("SYMBOL_MOVEMENT_SPEED", &Module::SYMBOL_MOVEMENT_SPEED)
        .field("SYMBOL_MOVE_START_DELAY", &Module::SYMBOL_MOVE_START_DELAY)
        .field("AFTER_SYMBOL_SLIDE_MUTATE_POSTFIX", &Module::AFTER_SYMBOL_SLIDE_MUTATE_POSTFIX)
        .field("newStickySymbolBackgroundEffectsAnims", &Module::newStickySymbolBackgroundEffectsAnims)
        .field("objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims",
            &Module::objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims)
        .field("shouldFadeSymbolsForNewStickyBackgroundEffectsAnims",
            &Module::shouldFadeSymbolsForNewStickyBackgroundEffectsAnims)
        .field("OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS", &Module::OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS)
        .field("fadeOutAnimsForNewStickySymbolEffectsAnims", &Module::fadeOutAnimsForNewStickySymbolEffectsAnims)
        .field("fadeInAnimsForNewStickySymbolEffectsAnims", &Module::fadeInAnimsForNewStickySymbolEffectsAnims)
        .field("objectForNewStickySymbolEffectsTemplate", &Module::objectForNewStickySymbolEffectsTemplate)
        .field("objectForNewStickySymbolEffectsSpawnLocation", &Module::objectForNewStickySymbolEffectsSpawnLocation)
        .field(
            "OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DELAY", &Module::OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DELAY)
        .field("OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DUR", &Module::OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DUR)
        .field("AFTER_SYMBOL_SLIDE_MUTATE_SOUND", &Module::AFTER_SYMBOL_SLIDE_MUTATE_SOUND)
        .field("playAfterSymbolSlideMutateSoundOnlyOnce", &Module::playAfterSymbolSlideMutateSoundOnlyOnce)
        .field("SYMBOL_SLIDE_OR_MOVE_SOUND", &Module::SYMBOL_SLIDE_OR_MOVE_SOUND)
        .field("isRestoringOriginalSymbols", &Module::isRestoringOriginalSymbols)
        .field("isChangingMutatedStuckSymbolLayers", &Module::isChangingMutatedStuckSymbolLayers)
        .field("changedMutatedStuckSymbolLayer", &Module::changedMutatedStuckSymbolLayer);
}

void VerticalMovingStickySymbolModule::onCreate()
{
    // The cacher exists only when a template is set, so code that uses it must run under that same
    // condition or on objects it has handed out.
    LockingStickySymbolModule::onCreate();
    if (objectForNewStickySymbolEffectsTemplate)
        newStickySpawnEffectCacher = makeShared<SceneObjectCacher>(objectForNewStickySymbolEffectsTemplate);
}

void VerticalMovingStickySymbolModule::onDestroy()
{
    // The sway and loop coroutines have no end of their own, so they are stopped before the base
    // class tears down.
    stopOscillatingAllStickySymbols();
    stopLoopingOutcomeAnims();
    LockingStickySymbolModule::onDestroy();
}

Routine VerticalMovingStickySymbolModule::executeOnPreSpin()
{
    hasPlayedAfterSymbolSlideMutateSound = false;
    co_yield StartCoroutine(LockingStickySymbolModule::executeOnPreSpin());

    if (isRestoringOriginalSymbols) {
        // Entries hold a zero-based reel and a row counted from the top, as getVisibleSymbolsAt
        // does. Entries whose row is no longer there are skipped.
        for (const ReplacementCell& cell : originalSymbolList) {
            const auto visible = reelGame->engine->getVisibleSymbolsAt(cell.reelIndex);
            if (!visible.hasIndex(cell.symbolIndex) || !visible[cell.symbolIndex])
                continue;
            const Shared<SlotSymbol>& symbol = visible[cell.symbolIndex];
            // A wild that landed under a sticky, or one that a sticky left on its cell, shows as it landed already.
            if (symbol->name != cell.replaceSymbol)
                symbol->mutateTo(cell.replaceSymbol, {}, false, true, false);
            // Undoes the layer change of mutateSlidingStickyToVisibleSymols, even when the name
            // already matched and no mutation was needed.
            if (isChangingMutatedStuckSymbolLayers)
                CommonSceneObject::setLayerRecursively(symbol->sceneObject(), Layers::ID_SLOT_REELS);
        }
        originalSymbolList.clear();
    }

    // A spin without the sticky mutation never stopped the last ones, which would otherwise run twice over.
    stopOscillatingAllStickySymbols();
    stopLoopingOutcomeAnims();
    // Both handles are kept for each sticky, since stopping them is the only way these coroutines
    // end. startMoveSound does nothing while a sound is held, so several stickies share one sound.
    for (const Sticky& sticky : currentStickySymbols) {
        loopingOutcomeAnimCoroutine.set(
            sticky.symbol, StartCoroutine(loopOutcomeAnimationWhileSymbolMoving(sticky.symbol)));
        stickySymbolOsciallationCoroutines.push_back(StartCoroutine(oscillateStickySymbolVertically(sticky.symbol)));
        startMoveSound();
    }
}

// Sways between the bottom and top visible rows until it is stopped from outside, heading for the
// bottom first. Row 0 is the top, so with three visible rows the bottom is row 2.
Routine VerticalMovingStickySymbolModule::oscillateStickySymbolVertically(Shared<SlotSymbol> symbol)
{
    if (!symbol) {
        logError("VerticalMovingStickySymbolModule.oscillateStickySymbolVertically() - symbol is NULL!");
        co_return;
    }
    const int visibleCount = symbol->reel->reelData->visibleSymbols;
    const Vec3 bottom = rowPosition(symbol, visibleCount - 1);
    const Vec3 top = rowPosition(symbol, 0);
    Vec3 target = bottom;
    for (;;) {
        // Read afresh for each leg, so the first one starts wherever the sticky stands.
        // motionPosition takes off the symbol's own offset, which puts the start in the same terms
        // as the row positions.
        const Vec3 current = motionPosition(symbol);
        const Vec3 delta = target - current;
        // Only the vertical distance counts: 6 units at a speed of 3 take 2 seconds, whichever the
        // direction.
        const float travelTime = std::abs(delta.y / SYMBOL_MOVEMENT_SPEED);
        // With both ends in one place (a single row) there is nowhere to sway to: it holds its row.
        if (travelTime <= 0 && bottom == top) {
            symbol->animator()->setPositioning(target);
            co_yield nextFrame;
            continue;
        }
        for (float elapsed = 0; elapsed < travelTime; elapsed += Time::delta()) {
            symbol->animator()->setPositioning(current + delta * (elapsed / travelTime));
            co_yield nextFrame;
        }
        // The loop stops short of the full time, so the end is set exactly. A sticky that already
        // stands at its target skips the loop and turns straight to the other end.
        symbol->animator()->setPositioning(target);
        target = target == bottom ? top : bottom;
    }
}

// Never ends by itself. Its handle sits in loopingOutcomeAnimCoroutine, through which a landing
// glide or stopLoopingOutcomeAnims stops it.
Routine VerticalMovingStickySymbolModule::loopOutcomeAnimationWhileSymbolMoving(Shared<SlotSymbol> symbol)
{
    for (;;) {
        co_yield StartCoroutine(symbol->playAndWaitForAnimateOutcome());
        // An animation that ends at once must not spin this frame away.
        co_yield nextFrame;
    }
}

void VerticalMovingStickySymbolModule::stopOscillatingAllStickySymbols()
{
    for (const Shared<RuxoCoroutine>& routine : stickySymbolOsciallationCoroutines)
        StopCoroutine(routine);
    stickySymbolOsciallationCoroutines.clear();
}

void VerticalMovingStickySymbolModule::stopLoopingOutcomeAnims()
{
    for (const auto& [symbol, routine] : loopingOutcomeAnimCoroutine)
        StopCoroutine(routine);
    loopingOutcomeAnimCoroutine.clear();
}

Routine VerticalMovingStickySymbolModule::executeOnReelsStoppedCallback()
{
    if (const Shared<StandardMutation> mutation = getCurrentStickyMutation()) {
        // Awaited first, so that the old stickies have landed before effects for new ones play.
        // The base class's stop handling comes last, with or without a mutation.
        co_yield StartCoroutine(moveStickySymbols(mutation));
        if (areNewStickiesAddedThisSpin(mutation))
            co_yield StartCoroutine(playNewStickiesBackgroundEffectsAnims(mutation));
    }
    co_yield StartCoroutine(LockingStickySymbolModule::executeOnReelsStoppedCallback());
}

Routine VerticalMovingStickySymbolModule::moveStickySymbols(Shared<StandardMutation> mutation)
{
    if (!mutation) {
        logError("Trying to move sticky symbols with no mutation!");
        co_return;
    }
    // The sway has to end before the glides begin, or two coroutines would set the same sticky's
    // position each frame. The animation loops go on until their sticky lands.
    stopOscillatingAllStickySymbols();
    movedStickySymbol.clear();

    // Each destination takes the first sticky of its reel that has none yet, so several on a reel spread out.
    List<Shared<RuxoCoroutine>> glides;
    for (const ReplacementCell& cell : mutation->movingStickySymbolList) {
        for (const Sticky& sticky : currentStickySymbols) {
            // reelID counts from one and reelIndex from zero, so a cell with reelIndex 2 matches
            // reelID 3. Once taken, a sticky is passed over; a destination that finds none left on
            // its reel starts no glide.
            if (movedStickySymbol.contains(sticky.symbol) || sticky.symbol->reel->reelID != cell.reelIndex + 1)
                continue;
            glides.push_back(StartCoroutine(
                moveSymbolToFinalLocation(sticky.symbol, cell, SYMBOL_MOVEMENT_SPEED, SYMBOL_MOVE_START_DELAY)));
            movedStickySymbol.push_back(sticky.symbol);
            break;
        }
    }
    if (!glides.empty())
        co_yield StartCoroutine(Common::waitForCoroutinesToEnd(glides));

    stopMoveSound();
    // Those left where they were stop looping too, rather than run on unheld.
    stopLoopingOutcomeAnims();
}

// Glides one sticky to its row, ends its animation loop, updates its entry and hides the symbol it
// now covers. Several of these run at once, one per moved sticky.
Routine VerticalMovingStickySymbolModule::moveSymbolToFinalLocation(
    Shared<SlotSymbol> stickySymbol, ReplacementCell targetCell, float movementSpeed, float startDelay)
{
    if (startDelay > 0)
        co_yield RuxoWaitForSeconds(startDelay);

    const int visibleCount = stickySymbol->reel->reelData->visibleSymbols;
    // The target's symbolIndex counts from the bottom, visible rows from the top: with three rows,
    // index 0 is row 2 and index 2 is row 0.
    const int row = visibleCount - 1 - targetCell.symbolIndex;
    const Vec3 current = motionPosition(stickySymbol);
    const Vec3 target = rowPosition(stickySymbol, row);
    const Vec3 delta = target - current;
    const float travelTime = std::abs(delta.y / movementSpeed);
    for (float elapsed = 0; elapsed < travelTime; elapsed += Time::delta()) {
        stickySymbol->animator()->setPositioning(current + delta * (elapsed / travelTime));
        co_yield nextFrame;
    }
    stickySymbol->animator()->setPositioning(target);

    // Stopping the loop alone would leave the animation it had started, so the symbol is halted as
    // well. The map entry stays until moveStickySymbols clears the whole map after the last glide.
    if (const Shared<RuxoCoroutine>* looping = loopingOutcomeAnimCoroutine.find(stickySymbol)) {
        StopCoroutine(*looping);
        stickySymbol->haltAnimation();
    }

    const int reel = stickySymbol->reel->reelID - 1;
    // The sticky's entry moves only after the landing, so that during the glide it still refers to
    // the cell it came from.
    for (Sticky& sticky : currentStickySymbols) {
        if (sticky.symbol == stickySymbol)
            sticky.moveTo(reelGame, reel, row);
    }

    const auto visible = reelGame->engine->getVisibleSymbolsAt(reel);
    if (!visible.hasIndex(row) || !visible[row])
        co_return;
    const Shared<SlotSymbol>& beneath = visible[row];
    // Hidden so that it does not show through the sticky; mutateSlidingStickyToVisibleSymols
    // activates it again. Its name is recorded now, before that mutation overwrites it, for the
    // next pre-spin to restore.
    beneath->sceneObject()->setActive(false);
    if (isRestoringOriginalSymbols)
        originalSymbolList.push_back({beneath->reel->reelID - 1, row, beneath->name});
}

bool VerticalMovingStickySymbolModule::areNewStickiesAddedThisSpin(const Shared<StandardMutation>& mutation) const
{
    return !convertMutationTriggerSymbolNamesToReplacementCellList(mutation).empty();
}

// Lists the non-empty trigger names as cells. The mutation must have a name entry, empty or not,
// for each visible row of each reel. The row goes into symbolIndex unchanged and the effects below
// read it as counted from the bottom, so it must be flipped before indexing visible symbols.
List<VerticalMovingStickySymbolModule::ReplacementCell>
VerticalMovingStickySymbolModule::convertMutationTriggerSymbolNamesToReplacementCellList(
    const Shared<StandardMutation>& mutation) const
{
    List<ReplacementCell> cells;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (int reel = 0; reel < reelGame->getReelRootsLength(); ++reel) {
        for (int row = 0; row < reelGame->engine->getVisibleSymbolsCountAt(reels, reel); ++row) {
            const std::string& name = mutation->triggerSymbolNames[reel][row];
            if (!name.empty())
                cells.push_back({reel, row, name});
        }
    }
    return cells;
}

// Fades the scene out, plays the effects for new stickies, waits for them to arrive, fades back in
// and returns the effect objects to their cacher.
Routine VerticalMovingStickySymbolModule::playNewStickiesBackgroundEffectsAnims(Shared<StandardMutation> stickyMutation)
{
    // The fade list starts with the template's own objects and borrows this run's symbols behind
    // them. The stored count lets the end cut it back: 2 objects and 15 symbols make 17, then 2
    // again. Otherwise the list would grow with each run.
    const int templateObjects = objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims.count();
    if (shouldFadeSymbolsForNewStickyBackgroundEffectsAnims) {
        const bool usesFlattened = reelGame->isGameUsingOptimizedFlattenedSymbols();
        for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
            for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                if (!symbol || !symbol->hasAnimator())
                    continue;
                if (usesFlattened && !symbol->isFlattenedSymbol())
                    symbol->mutateToFlattenedVersion();
                // Taken after any switch to the flattened version, so that the list holds the
                // object the symbol has from then on.
                objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims.push_back(symbol->sceneObject());
            }
        }
        for (const Sticky& sticky : currentStickySymbols) {
            if (!sticky.symbol->hasAnimator())
                continue;
            // A machine without flattened looks fades the stickies as they are.
            if (hasFlattenedLook(sticky.symbol))
                sticky.symbol->mutateToFlattenedVersion();
            objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims.push_back(sticky.symbol->sceneObject());
        }
    }
    co_yield StartCoroutine(
        fadeObjectsInOrOutForBackgroundEffectsAnims(OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS, true));

    // Started without waiting, so the free spin grant runs alongside the effects; the flag
    // prevents a second grant.
    if (!areFreeSpinGranted)
        StartCoroutine(grantFreeSpins(stickyMutation->numberOfFreeSpinsAwarded, GRANT_FREESPINS_DELAY));

    if (objectForNewStickySymbolEffectsTemplate) {
        for (const ReplacementCell& cell : convertMutationTriggerSymbolNamesToReplacementCellList(stickyMutation)) {
            // The symbol's name has to be saved before the base class's stop handling, which runs
            // later. The row is flipped, as symbolIndex counts from the bottom.
            if (isRestoringOriginalSymbols) {
                const auto visible = reelGame->engine->getVisibleSymbolsAt(cell.reelIndex);
                const int row = visible.count() - 1 - cell.symbolIndex;
                if (visible.hasIndex(row) && visible[row])
                    originalSymbolList.push_back({cell.reelIndex, row, visible[row]->name});
            }
            StartCoroutine(
                createAndMoveEffectObjectToSymbolSpawnLocation(OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DELAY, cell));
            startMoveSound();
        }
    }

    co_yield StartCoroutine(
        AnimationListController::playListOfAnimationInformation(newStickySymbolBackgroundEffectsAnims));
    // The animation list may finish before the effect objects arrive, so frames pass until the
    // count of moving ones is back to zero.
    while (numberOfNewStickyEffectObjectsAnimating >= 1)
        co_yield nextFrame;

    stopMoveSound();
    co_yield StartCoroutine(
        fadeObjectsInOrOutForBackgroundEffectsAnims(OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS, false));

    // Released only after the fade in, so the effects stay in view until the symbols are back.
    // Clearing the list keeps an object from being released twice.
    for (const Ref<SceneObject>& effect : spawnedNewStickyEffectObjects)
        newStickySpawnEffectCacher->releaseInstance(effect);
    spawnedNewStickyEffectObjects.clear();
    if (shouldFadeSymbolsForNewStickyBackgroundEffectsAnims)
        objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims.resize(templateObjects);
}

// Sends one effect object from the spawn location to the new sticky's cell. It ends once the tween
// has started; the arrival is reported through moveNewStickyObjectComplete.
Routine VerticalMovingStickySymbolModule::createAndMoveEffectObjectToSymbolSpawnLocation(
    float startDelay, ReplacementCell replaceCell)
{
    if (startDelay != 0)
        co_yield RuxoWaitForSeconds(startDelay);

    const Ref<SceneObject> effect = newStickySpawnEffectCacher->getInstance();
    if (!effect)
        co_return;
    spawnedNewStickyEffectObjects.push_back(effect);
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(replaceCell.reelIndex, -1, 0);
    // The tween's target is local to the reel, so the reel must be the parent before the tween
    // starts. The spawn location is applied after that, as a world position; without one the
    // object starts where the cacher left it.
    effect->transform()->setParent(reel->getReelSceneObject()->transform());
    if (objectForNewStickySymbolEffectsSpawnLocation)
        effect->transform()->setPosition(objectForNewStickySymbolEffectsSpawnLocation->transform()->position());
    CommonSceneObject::setLayerRecursively(effect, Layers::ID_SLOT_OVERLAY);
    effect->setActive(true);

    Vec3 target =
        reel->getSymbolPositionForSymbolAtIndex(reel->reelData->visibleSymbols - 1 - replaceCell.symbolIndex, 0, true);
    // Adds the symbol's own offset, so that the effect ends where the symbol is drawn rather than
    // at the bare cell position. An unknown symbol adds none.
    if (const Shared<SymbolInfo> info = reelGame->findSymbolInfo(replaceCell.replaceSymbol, false))
        target = target + info->positioning;

    // Paired with the decrement in the completion callback; playNewStickiesBackgroundEffectsAnims
    // waits on this count.
    ++numberOfNewStickyEffectObjectsAnimating;
    Tween::moveTo(effect, target,
        {.time = OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DUR,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &VerticalMovingStickySymbolModule::moveNewStickyObjectComplete}});
}

void VerticalMovingStickySymbolModule::moveNewStickyObjectComplete()
{
    --numberOfNewStickyEffectObjectsAnimating;
}

Routine VerticalMovingStickySymbolModule::fadeObjectsInOrOutForBackgroundEffectsAnims(float fadeTime, bool isFadingOut)
{
    // The fade starts at once, beside the animation steps. With no steps it is awaited directly;
    // otherwise its handle is passed along with them.
    const Shared<RuxoCoroutine> fade =
        StartCoroutine(handleObjectListFadeForBackgroundEffectsAnims(fadeTime, isFadingOut));
    const auto& steps =
        isFadingOut ? fadeOutAnimsForNewStickySymbolEffectsAnims : fadeInAnimsForNewStickySymbolEffectsAnims;
    if (steps.animInfoList.empty())
        co_yield fade;
    else
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
            steps, makeShared<List<Shared<RuxoCoroutine>>>(List<Shared<RuxoCoroutine>>{fade})));
}

Routine VerticalMovingStickySymbolModule::handleObjectListFadeForBackgroundEffectsAnims(
    float fadeTime, bool isFadingOut)
{
    for (float elapsed = 0; elapsed < fadeTime;) {
        // Time is added before the alpha is set, so the first frame already shows a change: over
        // 0.5 seconds with frames of 0.1, a fade out gives 0.8, 0.6, 0.4 and so on.
        elapsed += Time::delta();
        const float t = std::min(elapsed / fadeTime, 1.0f);
        for (const Ref<SceneObject>& object : objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims) {
            if (object)
                CommonSceneObject::alphaSceneObject(object, isFadingOut ? 1 - t : t);
        }
        co_yield nextFrame;
    }
    // Sets the exact end value. A fade time of zero skips the loop, and with it the division, and
    // takes effect here within the same frame.
    for (const Ref<SceneObject>& object : objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims) {
        if (object)
            CommonSceneObject::alphaSceneObject(object, isFadingOut ? 0.0f : 1.0f);
    }
}

// Hands the look of the visible stickies over to the reel symbols beneath them. Stickies already
// hidden are skipped, so a second call does not mutate again.
Routine VerticalMovingStickySymbolModule::mutateBaseSymbols()
{
    List<Shared<RuxoCoroutine>> running;
    for (const Sticky& sticky : currentStickySymbols) {
        const Ref<SceneObject> shown = attachStickiesToReels ? sticky.symbol->sceneObject() : stickySymbolsParent;
        if (shown && shown->isActive())
            running.push_back(StartCoroutine(mutateSlidingStickyToVisibleSymols(sticky.symbol)));
    }
    // Hidden only after the loop, which tests this same parent for being active. Stickies attached
    // to reels have no common parent to hide, so each is hidden by its own coroutine.
    if (!attachStickiesToReels && stickySymbolsParent)
        stickySymbolsParent->setActive(false);
    if (!running.empty())
        co_yield StartCoroutine(Common::waitForCoroutinesToEnd(running));
}

Routine VerticalMovingStickySymbolModule::mutateSlidingStickyToVisibleSymols(Shared<SlotSymbol> symbol)
{
    const int reel = symbol->reel->reelID - 1;
    const int row = symbol->visibleSymbolIndex();
    std::string name = symbol->serverName();
    // The reel symbol takes the plain name, without the postfix that marks the sticky's version.
    if (!STICKY_SYMBOL_NAME_POSTFIX.empty())
        name = replaceAll(name, STICKY_SYMBOL_NAME_POSTFIX, "");
    const auto visible = reelGame->engine->getVisibleSymbolsAt(reel);
    if (!visible.hasIndex(row) || !visible[row])
        co_return;
    const Shared<SlotSymbol> target = visible[row];

    if (attachStickiesToReels)
        symbol->sceneObject()->setActive(false);
    // With a postfix set, the symbol first plays a landing version: for "M1" and a postfix "_Land"
    // it becomes "M1_Land", animates, and turns into "M1" below. Without one it goes straight to
    // the plain name.
    if (!AFTER_SYMBOL_SLIDE_MUTATE_POSTFIX.empty()) {
        target->mutateTo(name + AFTER_SYMBOL_SLIDE_MUTATE_POSTFIX, {}, false, true, false);
        if (isChangingMutatedStuckSymbolLayers)
            CommonSceneObject::setLayerRecursively(target->sceneObject(), changedMutatedStuckSymbolLayer);
        // The flag is reset before each spin, so under the once-only setting several stickies
        // landing together give a single sound.
        if (!AFTER_SYMBOL_SLIDE_MUTATE_SOUND.empty()
            && (!playAfterSymbolSlideMutateSoundOnlyOnce || !hasPlayedAfterSymbolSlideMutateSound)) {
            Audio::playSoundMapOrSoundKey(AFTER_SYMBOL_SLIDE_MUTATE_SOUND);
            hasPlayedAfterSymbolSlideMutateSound = true;
        }
        co_yield StartCoroutine(target->playAndWaitForAnimateOutcome());
    }

    // Read again because the landing animation may have taken many frames. A symbol that already
    // bears the plain name is not mutated.
    const auto now = reelGame->engine->getVisibleSymbolsAt(reel);
    if (now.hasIndex(row) && now[row] && now[row]->name != name) {
        target->mutateTo(name, {}, false, true, false);
        if (isChangingMutatedStuckSymbolLayers)
            CommonSceneObject::setLayerRecursively(target->sceneObject(), changedMutatedStuckSymbolLayer);
    }
    // Brings back the symbol that moveSymbolToFinalLocation hid when the sticky landed on it.
    target->sceneObject()->setActive(true);
}

// Gives a row's position in the space of the symbol's parent. A sticky outside the reel object
// needs the detour through world space: with an unscaled reel at x 2 and a parent at the origin, a
// row at (0, 1) becomes (2, 1). On the reel itself the position is used as it is.
Vec3 VerticalMovingStickySymbolModule::rowPosition(const Shared<SlotSymbol>& symbol, int visibleRow) const
{
    const Ref<SlotReel>& reel = symbol->reel;
    const Vec3 onReel = reel->getSymbolPositionForSymbolAtIndex(visibleRow, 0, true);
    const Ref<Transform> parent = symbol->transform()->parent();
    const Ref<SceneObject> reelObject = reel->getReelSceneObject();
    if (!parent || !reelObject || parent == reelObject->transform())
        return onReel;
    return parent->toLocal(reelObject->transform()->toWorld(onReel));
}

// Asks the game for symbol info under the name with the flattened marker, so that callers do not
// mutate a sticky to a version that the game lacks.
bool VerticalMovingStickySymbolModule::hasFlattenedLook(const Shared<SlotSymbol>& symbol) const
{
    return reelGame->findSymbolInfo(SymbolName(symbol->name).withMarker(SymbolName::FLATTENED_MARKER).text())
        != nullptr;
}

// Removes the symbol's own offset from its local position, so that it compares with rowPosition:
// at height 3.2 with an offset of 0.2 it yields 3.0. Without symbol info the position is returned
// unchanged.
Vec3 VerticalMovingStickySymbolModule::motionPosition(const Shared<SlotSymbol>& symbol)
{
    const Vec3 position = symbol->transform()->localPosition();
    const Shared<SymbolInfo> info = symbol->info();
    return info ? position - info->positioning : position;
}

void VerticalMovingStickySymbolModule::startMoveSound()
{
    // The held handle doubles as the playing flag, so repeated calls start nothing more until
    // stopMoveSound drops it.
    if (!symbolMovingPlayingAudio && !SYMBOL_SLIDE_OR_MOVE_SOUND.empty())
        symbolMovingPlayingAudio = Audio::playSoundMapOrSoundKey(SYMBOL_SLIDE_OR_MOVE_SOUND);
}

void VerticalMovingStickySymbolModule::stopMoveSound()
{
    if (symbolMovingPlayingAudio)
        symbolMovingPlayingAudio->stop(0);
    // Dropped even when nothing was playing, which makes a repeated stop harmless and lets the
    // next start play again.
    symbolMovingPlayingAudio = nullptr;
}

} // namespace casino
