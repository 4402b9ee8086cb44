/*
 * Both routines yield a single frame and touch no state, so a caller that waits on them goes on
 * one frame later.
 */
#include "slots/modules/transitions/GameTransitionAnimationModule.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GameTransitionAnimationModule, SlotModule);

Routine GameTransitionAnimationModule::executeOnBonusGameCreatedSync()
{
    co_yield nextFrame;
}

Routine GameTransitionAnimationModule::executeOnBonusGameEndedSync()
{
    co_yield nextFrame;
}

} // namespace casino
