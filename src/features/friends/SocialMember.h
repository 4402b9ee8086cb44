#pragma once

#include "core/Prelude.h"

namespace casino {

/// The player, or someone whom the player knows.
class SocialMember : public Counted {
public:
    // TODO(friends): identity, pictures and the lists of members.
    int64_t xp = 0;
    int64_t credits = 0;
    int experienceLevel = 1;
};

} // namespace casino
