/*
 * Starts the clips on hover and holds them otherwise by setting the speed of every clip state to 1
 * or 0, so the next hover goes on from where they froze.
 */
#include "ui/animation/PlayLoopingAnimation.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayLoopingAnimation, RuxoCoroutineBehaviour);

void PlayLoopingAnimation::describe(Description<PlayLoopingAnimation>& type)
{
    type.method("OnHover", &PlayLoopingAnimation::OnHover)
        .field("targetAnimation", &PlayLoopingAnimation::targetAnimation);
}

void PlayLoopingAnimation::OnHover(bool isOver)
{
    if (!targetAnimation)
        return logError(
            "Object " + sceneObject()->name() + " has no animation attached for PlayLoopingAnimation script to use.");
    // Leaving does not stop the player, so one that still counts as playing is not started afresh.
    if (isOver && !targetAnimation->isPlaying())
        targetAnimation->play();
    for (const Shared<ClipState>& state : targetAnimation->states())
        state->speed = isOver ? 1 : 0;
}

} // namespace casino
