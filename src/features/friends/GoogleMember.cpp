/*
 * Builds the social member that stands for the signed-in player, joining the name and picture of
 * the game services with the id, experience and credits of the login data. The filled member is
 * set on the SlotsPlayer instance first and then handed to addPlayer.
 */
#include "features/friends/GoogleMember.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/device/GameServices.h"

namespace casino {

std::string GoogleMember::fullName() const
{
    return GameServices::current().userName();
}

void GoogleMember::createPlayerGoogleMember()
{
    const GameServices& services = GameServices::current();
    const auto member = makeShared<GoogleMember>();
    member->id = SlotsPlayer::googleID();
    member->qId = Data::login->getString("player.id");
    member->isUser = true;
    // The services give no family name.
    member->firstName = services.userName();
    member->imageURL = services.userPictureUrl();
    member->xp = Data::login->getLong("player.experience");
    // Level 1 stands in when the login data holds no level.
    member->experienceLevel = Data::login->getInt("player.experience_level", 1);
    member->credits = Data::login->getLong("player.credits");
    SlotsPlayer::instance()->socialMember = member;
    addPlayer(member, "G+ID");
}

} // namespace casino
