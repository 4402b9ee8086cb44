#pragma once

#include "features/campaigns/ChallengeCampaign.h"

namespace casino {

class LoLaLobby;

/// The campaign of the themed lobby.
class VOZCampaign : public ChallengeCampaign {
public:
    // TODO(campaigns): the campaign itself.
    static inline int unlockLevel = 0;
    static bool hasActiveInstance() { return false; }
    static void validateLobby(const Shared<LoLaLobby>& lobby) {}
    bool isGameUnlocked(const std::string& gameKey) const { return false; }
    // TODO(campaigns): the portal opens at the unlock level, and the jackpot grows with the campaign.
    bool isPortalUnlocked() const { return false; }
    int64_t currentJackpot() const { return 0; }
};

} // namespace casino
