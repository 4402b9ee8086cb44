/*
 * Animates wild transfers with objects from four pools and holds back the mutation of the targets
 * until the animations are done. Each doWildsTransfer() call raises transfersInFlight at its start
 * and lowers it at its end, and the stop and bonus hooks wait for zero. hasBonus decides which
 * hook turns the targets: once the pre-bonus hook has run, the stop hook does nothing. Pooled
 * objects in use are kept in the active lists, which cleanUpObjects() empties after the targets
 * have turned.
 */
#include "games/dodura01/Dodura01WildMirrorTransferModule.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/RandomSceneObjectCacher.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

/// A pooled copy is made at the top of the scene, so it is laid beside its template to take the template's scale and
/// layer.
Ref<SceneObject> besideTemplate(const Ref<SceneObject>& copy, const Ref<SceneObject>& objectTemplate)
{
    // The parent check skips the work for a copy that already lies there. A forming wild is hung
    // on its target's parent during a transfer, so it may have to be moved back here when it is
    // reused.
    if (copy && objectTemplate && copy->transform()->parent() != objectTemplate->transform()->parent()) {
        copy->transform()->setParent(objectTemplate->transform()->parent(), Keep::Local);
        CommonSceneObject::setLayerRecursively(copy, objectTemplate->layer());
    }
    return copy;
}

} // namespace

REGISTER_COMPONENT(Dodura01WildMirrorTransferModule, MultiGameWildMirrorTransferModule);

void Dodura01WildMirrorTransferModule::describe(Description<Dodura01WildMirrorTransferModule>& type)
{
    using Module = Dodura01WildMirrorTransferModule;
    type.field("sparkleTrailObject", &Module::sparkleTrailObject)
        .field("sparkleExplosionObject", &Module::sparkleExplosionObject)
        .field("mutatingWDObject", &Module::mutatingWDObject)
        .field("wdOverlayObjects", &Module::wdOverlayObjects)
        .field("SPARKLE_TRAIL_WAIT", &Module::SPARKLE_TRAIL_WAIT)
        .field("MUTATION_ANIM_LENGTH", &Module::MUTATION_ANIM_LENGTH)
        .field("SPARKLE_EXPLOSION_LENGTH", &Module::SPARKLE_EXPLOSION_LENGTH)
        .field("MUTATED_SYMBOL_Z_OFFSET", &Module::MUTATED_SYMBOL_Z_OFFSET);
}

void Dodura01WildMirrorTransferModule::onCreate()
{
    wdOverlayCache = sceneObject()->addComponent<RandomSceneObjectCacher>();
    wdOverlayCache->createCache(wdOverlayObjects);
    mutatingWDCache = makeShared<SceneObjectCacher>(mutatingWDObject);
    sparkleTrailCache = makeShared<SceneObjectCacher>(sparkleTrailObject);
    sparkleExplosionCache = makeShared<SceneObjectCacher>(sparkleExplosionObject);
    MultiGameWildMirrorTransferModule::onCreate();
}

Routine Dodura01WildMirrorTransferModule::doWildsTransfer(
    Shared<SlotSymbol> fromSymbol, Shared<SlotSymbol> toSymbol, Vec3 targetPosition)
{
    // Counted before the first yield, so that a hook that starts to wait during the trail or the
    // burst sees this transfer.
    ++transfersInFlight;
    // Without a source animator everything starts at the target, so the trail does not travel but
    // the steps still run.
    const Vec3 from =
        fromSymbol && fromSymbol->animator() ? fromSymbol->animator()->transform()->position() : targetPosition;
    const Ref<SceneObject> overlay = takeOverlay();
    if (overlay) {
        activeOverlays.push_back(overlay);
        overlay->transform()->setPosition(from);
        Vec3 local = overlay->transform()->localPosition();
        // The offset is added in local space after the world position is set; a later
        // setPosition() would overwrite it.
        local.z += MUTATED_SYMBOL_Z_OFFSET;
        overlay->transform()->setLocalPosition(local);
        overlay->setActive(true);
    }
    Audio::tryToPlaySoundMap(WD_OVERLAY_SOUND_KEY);

    const Ref<SceneObject> trail = besideTemplate(sparkleTrailCache->getInstance(), sparkleTrailObject);
    activeSparkleTrails.push_back(trail);
    trail->transform()->setPosition(from);
    trail->setActive(true);
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(trail, targetPosition, {.time = SPARKLE_TRAIL_WAIT, .ease = Ease::InQuart}));
    trail->setActive(false);

    const Ref<SceneObject> burst = besideTemplate(sparkleExplosionCache->getInstance(), sparkleExplosionObject);
    activeSparkleExplosions.push_back(burst);
    burst->transform()->setPosition(targetPosition);
    burst->setActive(true);
    Audio::tryToPlaySoundMap(WD_FEATURE_END_KEY);

    if (const Ref<SceneObject> landing = takeOverlay()) {
        activeOverlays.push_back(landing);
        landing->transform()->setPosition(targetPosition);
        landing->setActive(true);
    }

    const Ref<SceneObject> forming = besideTemplate(mutatingWDCache->getInstance(), mutatingWDObject);
    activeMutatedSymbols.push_back(forming);
    forming->transform()->setPosition(targetPosition);
    Vec3 local = forming->transform()->localPosition();
    local.z += MUTATED_SYMBOL_Z_OFFSET;
    forming->transform()->setLocalPosition(local);
    // Keep::World holds the place through the change of parent. The scale is set after it, so that
    // the scaling of WD applies under the same parent as the target symbol's.
    if (toSymbol && toSymbol->animator())
        forming->transform()->setParent(toSymbol->animator()->transform()->parent(), Keep::World);
    const Shared<SymbolInfo> wild = reelGame->findSymbolInfo("WD");
    forming->transform()->setLocalScale(wild ? wild->scaling : Vec3{1, 1, 1});
    forming->setActive(true);

    co_yield RuxoWaitForSeconds(SPARKLE_EXPLOSION_LENGTH);
    // A target that is part of a tall symbol is split before transfersInFlight falls, so the hooks
    // that wait for zero go on to the mutation with the split already done.
    if (toSymbol && toSymbol->canBeSplit() && toSymbol->isTallSymbolPart())
        toSymbol->splitSymbol();
    burst->setActive(false);
    --numberOfTransfers;
    --transfersInFlight;
}

Ref<SceneObject> Dodura01WildMirrorTransferModule::takeOverlay()
{
    // The variants lie side by side, so any of them gives the place.
    return besideTemplate(wdOverlayCache->getInstance(), wdOverlayObjects.empty() ? nullptr : wdOverlayObjects[0]);
}

Routine Dodura01WildMirrorTransferModule::waitForTransfers()
{
    // Checks once a frame, and finishes without waiting when nothing is in flight.
    while (transfersInFlight > 0)
        co_yield nextFrame;
}

Routine Dodura01WildMirrorTransferModule::executePreReelsStopSpinning()
{
    // A caravan's credit prize is paid without a bonus game, so no bonus end clears the mark of its spin; a new spin
    // belongs to no bonus yet, and its folds must turn wild when its reels stop.
    hasBonus = false;
    return MultiGameWildMirrorTransferModule::executePreReelsStopSpinning();
}

Routine Dodura01WildMirrorTransferModule::executeOnReelsStoppedCallback()
{
    if (hasBonus)
        co_return;
    if (reelGame->outcome && reelGame->outcome->isBonus()) {
        // A bonus that no pre-bonus hook ran before still turns this spin's targets, or they would carry over.
        co_yield StartCoroutine(turnTargetsBeforeBonus());
        co_return;
    }
    co_yield StartCoroutine(waitForTransfers());
    // Gives the forming wilds MUTATION_ANIM_LENGTH seconds after the last transfer has landed
    // before the base class's callback runs. They stay active through both, since cleanUpObjects()
    // comes last.
    co_yield RuxoWaitForSeconds(MUTATION_ANIM_LENGTH);
    co_yield StartCoroutine(MultiGameWildMirrorTransferModule::executeOnReelsStoppedCallback());
    cleanUpObjects();
}

Routine Dodura01WildMirrorTransferModule::executeOnPreBonusGameCreated()
{
    // Set before the first yield, so a stop hook that begins while the targets are still turning
    // returns at its first check.
    hasBonus = true;
    co_yield StartCoroutine(turnTargetsBeforeBonus());
}

Routine Dodura01WildMirrorTransferModule::turnTargetsBeforeBonus()
{
    // The bonus path leaves out the stop hook's MUTATION_ANIM_LENGTH wait, but it must still let
    // the transfers finish, because cleanUpObjects() takes back the objects that they animate.
    co_yield StartCoroutine(waitForTransfers());
    co_yield StartCoroutine(mutateCollectedTargets(false));
    cleanUpObjects();
}

Routine Dodura01WildMirrorTransferModule::executeOnBonusGameEnded()
{
    hasBonus = false;
    co_return;
}

void Dodura01WildMirrorTransferModule::cleanUpObjects()
{
    // Overlays and forming wilds are still active here, while trails and bursts were switched off
    // as their steps ended. The callers run this only after waitForTransfers(), and clearing the
    // lists keeps an instance from being released again on the next spin.
    for (const Ref<SceneObject>& overlay : activeOverlays)
        wdOverlayCache->releaseInstance(overlay);
    for (const Ref<SceneObject>& trail : activeSparkleTrails)
        sparkleTrailCache->releaseInstance(trail);
    for (const Ref<SceneObject>& burst : activeSparkleExplosions)
        sparkleExplosionCache->releaseInstance(burst);
    for (const Ref<SceneObject>& forming : activeMutatedSymbols)
        mutatingWDCache->releaseInstance(forming);
    activeOverlays.clear();
    activeSparkleTrails.clear();
    activeSparkleExplosions.clear();
    activeMutatedSymbols.clear();
}

} // namespace casino
