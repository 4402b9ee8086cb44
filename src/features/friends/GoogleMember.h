#pragma once

#include "core/Prelude.h"
#include "services/identity/SocialMember.h"

namespace casino {

/// A player who is known through the game services.
class GoogleMember : public SocialMember {
public:
    /// The services' own name for their user, asked for each time, since the user may change it meanwhile.
    std::string fullName() const override;
    std::string firstNameLastInitial() const override { return fullName(); }

    static void createPlayerGoogleMember();
    static void resetStaticClassData() {}
};

} // namespace casino
