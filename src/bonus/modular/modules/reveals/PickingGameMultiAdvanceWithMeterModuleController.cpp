/*
 * Plays one slot of a meter per click and counts it. For both meters the count is also the index
 * of the next slot, and advanceMeterAnimations sets how many slots there are. Sounds, trail and
 * animation of an advance run one after another, while a bad pick has the animation alone. The
 * count goes up last, so one click's routine has to end before the next starts, or both would use
 * the same slot.
 */
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceWithMeterModuleController.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModuleController.h"

#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "platform/base/Format.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Fields.h"

namespace casino {

void PickingGameMultiAdvanceWithMeterModuleController::describe(
    Description<PickingGameMultiAdvanceWithMeterModuleController>& type)
{
    using C = PickingGameMultiAdvanceWithMeterModuleController;
    type.field("advanceMeterAnimations", &C::advanceMeterAnimations)
        .field("particleTrailTargets", &C::particleTrailTargets)
        .field("advanceRevealSounds", &C::advanceRevealSounds)
        .field("numAdvancesFound", &C::numAdvancesFound);
}

void PickingGameMultiBadWithMeterModuleController::describe(
    Description<PickingGameMultiBadWithMeterModuleController>& type)
{
    using C = PickingGameMultiBadWithMeterModuleController;
    type.field("advanceMeterAnimations", &C::advanceMeterAnimations)
        .field("numBadSymbolsFound", &C::numBadSymbolsFound);
}

Routine PickingGameMultiAdvanceWithMeterModuleController::executeOnItemClick(
    Ref<PickingGameBasePickItem> pickItem, Ref<SceneObject> effectsParent)
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    const int n = numAdvancesFound;
    if (advanceMeterAnimations.empty() || n >= advanceMeterAnimations.count())
        co_return;
    // Sounds and trail targets may be fewer than the animations; a slot beyond the end of the
    // sounds list is simply silent.
    if (advanceRevealSounds.hasIndex(n))
        co_yield runner->StartCoroutine(AudioListController::playListOfAudioInformation(advanceRevealSounds[n]));
    if (particleTrailTargets.hasIndex(n)) {
        co_yield runner->StartCoroutine(PickingGameTrails::fly(pickItem->sceneObject(),
            PickingGameTrails::Type::Advance, particleTrailTargets[n], effectsParent->transform()));
    } else {
        // A missing target costs only the trail: with 3 animations and 2 targets, the third
        // advance has n = 2, logs this and still fills its slot.
        logWarning(formatText(
            "Can't do particle trail because numAdvancesFound: {0}; is greater than particleTrailTargets.Length: {1}",
            n, particleTrailTargets.count()));
    }
    co_yield runner->StartCoroutine(AnimationListController::playListOfAnimationInformation(advanceMeterAnimations[n]));
    ++numAdvancesFound;
}

// The click passes both kinds of meter the same arguments; this one uses neither the item nor the
// parent.
Routine PickingGameMultiBadWithMeterModuleController::executeOnItemClick(
    Ref<PickingGameBasePickItem> pickItem, Ref<SceneObject> effectsParent)
{
    const int n = numBadSymbolsFound;
    if (advanceMeterAnimations.empty() || n >= advanceMeterAnimations.count())
        co_return;
    co_yield RoutineRunner::instance()->StartCoroutine(
        AnimationListController::playListOfAnimationInformation(advanceMeterAnimations[n]));
    ++numBadSymbolsFound;
}

} // namespace casino
