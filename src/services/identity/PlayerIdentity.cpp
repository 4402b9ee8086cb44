/*
 * Answers who the player is from the state of the sign-in channels and the player's social member,
 * giving false or empty text where a link in the chain is absent.
 */
#include "services/identity/PlayerIdentity.h"

#include "sdk/services/Packages.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "sdk/social/UlvassoGooglePlayPackage.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

// A null package counts as not connected, so before the packages are built isAnonymous() answers
// true.
template <typename Package>
bool isConnected(const Package& package)
{
    return package && package->Channel()->IsConnected();
}

} // namespace

bool PlayerIdentity::isFacebookUser()
{
    return isConnected(sdk::Packages::UlvassoFacebook.get());
}

bool PlayerIdentity::isGoogleUser()
{
    return isConnected(sdk::Packages::UlvassoGooglePlay.get());
}

bool PlayerIdentity::isAnonymous()
{
    return !isFacebookUser() && !isGoogleUser();
}

std::string PlayerIdentity::googleID()
{
    const auto package = sdk::Packages::UlvassoGooglePlay.get();
    const auto session = package ? package->Channel()->Session() : nullptr;
    return session ? session->Snuid.ToString() : "";
}

std::string PlayerIdentity::getPlayerName()
{
    // The player and the social member may each be null, so each is tested before use.
    const Shared<PlayerIdentity> player = instance();
    const Shared<SocialMember> member = player ? player->socialMember : nullptr;
    return member ? member->fullName() : "";
}

} // namespace casino
