#include "features/friends/GoogleMember.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"

namespace casino {

void GoogleMember::createPlayerGoogleMember()
{
    const auto member = makeShared<GoogleMember>();
    member->id = SlotsPlayer::googleID();
    member->qId = Data::login->getString("player.id");
    member->isUser = true;
    member->xp = Data::login->getLong("player.experience");
    member->experienceLevel = Data::login->getInt("player.experience_level", 1);
    member->credits = Data::login->getLong("player.credits");
    SlotsPlayer::instance()->socialMember = member;
    addPlayer(member, "G+ID");
}

} // namespace casino
