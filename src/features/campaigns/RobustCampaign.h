#pragma once

#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/ChallengeCampaign.h"

namespace casino {

/// The campaign of challenges that run across the machines.
class RobustCampaign : public ChallengeCampaign {
public:
    // TODO(campaigns): run the campaign. Until then these members answer as an inactive feature would.
    static bool hasActiveInstance() { return CampaignDirector::robust && CampaignDirector::robust->isActive(); }
};

} // namespace casino
