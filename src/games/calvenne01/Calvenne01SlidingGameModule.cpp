/*
 * Keeps two sets of pulleys in step with the sliding reels. The three slide callbacks differ only
 * in the direction they hand to one shared helper, which chooses a pair of names and starts both
 * sets together. No state is kept between calls, so the last callback decides what is playing.
 */
#include "games/calvenne01/Calvenne01SlidingGameModule.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Calvenne01SlidingGameModule, BasicSlidingGameModule);

void Calvenne01SlidingGameModule::describe(Description<Calvenne01SlidingGameModule>& type)
{
    type.field("pulleyAnimator", &Calvenne01SlidingGameModule::pulleyAnimator)
        .field("framePulleyAnimators", &Calvenne01SlidingGameModule::framePulleyAnimators);
}

void Calvenne01SlidingGameModule::onSlidingLeft()
{
    slidePulleys(framePulleyAnimators, pulleyAnimator, SlideDirection::LEFT);
}

void Calvenne01SlidingGameModule::onSlidingRight()
{
    slidePulleys(framePulleyAnimators, pulleyAnimator, SlideDirection::RIGHT);
}

void Calvenne01SlidingGameModule::onSlidingStopped()
{
    slidePulleys(framePulleyAnimators, pulleyAnimator, SlideDirection::STILL);
}

// Both names are chosen before anything plays, so the two sets cannot be given different
// directions. RIGHT, for example, pairs "FramePulleys_Right" with
// "calvenne01_Reel_pulleySystem_Right".
void Calvenne01SlidingGameModule::slidePulleys(
    const List<Ref<ClipPlayer>>& framePulleys, const Ref<Animator>& pulleys, SlideDirection direction)
{
    std::string clip;
    std::string state;
    switch (direction) {
    case SlideDirection::LEFT:
        clip = FRAME_PULLEY_LEFT;
        state = PULLEY_LEFT;
        break;
    case SlideDirection::RIGHT:
        clip = FRAME_PULLEY_RIGHT;
        state = PULLEY_RIGHT;
        break;
    case SlideDirection::STILL:
        clip = FRAME_PULLEY_STILL;
        state = PULLEY_STILL;
        break;
    }
    for (const Ref<ClipPlayer>& framePulley : framePulleys)
        framePulley->play(clip);
    // The reel pulleys are optional; the frame pulleys play either way.
    if (pulleys)
        pulleys->play(state);
}

} // namespace casino
