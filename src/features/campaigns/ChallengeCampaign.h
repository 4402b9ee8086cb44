#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

/// A series of challenges with a reward.
class ChallengeCampaign : public Counted {
public:
    // TODO(campaigns): run the campaign. Until then these members answer as an inactive feature would.
    bool shouldProcess() const { return false; }
    bool shouldShowDialog() const { return false; }
    Routine startProcessCompletionInQueue() { return {}; }
};

} // namespace casino
