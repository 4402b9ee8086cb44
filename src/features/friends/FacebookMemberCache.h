#pragma once

#include "core/Prelude.h"

namespace casino {

class FacebookMember;

/// Members as last fetched, with the player's own member among them.
class FacebookMemberCache {
public:
    // TODO(friends): fill the cache from the server's members. Until then it holds nobody.
    Shared<FacebookMember> userMember;
};

} // namespace casino
