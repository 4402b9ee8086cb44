/*
 * Turns the cells named by a spin's mutation into wilds, with one of three shows picked by which
 * animation objects are assigned. beginStaging starts the show's routine, which walks the
 * mutation's rows key by key and starts a separate routine for each cell. A cell routine puts a
 * copy of secondaryAnimation on the reel, removes it after a while and sets the new symbol. The
 * show routines do not wait for the cells they start, so each cell reports its own completion
 * through the counting calls.
 */
#include "games/wow05/wow05FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(wow05FreeSpins, OverlayWildFreeSpins);

void wow05FreeSpins::describe(Description<wow05FreeSpins>& type)
{
    type.field("lightningAnimation", &wow05FreeSpins::lightningAnimation)
        .field("lightningAnimator", &wow05FreeSpins::lightningAnimator)
        .field("lightningBallEffect", &wow05FreeSpins::lightningBallEffect)
        .field("objectsToShake", &wow05FreeSpins::objectsToShake)
        .field("tridentAnimation", &wow05FreeSpins::tridentAnimation)
        .field("tridentAnimator", &wow05FreeSpins::tridentAnimator)
        .field("bottomOfTrident", &wow05FreeSpins::bottomOfTrident)
        .field("secondaryAnimation", &wow05FreeSpins::secondaryAnimation)
        .field("medusaEyes", &wow05FreeSpins::medusaEyes);
}

// The assigned objects decide, so there is no separate setting to keep in step. Lightning is
// tested first and wins if both are assigned; with neither, the game counts as Medusa.
wow05FreeSpins::Variant wow05FreeSpins::variant() const
{
    if (lightningAnimation)
        return Variant::Zeus;
    return tridentAnimation ? Variant::Poseidon : Variant::Medusa;
}

void wow05FreeSpins::initFreespins()
{
    OverlayWildFreeSpins::initFreespins();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The wings are forced only for Poseidon and Medusa; Zeus keeps whatever the inherited setup
    // left.
    if (manager && manager->wings && variant() != Variant::Zeus)
        manager->wings->forceShowFreeSpinWings(true, variant() == Variant::Poseidon ? 3 : 2);
}

void wow05FreeSpins::beginFreeSpinMusic()
{
    const char* music = variant() == Variant::Zeus ? ZEUS_MUSIC
        : variant() == Variant::Poseidon           ? POSEIDON_MUSIC
                                                   : MEDUSA_MUSIC;
    Audio::switchMusicKeyImmediate(music, MUSIC_FADEOUT);
}

void wow05FreeSpins::gameEnded()
{
    if (lightningBallEffect)
        lightningBallEffect->setActive(false);
    Audio::play(SUMMARY_VO);
    OverlayWildFreeSpins::gameEnded();
}

Routine wow05FreeSpins::preReelsStopSpinning()
{
    // Cleared at each stop and before the inherited routine runs, so that the eyes' sound can play
    // once more for this spin.
    hasSoundPlayedOnce = false;
    co_yield StartCoroutine(OverlayWildFreeSpins::preReelsStopSpinning());
}

void wow05FreeSpins::beginStaging()
{
    switch (variant()) {
    case Variant::Zeus:
        StartCoroutine(doZeusThunder());
        break;
    case Variant::Poseidon:
        StartCoroutine(beginTridentAnimation());
        break;
    case Variant::Medusa:
        StartCoroutine(beginMedusaSequence());
        break;
    }
}

// Gives null when there is no template or no reel root. Callers carry on without the picture, as
// the cell still needs its wild.
Ref<SceneObject> wow05FreeSpins::setupSecondaryAnimation(const Ref<SceneObject>& reelRoot)
{
    if (!secondaryAnimation || !reelRoot)
        return nullptr;
    const Ref<SceneObject> made = instantiate(secondaryAnimation, reelRoot->transform());
    CommonSceneObject::setLayerRecursively(made, Layers::ID_SLOT_OVERLAY);
    made->transform()->setLocalScale(Vec3::one());
    made->setActive(true);
    return made;
}

Ref<SceneObject> wow05FreeSpins::placeOnCell(const Ref<SceneObject>& reelRoot, int row)
{
    const Ref<SceneObject> made = setupSecondaryAnimation(reelRoot);
    if (made) {
        const Vec3 offset = secondaryAnimation->transform()->localPosition();
        // Row 1 lies at the reel root and higher rows go up by one spacing each: with a spacing of
        // 1.5, row 3 sits at y = 3. The template's own local position is added, so an offset set
        // on it applies to every cell.
        made->transform()->setLocalPosition(
            Vec3{0, static_cast<float>(row - 1) * getSymbolVerticalSpacingAt(0, 0), 0} + offset);
    }
    return made;
}

// A missing splat is accepted, and the symbol is still set and counted, so a cell without an
// effect does not leave the count short. Counting comes last, when the wild is already in place.
void wow05FreeSpins::destroySplatWild(const Ref<SceneObject>& splat, int row, int key)
{
    if (splat)
        destroy(splat);
    setupNewSymbol(row, key);
    countFinishedWild();
}

Routine wow05FreeSpins::doZeusThunder()
{
    // Held for the whole routine, because the loop below goes through its map across many waits.
    const Shared<StandardMutation> mutation = firstCellMutation();
    co_yield RuxoWaitForSeconds(ZEUS_WAIT_TIME);
    Audio::play(ZEUS_INIT_SOUND);
    if (lightningAnimator) {
        const auto shake =
            StartCoroutine(CommonEffects::shakeScreen(objectsToShake, X_SHAKE_MOVEMENT, Y_SHAKE_MOVEMENT));
        lightningAnimator->play(LIGHTNING_STATE);
        co_yield RuxoWaitForSeconds(ZEUS_WAIT_TIME);
        StopCoroutine(shake);
        // The shake is stopped wherever it happens to be, which can leave the objects tilted. They
        // are put back to zero rotation, so they are expected to rest at zero.
        for (const Ref<SceneObject>& shaken : objectsToShake) {
            if (shaken)
                shaken->transform()->setLocalEulerAngles(Vec3::zero());
        }
    }
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        for (const int row : rows) {
            // Started without waiting for its end: strikes begin ZEUS_WAIT_TIME apart and may
            // overlap. With four cells the last begins three waits after the first.
            StartCoroutine(doSingleZeusAnim(reelRootOf(key), row, key));
            co_yield RuxoWaitForSeconds(ZEUS_WAIT_TIME);
        }
    }
}

// The root is taken by value because the routine lives on after the call that started it, when a
// reference to the caller's temporary would no longer hold.
Routine wow05FreeSpins::doSingleZeusAnim(Ref<SceneObject> reelRoot, int row, int key)
{
    const Ref<SceneObject> bolt = placeOnCell(reelRoot, row);
    co_yield RuxoWaitForSeconds(ZEUS_SYMBOL_WAIT_TIME);
    Audio::play(ZEUS_THUNDER_SOUND);
    destroySplatWild(bolt, row, key);
    co_yield nextFrame;
}

Routine wow05FreeSpins::beginTridentAnimation()
{
    const Shared<StandardMutation> mutation = firstCellMutation();
    StartCoroutine(playAndDestroyTridentDrop());
    co_yield RuxoWaitForSeconds(TRIDENT_WAIT_TIME);
    // One position shared with driveTo through the pointer. It starts at 1 and is moved on by one
    // after each key's cells have been started.
    const Shared<int> cursor = makeShared<int>(1);
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        co_yield StartCoroutine(driveTo(cursor, key, ROW_BUFFER_TIME));
        // All rows of one key start together, unlike the other two shows, which pause between
        // rows.
        for (const int row : rows)
            StartCoroutine(doSingleSplatWild(reelRootOf(key), row, key));
        ++*cursor;
        co_yield RuxoWaitForSeconds(ROW_BUFFER_TIME);
    }
}

Routine wow05FreeSpins::playAndDestroyTridentDrop()
{
    if (tridentAnimation) {
        tridentAnimation->setActive(true);
        if (tridentAnimator)
            tridentAnimator->play(TRIDENT_STATE);
        Audio::play(TRIDENT_SOUND);
    }
    co_yield RuxoWaitForSeconds(TRIDENT_TIME);
    // The trident is only hidden, not destroyed, so that the next staging can switch it on again.
    if (tridentAnimation)
        tridentAnimation->setActive(false);
}

Routine wow05FreeSpins::doSingleSplatWild(Ref<SceneObject> reelRoot, int row, int key)
{
    const Ref<SceneObject> splat = setupSecondaryAnimation(reelRoot);
    // Placed by row like the other effects, but without the template's own offset. This has to
    // happen before the splat routine starts, since its tween ends at this position.
    if (splat)
        splat->transform()->setLocalPosition(
            {0, static_cast<float>(row - 1) * getSymbolVerticalSpacingAt(0, 0), -0.1f});
    co_yield StartCoroutine(playAndDestroyPoseidonSplat(splat));
    // Runs once the splat is gone. The splat routine has already counted the cell, and wildStaged
    // then reports that its wild is in place.
    setupNewSymbol(row, key);
    wildStaged();
}

Routine wow05FreeSpins::playAndDestroyPoseidonSplat(Ref<SceneObject> splat)
{
    if (secondaryAnimation) {
        if (tridentAnimator)
            tridentAnimator->play(TRIDENT_STATE);
        Audio::play(POSEIDON_SOUND);
        // moveFrom starts the splat at the trident's lower end and lets it fly to the cell where
        // it was placed. Without that object it simply appears on its cell for the same time.
        if (bottomOfTrident && splat)
            Tween::moveFrom(splat, bottomOfTrident->position(), {.time = ROCK_TIME});
        // Without a template this wait is skipped as well, and the cell is counted at once.
        co_yield RuxoWaitForSeconds(ROCK_TIME);
    }
    if (splat)
        destroy(splat);
    // The cell's wild follows in its own routine: the stop waits for it.
    countFinishedWild(false);
}

Routine wow05FreeSpins::beginMedusaSequence()
{
    const Shared<StandardMutation> mutation = firstCellMutation();
    co_yield RuxoWaitForSeconds(MEDUSA_START_DELAY);
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        for (const int row : rows) {
            // The glows overlap in the same way as the Zeus strikes, each starting
            // MEDUSA_WAIT_TIME after the one before.
            StartCoroutine(doMedusaEyeOverlay(reelRootOf(key), row, key));
            co_yield RuxoWaitForSeconds(MEDUSA_WAIT_TIME);
        }
    }
}

Routine wow05FreeSpins::doMedusaEyeOverlay(Ref<SceneObject> reelRoot, int row, int key)
{
    if (medusaEyes) {
        // The eyes' animation restarts for each cell, but their sound is kept to the first cell of
        // the stop; MEDUSA_SOUND below still plays for every cell.
        if (!hasSoundPlayedOnce) {
            Audio::play(SNAKE_EYES_SOUND);
            hasSoundPlayedOnce = true;
        }
        medusaEyes->play(EYES_STATE);
    }
    const Ref<SceneObject> glow = placeOnCell(reelRoot, row);
    Audio::play(MEDUSA_SOUND);
    co_yield RuxoWaitForSeconds(MEDUSA_SYMBOL_WAIT_TIME);
    destroySplatWild(glow, row, key);
}

} // namespace casino
