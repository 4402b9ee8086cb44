#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

class GameTimerRange;
class Mission;

/// A series of challenges with a reward.
class ChallengeCampaign : public Counted {
public:
    // TODO(campaigns): run the campaign. Until then these members answer as an inactive feature would.
    virtual bool isActive() const { return false; }
    Shared<Mission> currentMission() const { return nullptr; }
    Shared<GameTimerRange> timerRange;
    int currentEventIndex = 0;
    bool shouldProcess() const { return false; }
    bool shouldShowDialog() const { return false; }
    Routine startProcessCompletionInQueue() { return {}; }
};

} // namespace casino
