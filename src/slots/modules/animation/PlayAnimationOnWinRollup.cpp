/*
 * Shows the object from the paylines callback until the rollup coroutine reports that it has
 * finished. The callback does not wait: it starts a second routine that checks the rollup once a
 * frame and then hides the object.
 */
#include "slots/modules/animation/PlayAnimationOnWinRollup.h"

#include "platform/animation/Animator.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayAnimationOnWinRollup, SlotModule);

void PlayAnimationOnWinRollup::describe(Description<PlayAnimationOnWinRollup>& type)
{
    type.field("animator", &PlayAnimationOnWinRollup::animator);
}

void PlayAnimationOnWinRollup::onCreate()
{
    // Without its object there is nothing to show, and it stays out of the game altogether.
    if (!animator)
        return;
    SlotModule::onCreate();
    animator->sceneObject()->setActive(false);
}

// The callback uses animator without a check, so this answer is what keeps it from running with
// none.
bool PlayAnimationOnWinRollup::needsToExecuteOnPaylines()
{
    return static_cast<bool>(animator);
}

void PlayAnimationOnWinRollup::executeOnPaylinesCallback(bool, const Shared<RuxoCoroutine>& rollupCoroutine)
{
    animator->sceneObject()->setActive(true);
    if (rollupCoroutine)
        StartCoroutine(waitForRollupFinishCorroutine(rollupCoroutine));
}

// Holds the rollup by shared pointer, so the handle stays valid between frames even if the caller
// releases its own.
Routine PlayAnimationOnWinRollup::waitForRollupFinishCorroutine(Shared<RuxoCoroutine> rollupRoutine)
{
    while (!rollupRoutine->isFinished())
        co_yield nextFrame;
    animator->sceneObject()->setActive(false);
}

} // namespace casino
