/*
 * Supplies what actions share: no countdown by default, and a range's end timer, or null for a
 * null range.
 */
#include "features/promotions/actions/DoSomethingAction.h"

#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"

namespace casino {

Shared<GameTimer> DoSomethingAction::getTimer(Parameter parameter)
{
    return nullptr;
}

Shared<GameTimer> DoSomethingAction::endOf(const Shared<GameTimerRange>& range)
{
    return range ? range->endTimer : nullptr;
}

} // namespace casino
