#include "slots/modules/transitions/PlayAnimatiorOnSlideModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PlayAnimatiorOnSlideModule, SlotModule);

void PlayAnimatiorOnSlideModule::describe(Description<PlayAnimatiorOnSlideModule>& type)
{
    using Module = PlayAnimatiorOnSlideModule;
    type.field("slideAnimator", &Module::slideAnimator)
        .field("SLIDE_START_ANIMATION_NAME", &Module::SLIDE_START_ANIMATION_NAME)
        .field("SLIDE_STOP_ANIMATION_NAME", &Module::SLIDE_STOP_ANIMATION_NAME);
}

// Neither waits for its state: the sliding engine holds its lock until every module's routine has ended.
Routine PlayAnimatiorOnSlideModule::executeOnReelsSlidingCallback()
{
    slideAnimator->play(SLIDE_START_ANIMATION_NAME);
    return {};
}

Routine PlayAnimatiorOnSlideModule::executeOnReelsSlidingEnded()
{
    slideAnimator->play(SLIDE_STOP_ANIMATION_NAME);
    return {};
}

} // namespace casino
