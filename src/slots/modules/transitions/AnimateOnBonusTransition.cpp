/*
 * Both bonus hooks are coroutines that end at once, without a wait, a sound or any change of
 * state.
 */
#include "slots/modules/transitions/AnimateOnBonusTransition.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimateOnBonusTransition, SlotModule);

void AnimateOnBonusTransition::describe(Description<AnimateOnBonusTransition>&) {}

Routine AnimateOnBonusTransition::executeOnBonusGameCreatedSync()
{
    co_return;
}

Routine AnimateOnBonusTransition::executeOnBonusGameEndedSync()
{
    co_return;
}

} // namespace casino
