/*
 * Creates a high-priority action that carries its name and no further data, then has the pending
 * actions processed straight away.
 */
#include "features/campaigns/LTLEventOverSeenAction.h"

#include "features/campaigns/LikelyToLapse.h"

namespace casino {

LTLEventOverSeenAction::LTLEventOverSeenAction()
    : ServerAction(ActionPriority::HIGH, LikelyToLapse::LTL_CHALLENGE_OVER_SHOWN_ACTION)
{
}

void LTLEventOverSeenAction::send()
{
    makeShared<LTLEventOverSeenAction>();
    processPendingActions(true);
}

} // namespace casino
