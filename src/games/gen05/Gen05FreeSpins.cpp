/*
 * Stages the cells that turn wild during a free spin, in one of three styles chosen by which
 * templates the scene sets. Each style walks the first mutation's map from reel key to rows, puts
 * the wild symbol in each listed cell with setupNewSymbol, and calls countFinishedWild once per
 * cell when its effect is over. The effects overlap, so that count, not the end of the outer
 * routine, marks when a cell is done.
 */
#include "games/gen05/Gen05FreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Gen05FreeSpins, OverlayWildFreeSpins);

void Gen05FreeSpins::describe(Description<Gen05FreeSpins>& type)
{
    type.field("singleChipTemplate", &Gen05FreeSpins::singleChipTemplate)
        .field("bottomAnimationTemplateV2", &Gen05FreeSpins::bottomAnimationTemplateV2)
        .field("bottomAnimationTemplateV3", &Gen05FreeSpins::bottomAnimationTemplateV3)
        .field("secondaryAnimation", &Gen05FreeSpins::secondaryAnimation);
}

// The order decides when several templates are set: the chip wins over either vehicle, and the
// plain overlay is used only when all three are null.
void Gen05FreeSpins::beginStaging()
{
    if (singleChipTemplate)
        StartCoroutine(doChipFlips());
    else if (bottomAnimationTemplateV2 || bottomAnimationTemplateV3)
        StartCoroutine(doDriveBy());
    else
        StartCoroutine(doTraditionalOverlay());
}

Routine Gen05FreeSpins::doChipFlips()
{
    // Holding the mutation in a local keeps it alive across the waits below, while the loop walks
    // its map by reference.
    const Shared<StandardMutation> mutation = firstCellMutation();
    co_yield RuxoWaitForSeconds(FIRST_WILD_DELAY);
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        for (const int row : rows) {
            StartCoroutine(doSingleChipFlip(reelRootOf(key), row, key));
            // The flip is not awaited, so chips overlap. Three cells start theirs at 1.0, 1.5 and
            // 2.0 seconds, and each chip falls for 1 second.
            co_yield RuxoWaitForSeconds(WILD_STAGGER);
        }
    }
}

// The reel root is taken by value, so the coroutine's frame keeps its own reference after the
// caller's temporary is gone.
Routine Gen05FreeSpins::doSingleChipFlip(Ref<SceneObject> reelRoot, int row, int key)
{
    Ref<SceneObject> chip;
    if (reelRoot) {
        chip = instantiate(singleChipTemplate, reelRoot->transform());
        chip->transform()->setLocalScale(Vec3::one());
        // Rows count from 1, and row 1 sits at the reel root's origin. With a spacing of 2, row 3
        // lands at a height of 4.
        chip->transform()->setLocalPosition({0, getSymbolVerticalSpacingAt(0, 0) * static_cast<float>(row - 1), 0});
        chip->setActive(true);
    }
    Audio::playWithDelay(CHIP_FALL_SOUND, 0.5f);
    co_yield RuxoWaitForSeconds(CHIP_FALL_TIME);
    if (chip)
        destroy(chip);
    // Runs even when no reel root was found and no chip shown, so the cell still turns wild and is
    // still counted.
    setupNewSymbol(row, key);
    countFinishedWild();
}

Routine Gen05FreeSpins::doDriveBy()
{
    const Shared<StandardMutation> mutation = firstCellMutation();
    StartCoroutine(playAndDestroyDriveBy());
    // Shared with driveTo, which runs as a coroutine of its own. It starts at 1 and goes up by one
    // after each reel.
    const Shared<int> cursor = makeShared<int>(1);
    co_yield RuxoWaitForSeconds(DRIVE_BY_LEAD_TIME);
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        co_yield StartCoroutine(driveTo(cursor, key, ROW_BUFFER_TIME));
        // A reel's cells turn wild in the same frame, once driveTo has finished for that reel.
        for (const int row : rows)
            doSingleSplatWild(reelRootOf(key), row, key);
        ++*cursor;
        co_yield RuxoWaitForSeconds(ROW_BUFFER_TIME);
    }
}

Ref<SceneObject> Gen05FreeSpins::activeDriveBy() const
{
    // The V2 vehicle wins if both are set. The sounds and the splat time test V2 too, so they
    // match the vehicle shown.
    return bottomAnimationTemplateV2 ? bottomAnimationTemplateV2 : bottomAnimationTemplateV3;
}

Routine Gen05FreeSpins::playAndDestroyDriveBy()
{
    const Ref<SceneObject> vehicle = activeDriveBy();
    if (!vehicle)
        co_return;
    vehicle->setActive(true);
    Audio::play(bottomAnimationTemplateV2 ? SNOWMOBILE_SOUND : JETSKI_SOUND);
    co_yield RuxoWaitForSeconds(DRIVE_BY_TIME);
    // The vehicle is the scene's own object, not a copy, so it is hidden rather than destroyed and
    // can drive again.
    if (vehicle)
        vehicle->setActive(false);
}

void Gen05FreeSpins::doSingleSplatWild(const Ref<SceneObject>& reelRoot, int row, int key)
{
    setupNewSymbol(row, key);
    Ref<SceneObject> splat;
    if (secondaryAnimation && reelRoot) {
        splat = instantiate(secondaryAnimation, reelRoot->transform());
        CommonSceneObject::setLayerRecursively(splat, Layers::ID_SLOT_OVERLAY);
        splat->transform()->setLocalScale(Vec3::one());
        splat->transform()->setLocalPosition(
            {0, static_cast<float>(row - 1) * getSymbolVerticalSpacingAt(0, 0), -0.1f});
        splat->setActive(true);
    }
    // Started even with a null splat, because this routine is what counts the cell as finished.
    StartCoroutine(playAndDestroySplat(splat));
}

Routine Gen05FreeSpins::playAndDestroySplat(Ref<SceneObject> splat)
{
    if (bottomAnimationTemplateV2) {
        Audio::play(SNOWBALLS_SOUND);
        co_yield RuxoWaitForSeconds(SNOWBALL_TIME);
    } else {
        Audio::play(SPLASH_SOUND);
        co_yield RuxoWaitForSeconds(SPLASH_TIME);
    }
    if (splat)
        destroy(splat);
    countFinishedWild();
}

Routine Gen05FreeSpins::doTraditionalOverlay()
{
    const Shared<StandardMutation> mutation = firstCellMutation();
    co_yield RuxoWaitForSeconds(FIRST_WILD_DELAY);
    for (const auto& [key, rows] : mutation->singleSymbolLocations) {
        for (const int row : rows) {
            StartCoroutine(doNormalWildOverlay(row, key));
            co_yield RuxoWaitForSeconds(WILD_STAGGER);
        }
    }
}

Routine Gen05FreeSpins::doNormalWildOverlay(int row, int key)
{
    co_yield RuxoWaitForSeconds(WILD_STAGGER);
    // The overlay joins the spin's list at once, so that the stop clears it however the animation ends.
    const Shared<SlotSymbol> overlay = setupNewSymbol(row, key);
    if (overlay) {
        overlay->animateOutcome();
        // The object is tested first, so the loop also ends if the overlay is cleared in the
        // middle of its animation. The cell is counted either way.
        while (overlay->sceneObject() && overlay->isAnimating())
            co_yield nextFrame;
    }
    countFinishedWild();
}

} // namespace casino
