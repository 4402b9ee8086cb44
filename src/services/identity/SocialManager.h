#pragma once

#include "core/Prelude.h"

namespace casino {

/// Logs the player in and out of social networks.
class SocialManager : public Counted {
public:
    // TODO(identity): log out. Until then these members answer as an inactive feature would.
    static Shared<SocialManager> Instance()
    {
        static const auto instance = makeShared<SocialManager>();
        return instance;
    }
    void Logout(bool shouldQuit) {}
};

} // namespace casino
