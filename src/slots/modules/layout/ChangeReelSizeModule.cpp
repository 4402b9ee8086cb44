/*
 * Compares the payline set of the coming outcome with the one on screen, just before the reels
 * stop, and animates the reel area from one layout to the other. Leaving a special layout plays
 * its entry in the reset list, and entering one plays its entry in the change list. Each entry
 * also rescales the payline spacing and pay boxes through animateReel. Separately, reels beyond
 * the outcome's visible count have their stop sound turned off.
 */
#include "slots/modules/layout/ChangeReelSizeModule.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ChangeReelSizeModule, SlotModule);

void ChangeReelSizeModule::describe(Description<ChangeReelSizeModule>& type)
{
    using Module = ChangeReelSizeModule;
    type.field("reelsAnimator", &Module::reelsAnimator)
        .field("reelChangeData", &Module::reelChangeData)
        .field("reelResetData", &Module::reelResetData)
        .field("basePaylineSet", &Module::basePaylineSet)
        .field("PRE_REEL_CHANGE_FANFARE_AUDIO_DELAY", &Module::PRE_REEL_CHANGE_FANFARE_AUDIO_DELAY);
}

bool ChangeReelSizeModule::needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    const Shared<SlotOutcome> outcome = reelGame->getCurrentOutcome();
    if (!outcome)
        return false;
    // An outcome without a usable set counts -1 reels, which would silence every reel: its reels keep their sounds.
    const int visibleReels = outcome->getNumberOfVisibleReels();
    // The count itself is still a sounding reel: with 5 visible reels, reel 5 keeps its sound and
    // reel 6 is silenced.
    return visibleReels >= 0 && stoppingReel->reelID > visibleReels;
}

void ChangeReelSizeModule::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    stoppingReel->shouldPlayReelStopSound = false;
}

Routine ChangeReelSizeModule::executePreReelsStopSpinning()
{
    // Nothing has been recorded before the first stop, so the machine is taken to be in its base
    // layout.
    if (previousPaylineSet.empty())
        previousPaylineSet = basePaylineSet;
    const Shared<SlotOutcome> outcome = reelGame->getCurrentOutcome();
    const std::string currentPaylineSet = outcome ? outcome->getPayLineSet() : std::string();
    if (currentPaylineSet == previousPaylineSet)
        co_return;

    // Going from one special set straight to another runs both halves, first the old set's reset
    // and then the new set's change. The base layout has nothing to undo, so leaving it skips the
    // reset.
    if (previousPaylineSet != basePaylineSet) {
        const List<ReelChangeData> resets = reelResetData;
        for (int index = 0; index < resets.count(); ++index) {
            if (resets[index].paylineSet != previousPaylineSet)
                continue;
            // The parents are collapsed only after the reset animation has finished, otherwise the
            // reels would vanish before they were seen to leave.
            co_yield StartCoroutine(animateReel(resets[index]));
            for (const Ref<SceneObject>& parent : resets[index].reelParents) {
                if (parent)
                    parent->transform()->setLocalScale(Vec3::zero());
            }
        }
    }
    // The reset alone leads back to the base layout, so no change entry is looked up for it.
    if (currentPaylineSet == basePaylineSet) {
        previousPaylineSet = currentPaylineSet;
        co_return;
    }

    const List<ReelChangeData> changes = reelChangeData;
    for (int index = 0; index < changes.count(); ++index) {
        if (changes[index].paylineSet != currentPaylineSet)
            continue;
        // The mirror of the reset: the parents get their scale before the animation starts, since
        // an earlier reset may have left them at zero and they would play unseen.
        for (const Ref<SceneObject>& parent : changes[index].reelParents) {
            if (parent)
                parent->transform()->setLocalScale(changes[index].reelParentsScale);
        }
        co_yield StartCoroutine(animateReel(changes[index]));
    }
    previousPaylineSet = currentPaylineSet;
}

Routine ChangeReelSizeModule::animateReel(ReelChangeData data)
{
    // Sizes change before the first wait, so they already fit the new layout while the animations
    // run.
    updatePaylineScale(data.verticalSpacingMultiplier, data.payboxSizeMultiplier.x, data.payboxSizeMultiplier.y);
    if (data.preReelChangeEffectAnimator && !data.preReelChangeEffectAnimationName.empty()) {
        Audio::tryToPlaySoundMapWithDelay(PRE_REEL_CHANGE_FANFARE_AUDIO_KEY, PRE_REEL_CHANGE_FANFARE_AUDIO_DELAY);
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(data.preReelChangeEffectAnimator, data.preReelChangeEffectAnimationName));
    }
    // Started without waiting, so the sounds run alongside the reel animation.
    StartCoroutine(AudioListController::playListOfAudioInformation(data.sounds));
    if (reelsAnimator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(reelsAnimator, data.reelChangeAnimation));
}

void ChangeReelSizeModule::updatePaylineScale(
    float verticalSpacingMultiplier, float payboxSizeMultiplier_x, float payboxSizeMultiplier_y)
{
    // Multiplying the starting size keeps repeated changes from adding up: a start of 2 with a
    // factor of 0.5 gives 1 however often it is applied.
    reelGame->symbolVerticalSpacingWorld = reelGame->startingSymbolVerticalSpacingWorld * verticalSpacingMultiplier;
    reelGame->payBoxSize = {reelGame->startingPayBoxSize.x * payboxSizeMultiplier_x,
        reelGame->startingPayBoxSize.y * payboxSizeMultiplier_y};
}

} // namespace casino
