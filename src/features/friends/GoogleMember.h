#pragma once

#include "core/Prelude.h"
#include "features/friends/SocialMember.h"

namespace casino {

/// A player who is known through the game services.
class GoogleMember : public SocialMember {
public:
    // TODO(friends): read the profile. Until then these members answer as an inactive feature would.
    static void createPlayerGoogleMember();
};

} // namespace casino
