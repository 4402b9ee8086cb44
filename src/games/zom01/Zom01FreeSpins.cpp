/*
 * Spreads wilds over the reels during a free spin and gives the engine the outcome only when each
 * cell has been covered. doSpreadWilds() sends a marker to a cell, then replaces it with an
 * overlay; reelsStoppedCallback() turns the symbols beneath into wilds, releases the overlays and
 * puts the markers back for reuse. Markers move between usedWildMarkers and freeWildMarkers, so
 * new ones are made only when none is free. playIntroAnimation() stands apart from this and plays
 * the opening scene.
 */
#include "games/zom01/Zom01FreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Zom01FreeSpins, FreeSpinGame);

void Zom01FreeSpins::describe(Description<Zom01FreeSpins>& type)
{
    type.field("wildMarkerTemplate", &Zom01FreeSpins::wildMarkerTemplate)
        .field("freeSpinIntroAnim", &Zom01FreeSpins::freeSpinIntroAnim)
        .field("freeSpinMeshRenderer", &Zom01FreeSpins::freeSpinMeshRenderer)
        .field("introShotFX", &Zom01FreeSpins::introShotFX)
        .field("zombieGlowIntroFX", &Zom01FreeSpins::zombieGlowIntroFX);
}

void Zom01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
}

void Zom01FreeSpins::startNextFreespin()
{
    // Taken before the spin starts, so the spin about to run is still counted: with 1 left it goes
    // ahead, with 0 nothing is handed to the engine.
    const int count = numberOfFreespinsRemaining();
    startFreespinWithoutBonuses();
    if (count < 1 || !outcome)
        return;
    if (mutationManager->mutations.empty())
        engine->setOutcome(outcome);
    else
        StartCoroutine(doSpreadWilds());
}

Ref<SceneObject> Zom01FreeSpins::takeWildMarker()
{
    Ref<SceneObject> marker;
    // Entries whose object has since been destroyed read as null and are dropped until a live
    // marker turns up or the list runs out.
    while (!marker && !freeWildMarkers.empty())
        marker = freeWildMarkers.takeAt(freeWildMarkers.count() - 1);
    if (!marker && wildMarkerTemplate)
        marker = instantiate(wildMarkerTemplate);
    // No free marker and no template: the caller gets null and carries on with sounds, waits and
    // overlays alone.
    if (!marker)
        return nullptr;
    marker->transform()->setParent(transform());
    // Listed as used from the moment it is handed out, which is how hideAllWildMarkers() finds it
    // again.
    usedWildMarkers.push_back(marker);
    return marker;
}

Routine Zom01FreeSpins::doSpreadWilds()
{
    const Shared<StandardMutation> mutation = mutationManager ? mutationManager->firstStandardMutation() : nullptr;
    const Shared<SlotOutcome> spinOutcome = outcome;
    // Empty until the first cell has been handled. That cell's position becomes the starting point
    // of the markers that follow.
    std::optional<Vec3> spawnPoint;
    if (mutation) {
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                const Ref<SceneObject> marker = takeWildMarker();
                const Ref<SceneObject> root =
                    key >= 1 && key <= getReelRootsLength() ? getReelRootsAt(key - 1, -1, -1) : nullptr;
                const Vec3 cell = PooledCellOverlays::cellPoint(*this, key, row);
                // cellPoint() is measured from the reel's root, while the markers hang under the
                // game and may cross from reel to reel, so the point is turned into world space.
                const Vec3 target = root ? root->transform()->toWorld(cell) : cell;

                if (!spawnPoint) {
                    // The first marker appears right on its cell, with no flight.
                    spawnPoint = target;
                    if (marker) {
                        marker->transform()->setPosition(target);
                        marker->setActive(true);
                    }
                    Audio::play(HEAD_SPLAT_SOUND);
                    co_yield RuxoWaitForSeconds(FIRST_SPLAT_WAIT);
                } else {
                    Audio::play(SQUISH_SOUND);
                    if (marker) {
                        marker->transform()->setPosition(*spawnPoint);
                        marker->setActive(true);
                        // The flight is set by speed and not by time, so a distant cell takes
                        // longer to reach. The routine waits for the landing, so the splat sounds
                        // on arrival and only one marker is in flight at a time.
                        co_yield RuxoTweenYieldInstruction(
                            Tween::moveTo(marker, target, {.speed = MARKER_SPEED, .ease = Ease::Linear}));
                    }
                    Audio::play(HEAD_SPLAT_SOUND);
                }

                co_yield RuxoWaitForSeconds(SPLAT_WAIT);
                // Only hidden, not freed: it stays in the used list until the reels stop, so five
                // cells in one spin take five markers.
                if (marker)
                    marker->setActive(false);
                const Ref<SymbolAnimator> overlay =
                    mutationWildSymbols.lay(*this, OVERLAY_WILD, key, row, [](SymbolAnimator& wild) {
                        // In front of the symbols spinning under it: by its shader where it draws with a material of
                        // its own, else by its layer.
                        if (wild.material)
                            wild.material->setShader(SymbolAnimator::defaultShader(OVERLAY_SHADER));
                        else
                            CommonSceneObject::setLayerRecursively(wild.sceneObject(), Layers::ID_SLOT_OVERLAY);
                    });
                // The name tells the cell, counted from 1: key 2, row 3 becomes "Symbol WD
                // test_2_3".
                if (overlay)
                    overlay->sceneObject()->setName(formatText("Symbol WD test_{0}_{1}", key, row));
            }
        }
    }
    co_yield RuxoWaitForSeconds(HAND_OVER_WAIT);
    // Sent from the copy made before the waits, and sent even if there was no standard mutation,
    // so that the reels can stop.
    engine->setOutcome(spinOutcome);
}

void Zom01FreeSpins::reelsStoppedCallback()
{
    // The symbols become wild before the base class handles the stop, so it works on the reels as
    // the player sees them.
    clearMutationWildSymbols();
    hideAllWildMarkers();
    FreeSpinGame::reelsStoppedCallback();
}

void Zom01FreeSpins::clearMutationWildSymbols()
{
    const Shared<StandardMutation> mutation = mutationManager ? mutationManager->firstStandardMutation() : nullptr;
    // Without overlays no wild was shown in this spin, so the symbols keep their names.
    if (mutation && !mutationWildSymbols.empty()) {
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                // Both numbers count from 1 in the mutation and from 0 here: key 1, row 3 is the
                // third cell from the bottom on the first reel.
                if (const Shared<SlotSymbol> cell = ReelHelpers::symbolFromBottom(this, key - 1, row - 1))
                    ReelHelpers::mutateWithEffects(cell, REEL_WILD);
            }
        }
    }
    mutationWildSymbols.releaseAll(*this);
}

void Zom01FreeSpins::hideAllWildMarkers()
{
    for (const Ref<SceneObject>& marker : usedWildMarkers) {
        // A destroyed marker goes into neither list, so it is forgotten once the used list is
        // cleared.
        if (!marker)
            continue;
        marker->setActive(false);
        freeWildMarkers.push_back(marker);
    }
    usedWildMarkers.clear();
}

// Each prop is optional, and a missing one drops its own step and wait while the rest still plays
// in order.
Routine Zom01FreeSpins::playIntroAnimation()
{
    const Ref<ClipPlayer> clips = freeSpinIntroAnim ? freeSpinIntroAnim->component<ClipPlayer>() : nullptr;
    if (clips) {
        clips->play("loop");
        Audio::play(MOAN_SOUND);
        const Shared<const AnimationClip> loop = clips->clip("loop");
        // The moaning lasts between three quarters of a loop and one and a half: a clip of 2
        // seconds gives 1.5 to 3. A missing clip gives no wait.
        co_yield RuxoWaitForSeconds((loop ? loop->length : 0) * Random::range(0.75f, 1.5f));
    }

    if (zombieGlowIntroFX)
        destroy(zombieGlowIntroFX);
    Audio::play(SHOTGUN_SOUND);
    Audio::play(BLAST_MOAN_SOUND);
    if (introShotFX) {
        introShotFX->setActive(true);
        co_yield RuxoWaitForSeconds(SHOT_WAIT);
    }

    if (freeSpinMeshRenderer) {
        for (const Shared<Material>& material : freeSpinMeshRenderer->materials()) {
            // Shifts the texture of the torso material alone, and does so before the "shot" clip
            // starts, so the damage shows from its first frame.
            if (material->name == TORSO_MATERIAL)
                material->mainTextureOffset = {0, 0.314f};
        }
    }
    if (clips) {
        clips->play("shot");
        const Shared<const AnimationClip> shot = clips->clip("shot");
        co_yield RuxoWaitForSeconds(shot ? shot->length : 0);
    }

    // The blasted torso was the renderer's own copy: let it go, and the template's material is drawn again.
    if (freeSpinMeshRenderer)
        freeSpinMeshRenderer->setMaterials({});
    // Last, because the clip player belongs to this object: destroying it sooner would cut the
    // "shot" clip short.
    if (freeSpinIntroAnim)
        destroy(freeSpinIntroAnim);
}

} // namespace casino
