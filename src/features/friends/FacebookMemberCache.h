#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class FacebookMember;

/// The members of a leaderboard by their maker ids, with the player's own row among them.
class FacebookMemberCache {
public:
    /// Made on first sight; names are replaced only by names that are not empty, the score always.
    Shared<FacebookMember> getPlayer(const std::string& qId, const std::string& fbId, const std::string& firstName,
        const std::string& lastName, int64_t score);
    void reset();

    OrderedMap<std::string, Shared<FacebookMember>> players;
    Shared<FacebookMember> userMember;
};

} // namespace casino
