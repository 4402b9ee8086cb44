#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class VOZCampaign;
class JSON;
class ChallengeCampaign;
class RobustCampaign;

/// Runs the challenge campaigns.
class CampaignDirector {
public:
    // TODO(campaigns): there is no progress to drop yet.
    static void invalidateCachedProgress() {}
    static inline OrderedMap<std::string, Shared<ChallengeCampaign>> campaigns;
    static inline Shared<RobustCampaign> robust;
    static void populateAll(const std::optional<List<Shared<JSON>>>& data) {}
    static void getProgress(GenericDelegate callback) {}
    static inline Shared<VOZCampaign> voz;
};

} // namespace casino
