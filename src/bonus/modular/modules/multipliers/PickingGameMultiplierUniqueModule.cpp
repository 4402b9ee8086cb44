/*
 * Reveals multiplier picks whose animation and sounds depend on a value, the dressing. In the base
 * module that value is the pick's own multiplier; in the round variant it is the running
 * multiplier saved at round start, which must therefore be stored before the first pick. Both
 * click handlers share revealDressed for the reveal and the trail, then update the label, the
 * running multiplier and the win. They differ in the amount: the base module brings the win to m
 * times itself, the variant adds m times the win to it.
 */
#include "bonus/modular/modules/multipliers/PickingGameMultiplierUniqueModule.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierUniqueFromRoundModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/modules/PickingGameTrails.h"
#include "bonus/modular/modules/picks/PickingGameMultiplierPickItem.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Fields.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiplierUniqueModule, PickingGameMultiplierModule);
REGISTER_COMPONENT(PickingGameMultiplierUniqueFromRoundModule, PickingGameMultiplierUniqueModule);

using Helper = ChallengeGameMultiplierHelper;

// The reveal, grey and audio lists are all searched by multiplier, so a new multiplier value needs
// its entry in each list that should react to it.
void PickingGameMultiplierUniqueModule::describe(Description<PickingGameMultiplierUniqueModule>& type)
{
    using M = PickingGameMultiplierUniqueModule;
    type.field("individualMultiplierReveals", &M::individualMultiplierReveals)
        .field("individualMultiplierGreyReveals", &M::individualMultiplierGreyReveals)
        .field("individualMultiplierAudio", &M::individualMultiplierAudio)
        .field("individualMultiplierVOAudio", &M::individualMultiplierVOAudio);
}

// Used for leftovers; subclasses override it to choose the grey animation by something other than
// the entry.
int PickingGameMultiplierUniqueModule::dressingValue(const ModularChallengeGameOutcomeEntry& entry) const
{
    return entry.multiplier();
}

// The value v only selects sounds and animation; it changes neither label nor win. An empty key
// means that the list has no sound to play for v, and it is skipped. The animation name must be on
// the item before the reveal, and the routine ends only when the trail is done, so callers can
// update the totals straight after it.
Routine PickingGameMultiplierUniqueModule::revealDressed(Ref<PickingGameBasePickItem> pickItem, int v)
{
    if (const std::string sound = Helper::getAudioKeyForMultiplierInList(v, individualMultiplierAudio); !sound.empty())
        Audio::playSoundMapOrSoundKey(sound);
    if (const std::string vo = Helper::getAudioKeyForMultiplierInList(v, individualMultiplierVOAudio); !vo.empty())
        Audio::playSoundMapOrSoundKeyWithDelay(vo, REVEAL_VO_DELAY);
    pickItem->REVEAL_ANIMATION = Helper::getAnimationNameForMultiplierInList(v, individualMultiplierReveals);
    co_yield StartCoroutine(executeBasicOnRevealPick(pickItem));
    const Ref<Transform> label =
        roundVariantParent->multiplierLabel ? roundVariantParent->multiplierLabel->transform() : nullptr;
    co_yield StartCoroutine(PickingGameTrails::fly(
        pickItem->sceneObject(), PickingGameTrails::Type::Multiplier, label, roundVariantParent->transform()));
}

// With m = 3 and a win of 200, the running multiplier is given 2 and the rollup 2 * 200 = 400,
// which brings the win to 600. With m = 1 both get 0 and the win stays as it is.
Routine PickingGameMultiplierUniqueModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int m = entry->multiplier();
    co_yield StartCoroutine(revealDressed(pickItem, m));
    // The win is to end at m times itself, so the item and the running multiplier take what is added to it.
    if (const Ref<PickingGameMultiplierPickItem> item =
            pickItem->sceneObject()->component<PickingGameMultiplierPickItem>())
        item->setMultiplierLabel(m - 1);
    roundVariantParent->addToCurrentMultiplier(m - 1);
    // Not waited for, so the ambient animations play alongside the rollup.
    StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierAmbientAnimations));
    // The cast comes before the multiplication, which is thus done in 64 bits.
    co_yield StartCoroutine(
        rollupCredits(static_cast<int64_t>(m - 1) * BonusGamePresenter::instance()->currentPayout, true));
}

// Reveals the item directly instead of going through the base class's leftover routine. The label
// shows the entry's own multiplier, while the grey animation follows dressingValue, so in the
// round variant the two can stand for different numbers.
Routine PickingGameMultiplierUniqueModule::executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentLeftoverOutcome();
    if (entry) {
        if (const Ref<PickingGameMultiplierPickItem> item =
                leftover->sceneObject()->component<PickingGameMultiplierPickItem>()) {
            item->setMultiplierLabel(entry->multiplier());
            leftover->REVEAL_ANIMATION_GRAY =
                Helper::getAnimationNameForMultiplierInList(dressingValue(*entry), individualMultiplierGreyReveals);
        } else {
            logError("PickingGameMultiplierModule.executeOnRevealLeftover() - leftover item didn't have an attached "
                     "PickingGameMultiplierPickItem!");
        }
    }
    Audio::playSoundMapOrSoundKey(REVEAL_LEFTOVER_AUDIO);
    co_yield StartCoroutine(leftover->revealLeftover(entry));
}

// Keeps a copy because picks raise the running multiplier during the round. If the round starts at
// 2 and a pick adds 3, the next pick is still dressed for 2.
Routine PickingGameMultiplierUniqueFromRoundModule::executeOnRoundStart()
{
    roundStartMultiplier = roundVariantParent->gameParent->currentMultiplier;
    co_return;
}

// The dressing comes from the saved round value, but the label, the running multiplier and the win
// all use the pick's own m. With m = 3 and a win of 200, the rollup adds 600 and the win ends at
// 800.
Routine PickingGameMultiplierUniqueFromRoundModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    const Shared<ModularChallengeGameOutcomeEntry> entry = pickingVariantParent->getCurrentPickOutcome();
    const int m = entry->multiplier();
    co_yield StartCoroutine(revealDressed(pickItem, roundStartMultiplier));
    // The same list that gave revealDressed its animation name can also hold further animations
    // for this value; they play after the trail and before the totals change.
    const AnimationListController::AnimationInformationList extra =
        Helper::getAnimationInfoForMultiplierInList(roundStartMultiplier, individualMultiplierReveals);
    if (extra.Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(extra));
    if (const Ref<PickingGameMultiplierPickItem> item =
            pickItem->sceneObject()->component<PickingGameMultiplierPickItem>())
        item->setMultiplierLabel(m);
    roundVariantParent->addToCurrentMultiplier(m);
    // Waited for here, so the rollup starts only after the ambient animations have ended.
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(multiplierAmbientAnimations));
    co_yield StartCoroutine(
        rollupCredits(static_cast<int64_t>(m) * BonusGamePresenter::instance()->currentPayout, true));
}

} // namespace casino
