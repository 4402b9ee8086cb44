#pragma once

#include "core/Prelude.h"
#include "features/friends/SocialMember.h"

namespace casino {

class JSON;

/// A guest, or a player who is known through the social network.
class FacebookMember : public SocialMember {
public:
    // TODO(friends): read the whole profile. Until then these members answer as an inactive feature would.
    static void createPlayerFacebookMember();
    static void populateAll(Shared<JSON> data) {}
    /// The address of a member's picture.
    static std::string getImageUrl(const std::string& facebookId) { return {}; }
};

} // namespace casino
