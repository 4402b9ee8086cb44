#pragma once

#include "core/Prelude.h"
#include "features/friends/SocialMember.h"

namespace casino {

/// A player who is known through the game services.
class GoogleMember : public SocialMember {
public:
    // TODO(game services): the game services do not yet tell the signed-in user's name and picture, so the names stay
    // empty.
    std::string fullName() const override { return firstName; }
    std::string firstNameLastInitial() const override { return fullName(); }

    static void createPlayerGoogleMember();
    static void resetStaticClassData() {}
};

} // namespace casino
