#pragma once

namespace platform {

/// The device's link to the social network.
class SocialNetwork {
public:
    // TODO(social login): nobody can log in yet.
    static bool isLoggedIn() { return false; }
};

} // namespace platform
