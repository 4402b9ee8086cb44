/*
 * Keeps one animator per reel in step with the spin: the spin's start sets every assigned animator
 * running at speed 1, and each landing reel sets its own to 0.
 */
#include "slots/modules/layout/ReelWobbleModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(ReelWobbleModule, SlotModule);

void ReelWobbleModule::describe(Description<ReelWobbleModule>& type)
{
    type.field("ReelWobbleAnimators", &ReelWobbleModule::ReelWobbleAnimators);
}

Routine ReelWobbleModule::executeOnReelsSpinning()
{
    for (const Ref<Animator>& animator : ReelWobbleAnimators) {
        if (!animator)
            continue;
        // An animator enabled earlier is not replayed, so it goes on from the pose it was frozen
        // in.
        if (!animator->isEnabled()) {
            animator->setEnabled(true);
            animator->play(animator->currentState(0).name(), 0);
        }
        animator->speed = 1;
    }
    co_return;
}

void ReelWobbleModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // Reel 3 uses entry 2.
    const int entry = stoppedReel->reelID - 1;
    if (ReelWobbleAnimators.hasIndex(entry) && ReelWobbleAnimators[entry])
        ReelWobbleAnimators[entry]->speed = 0;
}

} // namespace casino
